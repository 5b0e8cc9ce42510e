/*
 * Acts as a client at the level of raw bytes, with sockets that a forked helper process connects
 * on its behalf. The peer sends the helper a one-letter command and gets back a status and, on
 * success, the connected descriptor. The tx pipe then feeds a reader thread that decodes and
 * stores lines, and the rx pipe is served by a writer thread that drains a queue. Tests write and
 * poll from their own thread, so the stored lines are guarded by a mutex.
 */
#include "tests/support/raw_client_peer.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/utf16_codec.h"

#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

sockaddr_un addressOf(const std::string &pipeName)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const auto path = pipe_platform::socketPath(pipeName);
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    return addr;
}

// The helper's whole life: connect on request, hand the socket back, keep nothing. Only
// async-signal-safe calls here: it is a fork of a threaded process.
[[noreturn]] void serveConnects(int control, const sockaddr_un &tx, const sockaddr_un &rx)
{
    for (;;) {
        char command = 0;
        // A closed control socket ends the helper just as 'q' does, so it does not outlive a
        // parent that died.
        if (::read(control, &command, 1) != 1 || command == 'q')
            ::_exit(0);
        const sockaddr_un &addr = command == 't' ? tx : rx;
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        int status = 0;
        // Falls back to EIO so that a failure is never reported as 0, which means success.
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0)
            status = errno != 0 ? errno : EIO;
        // The status is sent in both cases; a stream socket needs at least one byte of ordinary
        // data to carry a descriptor.
        iovec iov{&status, sizeof status};
        alignas(cmsghdr) char control_buffer[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &iov;
        message.msg_iovlen = 1;
        if (status == 0) {
            message.msg_control = control_buffer;
            message.msg_controllen = sizeof control_buffer;
            cmsghdr *cmsg = CMSG_FIRSTHDR(&message);
            cmsg->cmsg_level = SOL_SOCKET;
            cmsg->cmsg_type = SCM_RIGHTS;
            cmsg->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(cmsg), &fd, sizeof fd);
        }
        ::sendmsg(control, &message, MSG_NOSIGNAL);
        // The parent receives its own descriptor for the socket. A copy kept here would hold the
        // link open after the parent closed its one.
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace

// A process of its own that opens sockets for peers, so that the host sees its process id.
class ConnectingProcess {
public:
    ConnectingProcess()
    {
        // The addresses are fixed at this point: a pipe directory set later does not reach this
        // helper.
        const sockaddr_un tx = addressOf(Config::txPipeName());
        const sockaddr_un rx = addressOf(Config::rxPipeName());
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            // Keep nothing of the parent's: a copy of a host's socket or of its hosting
            // lock here would keep a link or a lock alive after the parent let it go.
            ::dup2(pair[1], 3);
            ::close_range(4, ~0u, 0);
            serveConnects(3, tx, rx);
        }
        ::close(pair[1]);
        m_control = pair[0];
    }
    ~ConnectingProcess()
    {
        const char quit = 'q';
        [[maybe_unused]] auto n = ::write(m_control, &quit, 1);
        ::close(m_control);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }

    // A socket connected to the pipe by the helper process, or -1.
    int connect(RawClientPeer::Pipe pipe) const
    {
        const char command = pipe == RawClientPeer::Pipe::tx ? 't' : 'r';
        if (::write(m_control, &command, 1) != 1)
            return -1;
        int status = 0;
        iovec iov{&status, sizeof status};
        alignas(cmsghdr) char control_buffer[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &iov;
        message.msg_iovlen = 1;
        message.msg_control = control_buffer;
        message.msg_controllen = sizeof control_buffer;
        // Blocks until the helper has answered, so commands and replies stay paired. A short read
        // or a nonzero status counts as a failed connect.
        if (::recvmsg(m_control, &message, MSG_CMSG_CLOEXEC) != sizeof status || status != 0)
            return -1;
        cmsghdr *cmsg = CMSG_FIRSTHDR(&message);
        if (!cmsg || cmsg->cmsg_type != SCM_RIGHTS)
            return -1;
        int fd = -1;
        std::memcpy(&fd, CMSG_DATA(cmsg), sizeof fd);
        return fd;
    }

private:
    pid_t m_pid = -1;
    int m_control = -1;
};

RawClientPeer::RawClientPeer() : m_process(std::make_shared<ConnectingProcess>()) {}

// Shares the other peer's helper, so both connections come from one process id. The helper ends
// when the last peer that uses it is gone.
RawClientPeer::RawClientPeer(SameProcessAs other) : m_process(other.peer.m_process) {}

RawClientPeer::~RawClientPeer()
{
    leave();
}

bool RawClientPeer::open(Pipe pipe)
{
    int &fd = pipe == Pipe::tx ? m_tx : m_rx;
    // Opening an open pipe succeeds without a new connection. After a failed connect the
    // descriptor is negative, so a later call tries again.
    if (fd >= 0)
        return true;
    fd = m_process->connect(pipe);
    if (fd < 0)
        return false;
    // The thread gets the descriptor's value, not a reference to the member, which close() resets.
    if (pipe == Pipe::tx)
        m_reader = std::thread([this, fd] { readLoop(fd); });
    else
        m_writer = std::thread([this, fd] { writeLoop(fd); });
    return true;
}

void RawClientPeer::close(Pipe pipe)
{
    int &fd = pipe == Pipe::tx ? m_tx : m_rx;
    if (fd < 0)
        return;
    ::shutdown(fd, SHUT_RDWR); // ends a blocked read or write at once
    // The writer may be waiting for the queue instead of the socket, where the shutdown cannot
    // wake it.
    if (pipe == Pipe::rx)
        m_outgoing.close();
    auto &thread = pipe == Pipe::tx ? m_reader : m_writer;
    // Joined before the descriptor is closed; otherwise its number could be reused while the
    // thread still works with it.
    if (thread.joinable())
        thread.join();
    ::close(fd);
    fd = -1;
}

void RawClientPeer::leave()
{
    close(Pipe::tx);
    close(Pipe::rx);
}

void RawClientPeer::write(std::vector<std::uint8_t> bytes)
{
    // Counted before posting, so the writer cannot finish the block first and waitForWritten()
    // cannot see 0 while it is queued.
    ++m_unwritten;
    m_outgoing.post(std::move(bytes));
}

void RawClientPeer::writeLine(const std::string &utf8)
{
    write(utf16::encodeLE(utf8 + "\r\n"));
}

// Zero means that the writer is done with each block, including any it gave up after a failed
// send.
bool RawClientPeer::waitForWritten(int timeoutMs) const
{
    return QTest::qWaitFor([this] { return m_unwritten == 0; }, timeoutMs);
}

std::vector<std::string> RawClientPeer::lines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool RawClientPeer::waitForLines(std::size_t count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return lines().size() >= count; }, timeoutMs);
}

void RawClientPeer::readLoop(int fd)
{
    // Both keep their state between reads, so a character or a line split across two reads is put
    // together again.
    utf16::StreamDecoder decoder;
    LineSplitter splitter;
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 is the end of the stream and a negative value an error; both count as a hang-up, also
        // when close() on this side caused it.
        if (n <= 0) {
            m_hungUp = true;
            return;
        }
        auto lines = splitter.feed(decoder.decode(buffer.data(), static_cast<std::size_t>(n)));
        std::lock_guard lock(m_mutex);
        for (auto &line : lines)
            m_lines.push_back(std::move(line));
    }
}

void RawClientPeer::writeLoop(int fd)
{
    while (auto bytes = m_outgoing.take()) {
        std::size_t sent = 0;
        while (sent < bytes->size()) {
            // send() may take only part: if 6 of 10 bytes go out, the next round sends the 4 from
            // offset 6.
            const ssize_t n = ::send(fd, bytes->data() + sent, bytes->size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            sent += static_cast<std::size_t>(n);
        }
        --m_unwritten;
    }
}
