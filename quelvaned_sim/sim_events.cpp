/*
 * Builds the JSON of the pushed events, which differ in their "type" member, and turns such an
 * object into the text of a complete envelope. Building and wrapping are separate steps, so an
 * event's data can also be used without its envelope.
 */
#include "quelvaned_sim/sim_events.h"

#include "quelvane_shared/rpc_common.h"

namespace sim_events {

Json routeStatus(std::int64_t routeId, const std::string &status)
{
    return Json{{"type", "UserRouteStatus"}, {"routeId", routeId}, {"status", status}};
}

Json tokenStatus(bool isTokenValid, bool hasSamePlan)
{
    return Json{{"type", "UserTokenStatus"}, {"isTokenValid", isTokenValid}, {"hasSamePlan", hasSamePlan}};
}

Json dataConsumption(const std::string &threshold, double monthlyPercent, double dailyPercent,
                     const std::string &message, bool isDaily)
{
    return Json{{"type", "UserDataConsumptionStatus"},
                {"threshold", threshold},
                {"monthlyPercentUsed", monthlyPercent},
                {"dailyPercentUsed", dailyPercent},
                {"message", message},
                {"isDaily", isDaily}};
}

std::string envelopeLine(const Json &data)
{
    RPCResponseWrapper envelope;
    // The event gets an identifier of its own here; it does not repeat one from a client's
    // request.
    envelope.reqId = newRequestId();
    envelope.type = RPCContentType::event;
    envelope.data = data;
    return envelope.toJson().dump();
}

} // namespace sim_events
