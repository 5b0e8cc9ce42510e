/*
 * Reads the action log into its packed form, the log file path and the traffic logs, and writes
 * the requests that need fields. A missing action log is accepted, but the path and the traffic
 * logs must be there.
 */
#include "quelvane_shared/procedures_logs.h"

using namespace json_reader;

PGetActionLogResponse PGetActionLogResponse::fromJson(const Json &data)
{
    PGetActionLogResponse response;
    if (const Json *entries = optionalArray(response.keepObject(data), "actionLogs")) {
        response.actionLogs.reserve(entries->size());
        for (const Json &entry : *entries)
            response.actionLogs.append(entry);
    }
    // Sealing comes after the last append. It also runs when the list was missing, so the record
    // is handed out sealed either way.
    response.actionLogs.seal();
    return response;
}

PGetActionLogFilePathResponse PGetActionLogFilePathResponse::fromJson(const Json &data)
{
    PGetActionLogFilePathResponse response;
    response.actionLogFilePath = requireString(response.keepObject(data), "actionLogFilePath");
    return response;
}

Json PSetActionLogFilePathRequest::toJson() const
{
    return Json{{"actionLogFilePath", actionLogFilePath}};
}

Json PGetTrafficLogsRequest::toJson() const
{
    return Json{{"timestampStart", timestampStart}, {"timestampEnd", timestampEnd}};
}

PGetTrafficLogsResponse PGetTrafficLogsResponse::fromJson(const Json &data)
{
    PGetTrafficLogsResponse response;
    response.trafficLogs =
        TrafficLog::fromJson(requireObjectMember(response.keepObject(data), "trafficLogs"));
    return response;
}
