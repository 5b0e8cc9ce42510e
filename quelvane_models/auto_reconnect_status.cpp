/*
 * Reads and writes a route's reconnect progress. The three numbers must be present as integers,
 * while the time of the last attempt is taken as text in whatever form it comes.
 */
#include "quelvane_models/auto_reconnect_status.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

AutoReconnectStatus AutoReconnectStatus::fromJson(const Json &json)
{
    requireObject(json, "auto reconnect status");
    AutoReconnectStatus status;
    status.maxAttemptes = requireInt(json, "max_attempts");
    status.currentAttempt = requireInt(json, "current_attempt");
    // A missing or null time becomes the text "null", which toJson then writes as a string, not as
    // JSON null.
    status.routeStopTime = memberTextForm(json, "time_of_last_attempt");
    status.currentDelay = requireInt(json, "current_delay_ms");
    return status;
}

Json AutoReconnectStatus::toJson() const
{
    return Json{{"max_attempts", maxAttemptes},
                {"current_attempt", currentAttempt},
                {"time_of_last_attempt", routeStopTime},
                {"current_delay_ms", currentDelay}};
}
