#pragma once

// Qt's headers come first: moc follows the includes of every file that includes this one, in
// order, and cannot read the standard coroutine header unless Qt's have been read before it.
#include <QCoro/QCoroTask>
#include <QTimer>
// Everything else after them.
#include "quelvane_runtime/completer.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_shared/rpc_common.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// An answer as the method channel hands it on: the envelope's data and error class, read once
// from the line and moved along, never turned back into text.
struct RPCAnswer {
    std::optional<Json> data;                // none when the envelope has no "data"
    std::optional<RPCErrorClass> errorClass; // none (or null on the wire) for success
    std::size_t lineLength = 0;              // bytes of the line it came on, for the log
};

// Sends requests in envelopes and matches each response to its request by "reqId". Every
// request has a deadline; the timer that watches them dies with the channel.
class MethodChannelDesktop : public std::enable_shared_from_this<MethodChannelDesktop> {
public:
    static constexpr const char *name = "MethodChannelDesktop";

    static std::shared_ptr<MethodChannelDesktop> create(std::shared_ptr<RPCTransport> transport);

    // Yields the answer once it has arrived. Throws std::invalid_argument for a name that is no
    // procedure name, QuelvaneRequestTimeout when no answer came within `deadline`, and
    // QuelvaneUnreadableAnswer when the answer cannot be read.
    QCoro::Task<RPCAnswer> invokeMethod(std::string procedure, Json data, std::chrono::milliseconds deadline);

    // A "procedure" envelope from the service.
    void onResponse(RPCResponseWrapper &&envelope, std::size_t lineLength);
    // An unreadable line whose "reqId" could still be read: the request waiting under it, if
    // any, fails at once instead of waiting for its deadline.
    void onUnreadableResponse(const std::string &reqId, const std::string &problem);

    // Ends every request still waiting with `error`: no answer will come for them.
    void failAllWaiting(const std::exception_ptr &error);
    std::size_t waitingCount() const { return m_waiting.size(); }

private:
    struct Waiting {
        std::string procedure;
        Completer<RPCAnswer> answer;
        std::chrono::milliseconds allowed{0};
        std::chrono::steady_clock::time_point deadline;
    };

    explicit MethodChannelDesktop(std::shared_ptr<RPCTransport> transport);
    void onDeadline();
    void armDeadlineTimer();
    void rememberExpired(const std::string &reqId, const std::string &procedure);

    std::shared_ptr<RPCTransport> m_transport;
    std::map<std::string, Waiting> m_waiting;
    // Requests given up lately (identifier, procedure), so that a late answer is told apart
    // from one nobody asked for.
    std::deque<std::pair<std::string, std::string>> m_expired;
    QTimer m_deadlineTimer;
};

// Passes the service's unsolicited events on as a stream of event objects ("data" of each event
// envelope). Events that arrive before anyone listens are kept for the first listener. The
// stream ends when the link is lost.
class EventChannelDesktop : public std::enable_shared_from_this<EventChannelDesktop> {
public:
    static constexpr const char *name = "EventChannelDesktop";

    static std::shared_ptr<EventChannelDesktop> create(std::shared_ptr<RPCTransport> transport);

    // The kept events reach `onEvent` at once, in order; listening to a stream that has already
    // ended reports its end after them.
    void receiveBroadcastStream(std::function<void(const Json &)> onEvent, std::function<void()> onDone);
    // An "event" envelope from the service.
    void onEvent(RPCResponseWrapper &&envelope);
    bool isClosed() const { return m_closed; }

private:
    explicit EventChannelDesktop(std::shared_ptr<RPCTransport> transport) : m_transport(std::move(transport))
    {
    }
    void close();

    std::shared_ptr<RPCTransport> m_transport;
    std::function<void(const Json &)> m_onEvent;
    std::function<void()> m_onDone;
    std::vector<Json> m_kept;
    bool m_listened = false;
    bool m_closed = false;
};

// Makes the two channels the transport's receivers through one reader: each line is read once
// and its envelope goes to the method channel (responses, and unreadable lines that name a
// request) or to the event channel (events).
void connectChannels(RPCTransport &transport, const std::shared_ptr<MethodChannelDesktop> &methodChannel,
                     const std::shared_ptr<EventChannelDesktop> &eventChannel);
