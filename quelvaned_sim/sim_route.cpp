/*
 * Writes the route as its clients see it, without the reconnection progress.
 */
#include "quelvaned_sim/sim_route.h"

Json SimRoute::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    // All five keys are present; a missing hop is null.
    for (const char *hop : {"pu1", "pu2", "ps1", "ps2", "pr"}) {
        const auto it = hops.find(hop);
        j[hop] = it != hops.end() ? *it : Json(nullptr);
    }
    j["status"] = status;
    j["service"] = spec.service;
    j["mode"] = spec.mode;
    return j;
}
