#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QCoro/QCoroTask>

#include "quelvane_runtime/main_thread.h"

// A line-oriented link to the local service. Lines carry no terminator.
class RPCTransport {
public:
    virtual ~RPCTransport() = default;
    virtual void onReceive(std::function<void(const std::string &line)> receiver) = 0;
    virtual void onDisconnectFromServer(std::function<void()> callback) = 0;
    // Completes when both pipes are connected; throws RPCTransportConnectError otherwise.
    virtual QCoro::Task<void> start() = 0;
    virtual void send(const std::string &line) = 0;
    virtual QCoro::Task<void> stop() = 0;
};

// A new, unstarted transport for this platform, in the client role.
std::shared_ptr<RPCTransport> getRPCTransportCurrentPlatform();
