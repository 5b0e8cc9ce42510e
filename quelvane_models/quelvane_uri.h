#pragma once

#include "quelvane_models/json_reader.h"

#include <QUrl>
#include <string>

// The local address of one of the organisation's services, read from its tenant-access object.
struct QuelvaneURI {
    QUrl uri;

    // From the first entry of "localURIs", or from "localIP" when there is no such list.
    static QuelvaneURI fromTenantAccessJson(const Json &tenantAccess);
    std::string toString() const { return uri.toString().toStdString(); }
};
