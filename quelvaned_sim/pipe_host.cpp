#include "quelvaned_sim/pipe_host.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/rpc_desktop_windows.h"

#include <QTimer>

namespace {

constexpr int kPipeHostRetryMs = 500;

} // namespace

PipeHost::PipeHost() = default;

PipeHost::~PipeHost()
{
    *m_alive = false;
    stopHosting();
}

bool PipeHost::start()
{
    // The pipes exist from here on, so a client that comes at once finds them.
    if (!pipe_platform::prepareNamedPipe(Config::txPipeName()) ||
        !pipe_platform::prepareNamedPipe(Config::rxPipeName()))
        return false;
    m_hosting = true;
    host();
    return true;
}

void PipeHost::host()
{
    if (!m_hosting || m_waiting || m_links.size() >= kMaxLinks)
        return;
    auto transport = RPCTransportWindows::create(RPCTransportWindows::Role::host);
    const ClientId client = m_nextClient++;
    m_waiting = transport;
    std::weak_ptr<RPCTransportWindows> weak = transport;
    // Linked from the moment both pipes are connected, before the first request is
    // dispatched: its answer must not be taken for one to a client that has gone.
    transport->onReady([this, weak, client, alive = m_alive] {
        if (*alive && weak.lock() == m_waiting)
            link(client);
    });
    transport->onReceive([this, client, alive = m_alive](const std::string &line) {
        if (*alive && m_lineHandler)
            m_lineHandler(client, line);
    });
    transport->onDisconnectFromServer([this, weak, client, alive = m_alive] {
        if (!*alive)
            return;
        const auto lost = weak.lock();
        if (lost && lost == m_waiting)
            waitingFailed();
        else if (auto it = m_links.find(client); it != m_links.end() && it->second == lost)
            unlink(client);
    });
    [](PipeHost *self, std::shared_ptr<RPCTransportWindows> t,
       std::shared_ptr<bool> alive) -> QCoro::Task<void> {
        bool ok = true;
        try {
            co_await t->start();
        } catch (...) {
            ok = false;
        }
        if (!ok && *alive && self->m_waiting == t)
            self->waitingFailed();
    }(this, transport, m_alive);
}

void PipeHost::hostLater(int delayMs)
{
    QTimer::singleShot(delayMs, &m_timerContext, [this] { host(); });
}

void PipeHost::link(ClientId client)
{
    m_links.emplace(client, std::exchange(m_waiting, nullptr));
    if (m_linkHandler)
        m_linkHandler(client, true);
    host(); // the next client is awaited at once
}

void PipeHost::unlink(ClientId client)
{
    m_links.erase(client);
    if (m_linkHandler)
        m_linkHandler(client, false);
    host(); // a client that found every link taken is served now
}

void PipeHost::waitingFailed()
{
    m_waiting.reset();
    hostLater(kPipeHostRetryMs);
}

void PipeHost::send(ClientId client, const std::string &line)
{
    if (auto it = m_links.find(client); it != m_links.end())
        it->second->send(line);
}

void PipeHost::broadcast(const std::string &line)
{
    for (const auto &[client, transport] : m_links)
        transport->send(line);
}

void PipeHost::endLinks()
{
    // A host transport still waiting for its client is left waiting: it has no link to end.
    for (auto &[client, transport] : std::exchange(m_links, {})) {
        transport->stop();
        if (*m_alive && m_linkHandler)
            m_linkHandler(client, false);
    }
    host();
}

void PipeHost::stopHosting()
{
    const bool wasHosting = std::exchange(m_hosting, false);
    if (auto waiting = std::exchange(m_waiting, nullptr))
        waiting->stop();
    endLinks();
    if (wasHosting) {
        pipe_platform::releaseNamedPipe(Config::txPipeName());
        pipe_platform::releaseNamedPipe(Config::rxPipeName());
    }
}
