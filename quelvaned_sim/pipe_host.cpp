#include "quelvaned_sim/pipe_host.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/rpc_desktop_windows.h"

#include <QTimer>

namespace {

constexpr int kRetryHostingMs = 500;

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
    if (!m_hosting || m_transport)
        return;
    auto transport = RPCTransportWindows::create(RPCTransportWindows::Role::host);
    m_transport = transport;
    std::weak_ptr<RPCTransportWindows> weak = transport;
    // Linked from the moment both pipes are connected, before the first request is
    // dispatched: its answer must not be taken for one sent between links.
    transport->onReady([this, weak, alive = m_alive] {
        if (*alive && weak.lock() == m_transport)
            setLinked(true);
    });
    transport->onReceive([this, alive = m_alive](const std::string &line) {
        if (*alive && m_lineHandler)
            m_lineHandler(line);
    });
    transport->onDisconnectFromServer([this, weak, alive = m_alive] {
        if (!*alive || weak.lock() != m_transport)
            return;
        m_transport.reset();
        setLinked(false);
        hostLater(0);
    });
    [](PipeHost *self, std::shared_ptr<RPCTransportWindows> t,
       std::shared_ptr<bool> alive) -> QCoro::Task<void> {
        bool ok = true;
        try {
            co_await t->start();
        } catch (...) {
            ok = false;
        }
        if (!*alive || self->m_transport != t || ok)
            co_return;
        self->m_transport.reset();
        self->hostLater(kRetryHostingMs);
    }(this, transport, m_alive);
}

void PipeHost::hostLater(int delayMs)
{
    QTimer::singleShot(delayMs, &m_timerContext, [this] { host(); });
}

void PipeHost::setLinked(bool linked)
{
    if (m_linked == linked)
        return;
    m_linked = linked;
    if (m_linkHandler)
        m_linkHandler(linked);
}

void PipeHost::send(const std::string &line)
{
    if (m_transport && m_linked)
        m_transport->send(line);
}

void PipeHost::endLink()
{
    // A host transport still waiting for its client is left waiting: there is no link to end.
    if (!m_linked)
        return;
    if (auto transport = std::exchange(m_transport, nullptr))
        transport->stop();
    setLinked(false);
    if (m_hosting)
        hostLater(0);
}

void PipeHost::stopHosting()
{
    const bool wasHosting = std::exchange(m_hosting, false);
    if (auto transport = std::exchange(m_transport, nullptr))
        transport->stop();
    if (*m_alive)
        setLinked(false);
    if (wasHosting) {
        pipe_platform::releaseNamedPipe(Config::txPipeName());
        pipe_platform::releaseNamedPipe(Config::rxPipeName());
    }
}
