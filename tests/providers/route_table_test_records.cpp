/*
 * Builds the JSON records that the scripted service hands to the client, for platform routes and
 * for service routes. Single records come from platformRecord() and serviceRecord(), and the two
 * table functions wrap them under the key their procedure answers with. The functions keep no
 * state, so a case can build a record, alter it and send it again.
 */
#include "tests/providers/route_table_test_records.h"

#include "quelvane_models/quelvane_platform_route_constraint.h"
#include "quelvane_models/quelvane_route_constraint.h"
#include "tests/shell/holder_states.h"

Json tcpRule()
{
    // Matches tcp to any address and every port but 80: the excluded range runs from 80 to 80,
    // both ends the same.
    return Json{{"protocols", {{"protocol", "tcp"}}},
                {"addresses", {{"any", true}}},
                {"ports", {{"any", false}, {"exclude", Json::array({{{"from", 80}, {"to", 80}}})}}}};
}

Json platformRecord(std::int64_t key, const std::string &name, std::optional<std::int64_t> routeId,
                    UserRouteStatus status, bool startOnBoot)
{
    QuelvanePlatformRouteConstraint r;
    r.id = key;
    r.filterName = name;
    r.dataSource = "local_traffic_capture";
    r.destinationFilters = {QuelvanePlatformDestinationConstraints::fromJson(tcpRule())};
    r.startOnBoot = startOnBoot;
    // Without a route id the record keeps its default route and the status argument is ignored.
    if (routeId)
        r.route = testRoute(*routeId, status);
    return r.toJson(true);
}

Json platformTable(std::initializer_list<Json> records)
{
    // Starts as an object so that an empty table is sent as {} and not as null. Keys are the
    // record ids as text, 7 becoming "7"; of two records with one id, the later wins.
    Json routes = Json::object();
    for (const Json &r : records)
        routes[std::to_string(r["Id"].get<std::int64_t>())] = r;
    return Json{{"platformRouteConstraint", routes}};
}

Json serviceJson(const std::string &id, bool active)
{
    // Nickname and host are derived from the id: svc-a gives "Service svc-a" and "svc-a.internal".
    // The addresses are the same for each service, so only the id-based fields tell services
    // apart.
    return Json{{"_id", id},
                {"nickname", "Service " + id},
                {"publicIP", "203.0.113.50"},
                {"localURIs",
                 Json::array({Json{
                     {"scheme", "https"}, {"host", id + ".internal"}, {"ip", "10.0.0.5"}, {"port", 443}}})},
                {"localIP", "10.0.0.5"},
                {"status", {{"active", active}}},
                {"tenant", {{"_id", "tn"}, {"name", "Northwind Labs"}}}};
}

Json automaticHops()
{
    return QuelvaneRouteConstraint().toJson();
}

Json pinnedHops(const std::string &hop, const Json &choice, Json hops)
{
    // Overwrites only the keys present in choice and leaves the hop's others as they were. hops is
    // taken by value, so the caller's object is unchanged and calls can be nested to pin several
    // hops.
    for (auto it = choice.begin(); it != choice.end(); ++it)
        hops[hop][it.key()] = it.value();
    return hops;
}

Json serviceRecord(const std::string &id, std::optional<std::int64_t> routeId, bool active)
{
    Json r{{"quelvaneServices", serviceJson(id, active)},
           {"quelvaneRouteConstraint", automaticHops()},
           {"tunnelRouteConstraint", automaticHops()},
           {"dataSource", "local_traffic_capture"},
           {"dataSourceFilter", ""},
           {"Route", Json::object()},
           {"refreshPeriod", "Off"},
           {"startOnBoot", false}};
    // An unconnected record keeps the empty Route object; with an id it gets an active route.
    if (routeId)
        r["Route"] = testRoute(*routeId, UserRouteStatus::ROUTE_ACTIVE, false).toJson();
    return r;
}

Json serviceTable(std::initializer_list<std::pair<std::string, Json>> records)
{
    Json routes = Json::object();
    // Records are filed under the key given in the pair, which isn't compared with the service id
    // inside the record.
    for (const auto &[key, r] : records)
        routes[key] = r;
    return Json{{"apServiceRouteConstraint", routes}};
}
