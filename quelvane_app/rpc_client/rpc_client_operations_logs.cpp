#include "quelvane_app/rpc_client/rpc_client.h"

#include "quelvane_app/rpc_client/answer_decoder.h"

namespace {
// As RPCClient::request, with the answer turned into its record on the decoding thread: a
// service that keeps months of actions and traffic answers with tens of thousands of entries.
template <typename Response> QCoro::Task<Response> requestLong(RPCClient &client, const IProcedureRequest &request)
{
    Json data = co_await client._makeRPCRequest(request);
    Response response = co_await answer_decoder::decode<Response>(std::move(data));
    co_return std::move(response);
}
} // namespace

QCoro::Task<PackedActionLogs> RPCClient::getActionLogs()
{
    PGetActionLogResponse response = co_await requestLong<PGetActionLogResponse>(*this, PGetActionLogRequest());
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
    PGetTrafficLogsResponse response = co_await requestLong<PGetTrafficLogsResponse>(
        *this, PGetTrafficLogsRequest(timestampStartMs, timestampEndMs));
    co_return std::move(response.trafficLogs);
}
