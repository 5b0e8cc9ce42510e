/*
 * Plays the serving end of a two-pipe link for tests. The constructor creates the pipes, and two
 * background threads wait for the client to connect. One of them then sends the greeting, while
 * the other keeps appending incoming bytes to a buffer under a mutex. The test thread reads that
 * buffer as text, writes through the transmit handle, and ends the threads with close().
 */
#include "tests/support/raw_pipe_peer.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/utf16_codec.h"

#include <QTest>

namespace pp = pipe_platform;

RawPipePeer::RawPipePeer(std::string greeting) : m_greeting(std::move(greeting))
{
    const auto link = pp::newLink();
    m_tx = pp::createNamedPipe(Config::txPipeName(), link);
    m_rx = pp::createNamedPipe(Config::rxPipeName(), link);
    // The threads keep their own copies of the handles: close() clears the members meanwhile.
    m_acceptTx = std::thread([this, tx = m_tx] {
        if (!pp::connectNamedPipe(tx))
            return;
        ++m_connected;
        // Both pipes of the link are connected together: the client is there.
        if (!m_greeting.empty()) {
            const auto bytes = utf16::encodeLE(m_greeting);
            std::uint32_t written = 0;
            pp::writeFile(tx, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &written);
        }
    });
    m_acceptRx = std::thread([this, rx = m_rx] {
        if (!pp::connectNamedPipe(rx))
            return;
        ++m_connected;
        std::uint8_t buffer[4096];
        for (;;) {
            std::uint32_t n = 0;
            if (!pp::readFile(rx, buffer, sizeof buffer, &n))
                return;
            std::lock_guard lock(m_mutex);
            m_received.insert(m_received.end(), buffer, buffer + n);
        }
    });
}

RawPipePeer::~RawPipePeer()
{
    close();
    pp::releaseNamedPipe(Config::txPipeName());
    pp::releaseNamedPipe(Config::rxPipeName());
}

bool RawPipePeer::waitForClient(int timeoutMs)
{
    // qWaitFor keeps the event loop running, so a client living in the test's own thread can
    // connect meanwhile. Each accept thread adds one, hence 2.
    return QTest::qWaitFor([this] { return m_connected == 2; }, timeoutMs);
}

void RawPipePeer::write(const std::vector<std::uint8_t> &bytes)
{
    std::uint32_t written = 0;
    pp::writeFile(m_tx, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &written);
}

void RawPipePeer::writeText(const std::string &utf8)
{
    write(utf16::encodeLE(utf8));
}

std::string RawPipePeer::received()
{
    std::lock_guard lock(m_mutex);
    // A fresh decoder takes the whole buffer from its start, so a character cut across two reads
    // comes out whole once its rest has arrived.
    utf16::StreamDecoder decoder;
    return decoder.decode(m_received.data(), m_received.size());
}

bool RawPipePeer::waitForReceived(std::size_t lines, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            const auto text = received();
            std::size_t count = 0;
            // Counts finished lines: "a\r\nb" gives 1, since b has no CR LF yet.
            for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string::npos; pos += 2)
                ++count;
            return count >= lines;
        },
        timeoutMs);
}

void RawPipePeer::close()
{
    for (auto *handle : {&m_tx, &m_rx}) {
        if (*handle >= 1) {
            // Cancelling comes before the joins below: a thread blocked in a connect or a read
            // must return first, or join() would keep waiting.
            pp::cancelIoEx(*handle);
            pp::closeHandle(*handle);
            *handle = -1;
        }
    }
    for (auto *t : {&m_acceptTx, &m_acceptRx}) {
        if (t->joinable())
            t->join();
    }
}
