/*
 * Matches requests to answers and passes events on, both over one transport. invokeMethod files an
 * entry under a new identifier, sends the line and suspends until the entry is settled by its
 * answer, an unreadable answer, its deadline or failAllWaiting. Each of these takes the entry out
 * of the map before settling it, so no request is settled twice. Events need no entry: they go to
 * the listener, or are stored until there is one. connectChannels ties both channels to the
 * incoming lines and must have run before an answer can arrive.
 */
#include "quelvane_app/rpc_client/channel_desktop.h"

#include "quelvane_app/rpc_client/envelope_reader.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"
#include "quelvane_shared/rpc_procedure_name.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Enough to recognise the late answers of a burst of given-up requests.
constexpr std::size_t kExpiredRemembered = 64;

} // namespace

MethodChannelDesktop::MethodChannelDesktop(std::shared_ptr<RPCTransport> transport)
    : m_transport(std::move(transport))
{
    m_deadlineTimer.setSingleShot(true);
    QObject::connect(&m_deadlineTimer, &QTimer::timeout, [this] { onDeadline(); });
}

std::shared_ptr<MethodChannelDesktop> MethodChannelDesktop::create(std::shared_ptr<RPCTransport> transport)
{
    return std::shared_ptr<MethodChannelDesktop>(new MethodChannelDesktop(std::move(transport)));
}

QCoro::Task<RPCAnswer> MethodChannelDesktop::invokeMethod(std::string procedure, Json data,
                                                          std::chrono::milliseconds deadline)
{
    // Keeps the channel alive while the coroutine is suspended, even if the caller lets go of it
    // meanwhile.
    auto self = shared_from_this();
    if (!rpcProcedureNameFromString(procedure))
        throw std::invalid_argument("Unknown procedure " + procedure);
    RPCRequestWrapper request;
    request.reqId = newRequestId();
    request.procedure = procedure;
    request.data = std::move(data);

    // The copy stored in the map and this one share their state: completing the stored one resumes
    // the wait at the end of this method.
    Completer<RPCAnswer> answer;
    Waiting waiting;
    waiting.procedure = procedure;
    waiting.answer = answer;
    waiting.allowed = deadline;
    waiting.deadline = std::chrono::steady_clock::now() + deadline;
    // The entry is filed and its deadline armed before the line goes out, so an answer finds its
    // request however soon it comes.
    m_waiting.emplace(request.reqId, std::move(waiting));
    armDeadlineTimer();
    m_transport->send(request.toLine());
    co_return co_await answer;
}

void MethodChannelDesktop::onResponse(RPCResponseWrapper &&envelope, std::size_t lineLength)
{
    auto it = m_waiting.find(envelope.reqId);
    if (it == m_waiting.end()) {
        // No entry means the request was given up at its deadline or was never made here. The
        // remembered identifiers tell the two apart: the first is expected now and then and is a
        // warning, the second an error.
        const auto expired = std::find_if(m_expired.begin(), m_expired.end(),
                                          [&](const auto &entry) { return entry.first == envelope.reqId; });
        if (expired != m_expired.end()) {
            logger().warning(std::string(name) + ": dropping the late answer to " + expired->second +
                             " (reqId " + envelope.reqId + "), given up at its deadline");
            m_expired.erase(expired);
            return;
        }
        logger().error("MethodChannelDesktop: Cannot find completer for reqId " + envelope.reqId +
                       ", ignoring");
        return;
    }
    // What the answer needs is moved out first, because erasing the entry destroys it. Completing
    // comes last, so that whatever the resumed caller does, such as sending another request, meets
    // a map and a timer that are already up to date.
    RPCAnswer result;
    result.data = std::move(envelope.data);
    result.errorClass = envelope.errorClass;
    result.lineLength = lineLength;
    auto answer = std::move(it->second.answer);
    m_waiting.erase(it);
    armDeadlineTimer();
    answer.complete(std::move(result));
}

void MethodChannelDesktop::onUnreadableResponse(const std::string &reqId, const std::string &problem)
{
    auto it = m_waiting.find(reqId);
    // Nothing is logged here, since connectChannels has already logged the unreadable line.
    if (it == m_waiting.end())
        return;
    auto answer = std::move(it->second.answer);
    const std::string procedure = std::move(it->second.procedure);
    m_waiting.erase(it);
    armDeadlineTimer();
    answer.fail(QuelvaneUnreadableAnswer(procedure, problem));
}

void MethodChannelDesktop::failAllWaiting(const std::exception_ptr &error)
{
    // The map is emptied before any request fails, so a request made in reaction to a failure is
    // filed in the fresh map and is not swept up by this loop.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    m_deadlineTimer.stop();
    for (auto &[reqId, entry] : waiting)
        entry.answer.fail(error);
}

// Works in two passes: entries that are due are first moved out of the map, and are failed only
// once the timer is armed for the rest. Failing them inside the first loop could let a resumed
// caller change the map under the iterator.
void MethodChannelDesktop::onDeadline()
{
    const auto now = std::chrono::steady_clock::now();
    std::vector<Waiting> expired;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it->second.deadline > now) {
            ++it;
            continue;
        }
        logger().warning(std::string(name) + ": no answer to " + it->second.procedure + " (reqId " +
                         it->first + ") within " + std::to_string(it->second.allowed.count()) +
                         " ms, giving it up");
        // Must come before the move below, which empties the procedure name.
        rememberExpired(it->first, it->second.procedure);
        expired.push_back(std::move(it->second));
        it = m_waiting.erase(it);
    }
    armDeadlineTimer();
    for (auto &entry : expired)
        entry.answer.fail(QuelvaneRequestTimeout(entry.procedure, entry.allowed));
}

// One single-shot timer serves all requests by being set to the nearest deadline, so it has to be
// armed again after each change to the map. With deadlines 300 ms and 5000 ms away it is set to
// 300, and onDeadline then arms it for the other.
void MethodChannelDesktop::armDeadlineTimer()
{
    if (m_waiting.empty()) {
        m_deadlineTimer.stop();
        return;
    }
    auto earliest = m_waiting.begin()->second.deadline;
    for (const auto &[reqId, entry] : m_waiting)
        earliest = std::min(earliest, entry.deadline);
    // Rounded up, so that 1.2 ms left becomes 2 and the timer does not aim at a moment before the
    // deadline. A deadline already past gives a negative rest, which is raised to 0 and fires on
    // the next turn of the event loop.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(earliest - std::chrono::steady_clock::now());
    // A timer that fires a little early finds nothing due and is armed again.
    m_deadlineTimer.start(std::max(left, std::chrono::milliseconds(0)));
}

void MethodChannelDesktop::rememberExpired(const std::string &reqId, const std::string &procedure)
{
    m_expired.emplace_back(reqId, procedure);
    // The 65th identifier pushes out the oldest one, whose late answer would then be logged as an
    // unknown one.
    if (m_expired.size() > kExpiredRemembered)
        m_expired.pop_front();
}

std::shared_ptr<EventChannelDesktop> EventChannelDesktop::create(std::shared_ptr<RPCTransport> transport)
{
    auto channel = std::shared_ptr<EventChannelDesktop>(new EventChannelDesktop(transport));
    // The channel owns the transport, so a callback owning the channel would close a cycle and
    // neither would be freed.
    std::weak_ptr<EventChannelDesktop> weak = channel;
    transport->onDisconnectFromServer([weak] {
        if (auto self = weak.lock())
            self->close();
    });
    return channel;
}

void EventChannelDesktop::receiveBroadcastStream(std::function<void(const Json &)> onEvent,
                                                 std::function<void()> onDone)
{
    m_onEvent = std::move(onEvent);
    m_onDone = std::move(onDone);
    m_listened = true;
    auto self = shared_from_this(); // a listener may drop the channel
    // The stored events are taken out before the first is delivered, so they are replayed to one
    // listener only.
    const auto kept = std::exchange(m_kept, {});
    for (const Json &event : kept) {
        if (m_onEvent)
            m_onEvent(event);
    }
    if (m_closed) {
        // close returns early on a closed stream, so the flag is lowered for it to run again, now
        // with a callback to report to. It raises the flag itself.
        m_closed = false; // report the end once, to this listener
        close();
    }
}

void EventChannelDesktop::onEvent(RPCResponseWrapper &&envelope)
{
    if (!envelope.data || !envelope.data->is_object()) {
        logger().error(std::string(name) + ": dropping an event whose data is not an object");
        return;
    }
    if (!m_listened) {
        // Stored events wait here without a limit until receiveBroadcastStream is called.
        m_kept.push_back(std::move(*envelope.data));
        return;
    }
    if (m_onEvent)
        m_onEvent(*envelope.data);
}

void EventChannelDesktop::close()
{
    if (m_closed)
        return;
    m_closed = true;
    // If the link ends before anyone listens there is no callback yet, and only the flag is set;
    // receiveBroadcastStream reports the end later. Exchanging the callback for null keeps it from
    // being called twice, and clearing the event callback stops delivery after the end.
    if (auto done = std::exchange(m_onDone, nullptr)) {
        m_onEvent = nullptr;
        postToMainThread(std::move(done));
    }
}

void connectChannels(RPCTransport &transport, const std::shared_ptr<MethodChannelDesktop> &methodChannel,
                     const std::shared_ptr<EventChannelDesktop> &eventChannel)
{
    // The transport holds the reader and the channels hold the transport, so the reader may refer
    // to the channels only weakly. Once a channel is gone, the envelopes meant for it are dropped.
    std::weak_ptr<MethodChannelDesktop> method = methodChannel;
    std::weak_ptr<EventChannelDesktop> events = eventChannel;
    auto reader = EnvelopeReader::create([method, events](EnvelopeReader::Read &&read) {
        RPCLineReading &reading = read.reading;
        if (!reading.envelope) {
            logger().error("RPCClient: dropping an unreadable line (" + reading.problem + ", " +
                           std::to_string(read.lineLength) + " bytes): " + read.logPrefix);
            // With an identifier the one request it names can fail at once. Without it nobody can
            // be told, and the request concerned runs into its deadline.
            if (reading.reqId) {
                if (auto channel = method.lock())
                    channel->onUnreadableResponse(*reading.reqId, reading.problem);
            }
            return;
        }
        if (reading.envelope->type == RPCContentType::procedure) {
            if (auto channel = method.lock())
                channel->onResponse(std::move(*reading.envelope), read.lineLength);
        } else if (auto channel = events.lock()) {
            channel->onEvent(std::move(*reading.envelope));
        }
    });
    // The transport keeps the reader for as long as it delivers lines.
    transport.onReceive([reader](const std::string &line) { reader->feed(line); });
}
