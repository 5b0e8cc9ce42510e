#pragma once

#include <functional>
#include <memory>

#include <QCoro/QCoroTask>

#include "quelvane_app/rpc_client/channel_desktop.h"
#include "quelvane_app/rpc_client/multi_subscriber_event.h"
#include "quelvane_models/json_reader.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_shared/rpc_events.h"
#include "quelvane_shared/rpc_procedure.h"

// The client's side of the service link: one operation per procedure, typed errors for
// failed answers, and the service's events as three typed events.
class RPCClient {
public:
    static RPCClient &instance();

    // Sets up the channels on `transport` and opens it; throws RPCTransportConnectError.
    QCoro::Task<void> start(std::shared_ptr<RPCTransport> transport);
    // Stops the current transport and waits for that call.
    QCoro::Task<void> stop();
    // Stops the current transport without waiting and drops every event subscriber.
    void reset();

    // Runs when the link to the service is lost (not after stop or reset).
    void setLinkLostHandler(std::function<void()> handler) { m_linkLost = std::move(handler); }

    // Sends one request and yields the answer's "data" (null when absent), or throws the
    // typed error of a failed answer.
    QCoro::Task<Json> _makeRPCRequest(const IProcedureRequest &request);

    template<typename Response>
    QCoro::Task<Response> request(const IProcedureRequest &req)
    {
        Json data = co_await _makeRPCRequest(req);
        co_return Response::fromJson(data);
    }

    // --- procedure operations (one per procedure the client sends) ---
    // --- end of procedure operations ---

    MultiSubscriberEvent<UserRouteEventArgs> routeStatusEvent;
    MultiSubscriberEvent<TokenManagerEventArgs> tokenStatusEvent;
    MultiSubscriberEvent<DataConsumptionEventArgs> dataConsumptionEvent;

    bool isConnected() const { return m_transport != nullptr; }
    std::size_t waitingRequestCount() const { return m_methodChannel ? m_methodChannel->waitingCount() : 0; }

private:
    RPCClient() = default;
    void onEvent(const std::string &text);
    void onStreamEnded(const std::shared_ptr<RPCTransport> &transport);
    void dropLink();

    std::shared_ptr<RPCTransport> m_transport;
    std::shared_ptr<MethodChannelDesktop> m_methodChannel;
    std::shared_ptr<EventChannelDesktop> m_eventChannel;
    std::function<void()> m_linkLost;
};
