/*
 * Builds a service's local address as a QUrl from separate JSON parts. Only the first entry of
 * localURIs is used. An absent list leads to the plain localIP text, while a list that is there
 * but empty is an error.
 */
#include "quelvane_models/quelvane_uri.h"

#include "quelvane_models/json_text.h"

#include <QUrlQuery>

using namespace json_reader;

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

QUrl fromParts(const Json &parts)
{
    requireObject(parts, "localURIs");
    requireString(parts, "ip"); // must be there even when "host" names the machine
    QUrl url;
    if (auto scheme = optionalString(parts, "scheme"))
        url.setScheme(qs(*scheme));
    auto host = optionalString(parts, "host");
    if (!host)
        host = optionalString(parts, "ip");
    if (host)
        url.setHost(qs(*host));
    if (auto port = optionalInt(parts, "port"))
        url.setPort(static_cast<int>(*port));
    if (auto path = optionalString(parts, "path"); path && !path->empty()) {
        // QUrl treats a path without a leading slash as invalid once a host is set, so "app"
        // becomes "/app" here.
        if (host && !path->starts_with('/'))
            path = "/" + *path;
        url.setPath(qs(*path));
    }
    if (const Json *queries = optionalObjectMember(parts, "queries"); queries && !queries->empty()) {
        QUrlQuery query;
        // Values are added by their text form, so they need not arrive as JSON strings.
        for (auto it = queries->begin(); it != queries->end(); ++it)
            query.addQueryItem(qs(it.key()), qs(jsonTextForm(it.value())));
        url.setQuery(query);
    }
    if (auto fragment = optionalString(parts, "fragment"); fragment && !fragment->empty())
        url.setFragment(qs(*fragment));
    return url;
}

} // namespace

QuelvaneURI QuelvaneURI::fromTenantAccessJson(const Json &tenantAccess)
{
    // localIP is parsed as a whole URL here, not set as a host, so it can carry a scheme or port.
    if (isAbsent(tenantAccess, "localURIs"))
        return {QUrl(qs(requireString(tenantAccess, "localIP")))};
    const Json &list = requireArray(tenantAccess, "localURIs");
    if (list.empty())
        throw JsonParseError("localURIs", "required first element is missing");
    return {fromParts(list.front())};
}
