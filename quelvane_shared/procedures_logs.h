/*
 * Defines the records for reading the action log, for reading and setting its file path, and for
 * fetching the traffic logs of a time span. The action log is packed entry by entry while the
 * answer is read. Setting the path, switching traffic logs on or off and choosing their folder are
 * answered by empty responses.
 */
#pragma once

#include "quelvane_models/packed_action_logs.h"
#include "quelvane_models/traffic_log.h"
#include "quelvane_shared/procedure_records.h"

#include <cstdint>
#include <string>
#include <vector>

// The service's action log and traffic logs.

using PGetActionLogRequest = PEmptyRequest<RPCProcedureName::get_action_log>;
class PGetActionLogResponse : public PResponse {
public:
    PackedActionLogs actionLogs; // a missing list is empty
    static PGetActionLogResponse fromJson(const Json &data);
};

using PGetActionLogFilePathRequest = PEmptyRequest<RPCProcedureName::get_action_log_file_path>;
class PGetActionLogFilePathResponse : public PResponse {
public:
    // Required in the answer: fromJson has no default for it, unlike the action log list.
    std::string actionLogFilePath;
    static PGetActionLogFilePathResponse fromJson(const Json &data);
};

class PSetActionLogFilePathRequest : public IProcedureRequest {
public:
    explicit PSetActionLogFilePathRequest(std::string path) : actionLogFilePath(std::move(path)) {}
    RPCProcedureName name() const override { return RPCProcedureName::set_action_log_file_path; }
    Json toJson() const override;
    std::string actionLogFilePath;
};
using PSetActionLogFilePathResponse = PEmptyResponse<RPCProcedureName::set_action_log_file_path>;

using PEnableTrafficLogResponse = PEmptyResponse<RPCProcedureName::enable_traffic_logs>;
using PDisableTrafficLogResponse = PEmptyResponse<RPCProcedureName::disable_traffic_logs>;
using PSetTrafficLogsFolderResponse = PEmptyResponse<RPCProcedureName::set_traffic_logs_folder>;

// Nothing here orders the two bounds, so the earlier one has to be passed first. For example, 0
// and 86400000 run from the start of 1970-01-01 to the start of the next day.
class PGetTrafficLogsRequest : public IProcedureRequest {
public:
    // Milliseconds since 1970-01-01 UTC.
    PGetTrafficLogsRequest(std::int64_t timestampStart, std::int64_t timestampEnd)
        : timestampStart(timestampStart), timestampEnd(timestampEnd)
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::get_traffic_logs; }
    Json toJson() const override;
    std::int64_t timestampStart;
    std::int64_t timestampEnd;
};
class PGetTrafficLogsResponse : public PResponse {
public:
    TrafficLog trafficLogs;
    static PGetTrafficLogsResponse fromJson(const Json &data);
};
