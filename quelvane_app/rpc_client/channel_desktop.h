#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QCoro/QCoroTask>

#include "quelvane_runtime/completer.h"
#include "quelvane_runtime/rpc_desktop.h"

// Sends requests in envelopes and matches each response to its request by "reqId".
class MethodChannelDesktop : public std::enable_shared_from_this<MethodChannelDesktop> {
public:
    static constexpr const char *name = "MethodChannelDesktop";

    static std::shared_ptr<MethodChannelDesktop> create(std::shared_ptr<RPCTransport> transport);

    // Yields the text of {"data": ..., "errorClass": ...} once the answer has arrived.
    // Throws std::invalid_argument for a name that is no procedure name.
    QCoro::Task<std::string> invokeMethod(std::string procedure, std::string jsonData);

    // Ends every request still waiting with `error`: no answer will come for them.
    void failAllWaiting(const std::exception_ptr &error);
    std::size_t waitingCount() const { return m_waiting.size(); }

private:
    explicit MethodChannelDesktop(std::shared_ptr<RPCTransport> transport) : m_transport(std::move(transport)) {}
    void onLine(const std::string &line);

    std::shared_ptr<RPCTransport> m_transport;
    std::map<std::string, Completer<std::string>> m_waiting;
};

// Passes the service's unsolicited events on as a stream of event texts ("data" of each
// event envelope). The stream ends when the link is lost.
class EventChannelDesktop : public std::enable_shared_from_this<EventChannelDesktop> {
public:
    static constexpr const char *name = "EventChannelDesktop";

    static std::shared_ptr<EventChannelDesktop> create(std::shared_ptr<RPCTransport> transport);

    // Listening to a stream that has already ended reports its end at once.
    void receiveBroadcastStream(std::function<void(const std::string &)> onEvent, std::function<void()> onDone);
    bool isClosed() const { return m_closed; }

private:
    explicit EventChannelDesktop(std::shared_ptr<RPCTransport> transport) : m_transport(std::move(transport)) {}
    void onLine(const std::string &line);
    void close();

    std::shared_ptr<RPCTransport> m_transport;
    std::function<void(const std::string &)> m_onEvent;
    std::function<void()> m_onDone;
    bool m_closed = false;
};
