/*
 * Copies a route's current JSON over the stored copies of it, found by route id.
 */
#include "quelvaned_sim/stored_route_sync.h"

#include "quelvaned_sim/sim_state.h"

namespace {

bool refresh(Json &definition, const char *key, const Json &route)
{
    if (!definition.is_object())
        return false;
    const auto it = definition.find(key);
    // A definition linked to another route, or to none, keeps what it has. The route passed in
    // must hold an "id", since reading a missing key of a const Json is undefined.
    if (it == definition.end() || !it->is_object() || it->value("id", Json(nullptr)) != route["id"])
        return false;
    *it = route;
    return true;
}

} // namespace

void syncStoredRoutes(SimState &state, const Json &route)
{
    for (auto &definition : state.platformRoutes)
        refresh(definition, "Route", route);
    for (auto &routes : state.apServiceRoutes) {
        for (auto &definition : routes)
            refresh(definition, "Route", route);
    }
    refresh(state.brimwallRoute, "quelvaneRoute", route);
}
