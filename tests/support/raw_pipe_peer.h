#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The service's end of the two pipes at the byte level, for tests that must control how
// bytes are cut into reads.
class RawPipePeer {
public:
    // `greeting` (UTF-8 text) is written on the service transmit pipe the instant the
    // client has opened both pipes, before the client can have said anything.
    explicit RawPipePeer(std::string greeting = {});
    ~RawPipePeer();

    bool waitForClient(int timeoutMs = 5000);
    // Writes raw bytes on the service transmit pipe in one call.
    void write(const std::vector<std::uint8_t> &bytes);
    void writeText(const std::string &utf8);
    // UTF-8 text of everything the client has written so far.
    std::string received();
    bool waitForReceived(std::size_t lines, int timeoutMs = 5000);
    void close();

private:
    std::string m_greeting;
    std::int64_t m_tx = -1;
    std::int64_t m_rx = -1;
    std::atomic<int> m_connected{0};
    std::thread m_acceptTx;
    std::thread m_acceptRx;
    std::mutex m_mutex;
    std::vector<std::uint8_t> m_received;
};
