#pragma once

#include "quelvane_models/client_launch.h"
#include "quelvane_models/quelvane_uri.h"

#include <optional>
#include <string>

// What opening a service tries first, and what it falls back to when that fails.
struct LaunchLink {
    std::string link;
    std::optional<std::string> fallback;
};

// One of the organisation's services that the account may reach through the network.
struct QuelvaneTenantAccess {
    std::string id; // also the key under which holders file the service's routes
    std::string nickname;
    std::string publicIP;
    QuelvaneURI localURI;
    bool active = false;
    std::string tenantName;
    std::string localIP;
    std::optional<ClientLaunch> clientLaunch;
    Json rawJson = Json::object(); // re-sent to the service exactly as received

    static QuelvaneTenantAccess fromJson(const Json &json);
    Json toJson() const { return rawJson; }
    std::string toString() const;

    // The native client's link with the local address as fallback when the service asks for
    // an "os" launch; the local address alone otherwise.
    LaunchLink launchLink() const;
};
