#pragma once

#include "quelvane_runtime/worker_inbox.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

class ConnectingProcess;

// The client's end of the two pipes at the byte level, for tests that decide when each
// pipe is opened, what goes on it and when it closes. A peer opens its sockets from a
// process of its own (a forked helper that hands each connected socket back), so the host
// sees the peer process id of a separate client program; a peer made in the same process
// as another shares that process, as two links of one program would. Whatever the service
// writes is collected as lines.
class RawClientPeer {
public:
    enum class Pipe { tx, rx };
    struct SameProcessAs {
        const RawClientPeer &peer;
    };

    RawClientPeer();
    explicit RawClientPeer(SameProcessAs other);
    ~RawClientPeer();
    RawClientPeer(const RawClientPeer &) = delete;
    RawClientPeer &operator=(const RawClientPeer &) = delete;

    // Opens the pipe from the peer's process; false when the open fails.
    bool open(Pipe pipe);
    // Closes the pipe, as a client that leaves or crashes does.
    void close(Pipe pipe);
    void leave();

    // Writes on the service receive pipe, from a thread of the peer's own, so that the
    // caller's event loop (maybe the service's) keeps running during a big write.
    void write(std::vector<std::uint8_t> bytes);
    void writeLine(const std::string &utf8); // UTF-16LE with CR LF
    bool waitForWritten(int timeoutMs = 10000) const;

    // Lines the service has written on the transmit pipe so far.
    std::vector<std::string> lines() const;
    bool waitForLines(std::size_t count, int timeoutMs = 5000) const;
    // Whether the service ended the transmit pipe.
    bool hungUp() const { return m_hungUp; }

private:
    void readLoop(int fd);
    void writeLoop(int fd);

    std::shared_ptr<ConnectingProcess> m_process;
    int m_tx = -1;
    int m_rx = -1;
    std::thread m_reader;
    std::thread m_writer;
    WorkerInbox<std::vector<std::uint8_t>> m_outgoing;
    std::atomic<int> m_unwritten{0};
    std::atomic<bool> m_hungUp{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};
