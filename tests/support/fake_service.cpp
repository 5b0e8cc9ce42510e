/*
 * Plays the service's side of the link for tests, over real pipes or wholly in memory. With pipes,
 * a line from the host transport is parsed, recorded and matched by procedure name to a script,
 * whose lines go back at once or after a timer. Scripts are looked up when the request arrives, so
 * they have to be set before it. Waiting and delayed replies need a running event loop. Work that
 * can outlast the object holds a copy of a shared flag and checks it before touching the object.
 */
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_shared/rpc_common.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <QTimer>

FakeService::FakeService()
{
    usePrivatePipeDirForProcess();
}

// Clearing the flag first makes timers and coroutines that are still pending leave the object
// alone.
FakeService::~FakeService()
{
    *m_alive = false;
    stopHosting();
}

void FakeService::listen()
{
    // A second call keeps the current link. Once that link has ended the pointer is null, and a
    // new host is made.
    if (m_transport)
        return;
    m_connected = false;
    pipe_platform::prepareNamedPipe(Config::txPipeName());
    pipe_platform::prepareNamedPipe(Config::rxPipeName());
    auto transport = RPCTransportWindows::create(RPCTransportWindows::Role::host);
    m_transport = transport;
    transport->onReceive([this](const std::string &line) { onRequestLine(line); });
    // The weak pointer keeps the transport from owning itself through its own callback. The
    // comparison stops a late notice from an old transport from clearing its successor.
    transport->onDisconnectFromServer([this, weak = std::weak_ptr(transport)] {
        if (weak.lock() == m_transport) {
            m_transport.reset();
            m_connected = false;
        }
    });
    // The lambda captures nothing: the closure is gone after this statement, while parameters are
    // copied into the coroutine's frame and last until it ends.
    [](FakeService *self, std::shared_ptr<RPCTransportWindows> t,
       std::shared_ptr<bool> alive) -> QCoro::Task<void> {
        try {
            co_await t->start();
            // The flag comes first, since self may be read only while the object lives. The second
            // test ignores a transport that was closed or replaced during the wait.
            if (*alive && self->m_transport == t)
                self->m_connected = true;
        } catch (...) {
        }
    }(this, transport, m_alive);
}

QCoro::Task<void> FakeService::acceptClient()
{
    listen();
    // A copy, because the object may be destroyed while the coroutine sleeps; the loop then ends
    // without reading a member.
    auto alive = m_alive;
    while (*alive && !m_connected)
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
}

bool FakeService::waitForClient(int timeoutMs)
{
    listen();
    return QTest::qWaitFor([this] { return m_connected; }, timeoutMs);
}

bool FakeService::isConnected() const
{
    return m_connected;
}

void FakeService::on(const std::string &procedure, Answer answer)
{
    m_answers[procedure] = std::move(answer);
}

void FakeService::onSuccess(const std::string &procedure, Json data, std::chrono::milliseconds delay)
{
    Answer a;
    a.data = std::move(data);
    a.delay = delay;
    on(procedure, std::move(a));
}

void FakeService::onError(const std::string &procedure, const std::string &errorClass, Json data)
{
    Answer a;
    a.data = std::move(data);
    a.errorClass = errorClass;
    on(procedure, std::move(a));
}

void FakeService::onLines(const std::string &procedure,
                          std::function<std::vector<std::string>(const Json &request)> lines)
{
    m_lineMakers[procedure] = std::move(lines);
    // A delay left by an earlier onLinesAfter would otherwise hold these lines back.
    m_lineDelays.erase(procedure);
}

void FakeService::onLinesAfter(const std::string &procedure, std::chrono::milliseconds delay,
                               std::function<std::vector<std::string>(const Json &request)> lines)
{
    m_lineMakers[procedure] = std::move(lines);
    m_lineDelays[procedure] = delay;
}

std::vector<Json> FakeService::requestsFor(const std::string &procedure) const
{
    std::vector<Json> out;
    for (const auto &r : m_requests) {
        if (r.value("procedure", "") == procedure)
            out.push_back(r);
    }
    return out;
}

// Counts from construction, not from this call: with two requests already recorded, a count of 3
// waits for one more.
bool FakeService::waitForRequests(std::size_t count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

std::string FakeService::answerLine(const std::string &reqId, const Answer &answer)
{
    Json envelope = Json::object();
    envelope["reqId"] = reqId;
    envelope["type"] = "procedure";
    if (answer.withData)
        envelope["data"] = answer.data;
    if (answer.errorClass)
        envelope["errorClass"] = *answer.errorClass;
    return envelope.dump();
}

void FakeService::onRequestLine(const std::string &line)
{
    Json request = Json::parse(line, nullptr, false);
    // Malformed JSON parses to a discarded value, which is no object either, so such lines are
    // neither recorded nor answered.
    if (!request.is_object())
        return;
    m_requests.push_back(request);
    const std::string procedure = request.value("procedure", "");
    const std::string reqId = request.value("reqId", "");
    // A line maker wins over an answer set with on() for the same procedure.
    if (auto maker = m_lineMakers.find(procedure); maker != m_lineMakers.end()) {
        const auto delay =
            m_lineDelays.count(procedure) ? m_lineDelays[procedure] : std::chrono::milliseconds(0);
        // Each line gets the same delay, counted from the request: three lines at 50 ms are all
        // due at about 50 ms, not at 150.
        for (const auto &out : maker->second(request))
            reply(out, delay);
        return;
    }
    Answer answer;
    if (auto it = m_answers.find(procedure); it != m_answers.end())
        answer = it->second;
    if (answer.silent)
        return;
    reply(answerLine(reqId, answer), answer.delay);
}

void FakeService::reply(const std::string &line, std::chrono::milliseconds delay)
{
    if (delay.count() == 0) {
        sendLine(line);
        return;
    }
    // The line goes out on whichever link exists when the timer fires, and is dropped if there is
    // none.
    QTimer::singleShot(delay, [this, line, alive = m_alive] {
        if (*alive)
            sendLine(line);
    });
}

void FakeService::sendLine(const std::string &line)
{
    if (m_transport)
        m_transport->send(line);
}

void FakeService::pushEvent(const Json &data)
{
    Json envelope = Json::object();
    envelope["reqId"] = "event";
    envelope["type"] = "event";
    envelope["data"] = data;
    sendLine(envelope.dump());
}

void FakeService::closeLink()
{
    // The member is emptied before stop(), so a disconnect notice raised by it no longer matches
    // the current transport.
    if (auto transport = std::exchange(m_transport, nullptr))
        transport->stop();
    m_connected = false;
}

void FakeService::stopHosting()
{
    closeLink();
    pipe_platform::releaseNamedPipe(Config::txPipeName());
    pipe_platform::releaseNamedPipe(Config::rxPipeName());
}

void InProcessTransport::onReceive(std::function<void(const std::string &)> receiver)
{
    m_receivers.push_back(std::move(receiver));
}

void InProcessTransport::onDisconnectFromServer(std::function<void()> callback)
{
    m_disconnect = std::move(callback);
}

QCoro::Task<void> InProcessTransport::start()
{
    for (const auto &line : linesOnStart)
        deliver(line);
    co_return;
}

// Later lines reach nobody, but unlike endLink() this does not call the disconnect callback.
QCoro::Task<void> InProcessTransport::stop()
{
    m_receivers.clear();
    co_return;
}

void InProcessTransport::deliver(const std::string &line)
{
    // Iterates over a copy, as a receiver may add receivers or stop the transport while it handles
    // the line.
    const auto receivers = m_receivers;
    for (const auto &receiver : receivers)
        receiver(line);
}

void InProcessTransport::endLink()
{
    m_receivers.clear();
    if (m_disconnect)
        m_disconnect();
}
