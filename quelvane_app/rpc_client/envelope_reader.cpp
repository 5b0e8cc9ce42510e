#include "quelvane_app/rpc_client/envelope_reader.h"

#include "quelvane_runtime/main_thread.h"

#include <thread>

namespace {
constexpr std::size_t kLogPrefixBytes = 200;

EnvelopeReader::Read readLine(const std::string &line)
{
    EnvelopeReader::Read read;
    read.reading = RPCResponseWrapper::read(line);
    read.lineLength = line.size();
    if (!read.reading.envelope)
        read.logPrefix = line.substr(0, kLogPrefixBytes);
    return read;
}
} // namespace

std::shared_ptr<EnvelopeReader> EnvelopeReader::create(Handler handler)
{
    return std::shared_ptr<EnvelopeReader>(new EnvelopeReader(std::move(handler)));
}

void EnvelopeReader::feed(const std::string &line)
{
    if (m_queue.empty() && line.size() < kOffThreadBytes) {
        m_handler(readLine(line));
        return;
    }
    auto entry = std::make_shared<Entry>();
    m_queue.push_back(entry);
    if (line.size() < kOffThreadBytes) {
        entry->read = readLine(line);
        entry->ready.store(true, std::memory_order_release);
        return;
    }
    std::weak_ptr<EnvelopeReader> weak = weak_from_this();
    std::thread([weak, entry, line] {
        entry->read = readLine(line);
        entry->ready.store(true, std::memory_order_release);
        postToMainThread([weak] {
            if (auto self = weak.lock())
                self->handOnReady();
        });
    }).detach();
}

void EnvelopeReader::handOnReady()
{
    // A handler may feed more lines (or end the link); the outer loop hands them on.
    if (m_handingOn)
        return;
    m_handingOn = true;
    while (!m_queue.empty() && m_queue.front()->ready.load(std::memory_order_acquire)) {
        const auto entry = std::move(m_queue.front());
        m_queue.pop_front();
        m_handler(std::move(entry->read));
    }
    m_handingOn = false;
}
