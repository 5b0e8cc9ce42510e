#include "quelvane_app/rpc_client/rpc_client.h"

#include "quelvane_app/rpc_client/answer_decoder.h"

QCoro::Task<std::vector<ActionLog>> RPCClient::getActionLogs()
{
    // A service that keeps months of actions answers with tens of thousands of entries.
    Json data = co_await _makeRPCRequest(PGetActionLogRequest());
    PGetActionLogResponse response = co_await answer_decoder::decode<PGetActionLogResponse>(std::move(data));
    co_return std::move(response.actionLogs);
}

QCoro::Task<std::string> RPCClient::getActionLogFilePath()
{
    co_return (co_await request<PGetActionLogFilePathResponse>(PGetActionLogFilePathRequest()))
        .actionLogFilePath;
}

QCoro::Task<void> RPCClient::setActionLogFilePath(const std::string &path)
{
    co_await request<PSetActionLogFilePathResponse>(PSetActionLogFilePathRequest(path));
}

QCoro::Task<TrafficLog> RPCClient::getTrafficLogs(std::int64_t timestampStartMs, std::int64_t timestampEndMs)
{
    Json data = co_await _makeRPCRequest(PGetTrafficLogsRequest(timestampStartMs, timestampEndMs));
    PGetTrafficLogsResponse response = co_await answer_decoder::decode<PGetTrafficLogsResponse>(std::move(data));
    co_return std::move(response.trafficLogs);
}
