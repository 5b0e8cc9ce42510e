#include "quelvane_app/rpc_client/rpc_client.h"

QCoro::Task<std::vector<ActionLog>> RPCClient::getActionLogs()
{
    co_return (co_await request<PGetActionLogResponse>(PGetActionLogRequest())).actionLogs;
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
    co_return (
        co_await request<PGetTrafficLogsResponse>(PGetTrafficLogsRequest(timestampStartMs, timestampEndMs)))
        .trafficLogs;
}
