/*
 * Turns route definitions of several shapes into one flat snapshot shape. Each builder starts from
 * snapshot, which sets the id, the name and empty data source fields, fills in what its definition
 * carries, and ends in finish, which adds the optional parts and the refresh and boot settings.
 * Text is read leniently: a missing or mistyped member gives the fallback instead of an error.
 */
#include "quelvaned_sim/route_snapshots.h"

#include "quelvaned_sim/json_flag.h"

namespace route_snapshots {
namespace {

std::string text(const Json &object, const char *key, const std::string &fallback = {})
{
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

Json snapshot(const std::string &id, const std::string &name)
{
    return Json{{"id", id}, {"name", name}, {"data_source", ""}, {"data_source_filter", ""}};
}

void finish(Json &s, const Json &constraint, const Json &route, const Json &filters,
            const std::string &refresh, bool startOnBoot)
{
    // The three optional members are left out rather than written as null, so builders pass
    // nullptr for a part they lack. A route without an id and an empty filter list are left out
    // too.
    if (constraint.is_object())
        s["route_constraint"] = plainConstraint(constraint);
    if (route.is_object() && route.contains("id"))
        s["route"] = route;
    if (filters.is_array() && !filters.empty())
        s["destination_filters"] = filters;
    s["refresh_period"] = refresh;
    s["start_on_boot"] = startOnBoot;
}

} // namespace

Json plainConstraint(const Json &routeConstraint)
{
    if (!routeConstraint.is_object())
        return routeConstraint;
    // The flag is removed from a copy, so the caller's constraint keeps it. In a snapshot it
    // appears once, at the top level.
    Json plain = routeConstraint;
    plain.erase("start_on_boot");
    return plain;
}

std::string hopDisplay(const Json &hop)
{
    const auto ip = text(hop, "ip");
    const auto country = text(hop, "country");
    const auto continent = text(hop, "continent");
    if (ip.empty() && country.empty() && continent.empty())
        return "Automatic";
    std::string out;
    auto add = [&out](const std::string &label, const std::string &value) {
        // The separator is added only after earlier text, so a missing IP leaves no leading comma:
        // country "DE" and continent "EU" give "Country: DE, Continent: EU".
        if (!value.empty())
            out += (out.empty() ? "" : ", ") + label + value;
    };
    add("IP: ", ip);
    add("Country: ", country);
    add("Continent: ", continent);
    return out;
}

Json access(const Json &routeConstraint)
{
    Json s = snapshot("invisible-access", "Invisible Access");
    // Here the constraint is the whole definition, so the boot flag is read from inside it and not
    // from a "startOnBoot" member beside it.
    finish(s, routeConstraint, nullptr, nullptr, "Off", isFlagSet(routeConstraint, "start_on_boot"));
    return s;
}

Json platform(const std::string &key, const Json &d)
{
    // Without a filter name, key "2" is shown as "Route 2". The definition must be an object: text
    // accepts other types, but value throws on them.
    Json s = snapshot(key, text(d, "filterName", "Route " + key));
    s["data_source"] = text(d, "dataSource");
    s["data_source_filter"] = text(d, "dataSourceFilter");
    finish(s, d.value("quelvaneRouteConstraint", Json(nullptr)), d.value("Route", Json(nullptr)),
           d.value("destinationFilters", Json(nullptr)), text(d, "refreshPeriod", "Off"),
           isFlagSet(d, "startOnBoot"));
    return s;
}

Json apService(const std::string &key, const Json &d)
{
    const Json service = d.value("quelvaneServices", Json::object());
    Json s = snapshot(key, text(service, "nickname", key));
    s["data_source"] = text(d, "dataSource");
    s["data_source_filter"] = text(d, "dataSourceFilter");
    finish(s, d.value("tunnelRouteConstraint", Json(nullptr)), d.value("Route", Json(nullptr)), nullptr,
           text(d, "refreshPeriod", "Off"), isFlagSet(d, "startOnBoot"));
    return s;
}

Json brimwall(const Json &d)
{
    Json s = snapshot("brimwall", "Brimwall");
    s["data_source"] = text(d, "dataSource");
    // The running route is stored under "quelvaneRoute" here, not "Route"; finish files it as
    // "route" either way.
    finish(s, d.value("quelvaneRouteConstraint", Json(nullptr)), d.value("quelvaneRoute", Json(nullptr)),
           nullptr, "Off", isFlagSet(d, "startOnBoot"));
    return s;
}

Json tenantService(const Json &service)
{
    Json s = snapshot(text(service, "_id"), text(service, "nickname"));
    finish(s, nullptr, nullptr, nullptr, "Off", false);
    return s;
}

} // namespace route_snapshots
