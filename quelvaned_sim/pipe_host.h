#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class RPCTransportWindows;

// Hosts the two pipes for one client link at a time; when a link ends, a fresh host
// transport waits for the next client.
class PipeHost {
public:
    PipeHost();
    ~PipeHost();

    void onLine(std::function<void(const std::string &)> handler) { m_lineHandler = std::move(handler); }
    void onLinkChanged(std::function<void(bool linked)> handler) { m_linkHandler = std::move(handler); }

    // False when the pipes cannot be created.
    bool start();
    bool isLinked() const { return m_linked; }
    // Lines sent while no client is linked (events between two links) are dropped.
    void send(const std::string &line);
    // Ends the current link (the client sees it lost) and waits for the next client.
    void endLink();
    // Ends the link and stops hosting: clients then fail to open the pipes.
    void stopHosting();

private:
    void host();
    void hostLater(int delayMs);
    void setLinked(bool linked);

    std::shared_ptr<RPCTransportWindows> m_transport;
    std::function<void(const std::string &)> m_lineHandler;
    std::function<void(bool)> m_linkHandler;
    bool m_linked = false;
    bool m_hosting = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QObject m_timerContext;
};
