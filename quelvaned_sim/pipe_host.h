#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class RPCTransportWindows;

// Hosts the two pipes for several clients at once. Each client that opens both pipes gets a
// link of its own (its own pair of connections, read and written by a host transport of its
// own), and one more host transport always waits for the next client. Answers go to the client
// that asked; what every client must learn (events) is broadcast.
class PipeHost {
public:
    using ClientId = std::uint64_t;
    // Links served at once; a client beyond them waits until one of them ends.
    static constexpr std::size_t kMaxLinks = 16;

    PipeHost();
    ~PipeHost();
    PipeHost(const PipeHost &) = delete;
    PipeHost &operator=(const PipeHost &) = delete;

    void onLine(std::function<void(ClientId, const std::string &)> handler)
    {
        m_lineHandler = std::move(handler);
    }
    void onLinkChanged(std::function<void(ClientId, bool linked)> handler)
    {
        m_linkHandler = std::move(handler);
    }

    // False when the pipes cannot be created.
    bool start();
    bool isLinked() const { return !m_links.empty(); }
    std::size_t linkCount() const { return m_links.size(); }
    // To one client; dropped when its link has ended meanwhile.
    void send(ClientId client, const std::string &line);
    // To every linked client; dropped while none is linked.
    void broadcast(const std::string &line);
    // Ends every link (each client sees its link lost); the host goes on waiting for clients.
    void endLinks();
    // Ends every link and stops hosting: clients then fail to open the pipes.
    void stopHosting();

private:
    void host();
    void hostLater(int delayMs);
    void link(ClientId client);
    void unlink(ClientId client);
    void waitingFailed();

    std::map<ClientId, std::shared_ptr<RPCTransportWindows>> m_links;
    std::shared_ptr<RPCTransportWindows> m_waiting; // for the next client
    ClientId m_nextClient = 1;
    std::function<void(ClientId, const std::string &)> m_lineHandler;
    std::function<void(ClientId, bool)> m_linkHandler;
    bool m_hosting = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QObject m_timerContext;
};
