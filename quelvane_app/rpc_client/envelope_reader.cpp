#include "quelvane_app/rpc_client/envelope_reader.h"

#include "quelvane_runtime/free_memory.h"
#include "quelvane_runtime/main_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace {
constexpr std::size_t kLogPrefixBytes = 200;
// How long the worker waits after a large line before it hands free memory back.
constexpr std::chrono::seconds kQuietBeforeReturn{2};

EnvelopeReader::Read readLine(const std::string &line)
{
    EnvelopeReader::Read read;
    read.reading = RPCResponseWrapper::read(line);
    read.lineLength = line.size();
    if (!read.reading.envelope)
        read.logPrefix = line.substr(0, kLogPrefixBytes);
    read.readOn = std::this_thread::get_id();
    return read;
}
} // namespace

// The thread that reads the large lines of every reader, one after the other in the order they
// were posted. It lives as long as a reader holds it; the last one to let go stops and joins it.
class EnvelopeReader::Worker {
public:
    using Job = std::function<void()>;

    // The running worker, or a new one.
    static std::shared_ptr<Worker> shared()
    {
        std::lock_guard lock(registryMutex());
        std::shared_ptr<Worker> worker = registry().lock();
        if (!worker) {
            worker = std::make_shared<Worker>();
            registry() = worker;
        }
        return worker;
    }

    static bool running()
    {
        std::lock_guard lock(registryMutex());
        return !registry().expired();
    }

    Worker() : m_thread([this] { run(); }) {}

    // Jobs not yet started are dropped; the one running is finished first.
    ~Worker()
    {
        std::deque<std::pair<const void *, Job>> dropped;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            dropped.swap(m_jobs);
        }
        m_wake.notify_one();
        m_thread.join();
    }

    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    void post(const void *owner, Job job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.emplace_back(owner, std::move(job));
        }
        m_wake.notify_one();
    }

    // Drops the jobs of `owner` not yet started.
    void dropJobsOf(const void *owner)
    {
        std::deque<std::pair<const void *, Job>> dropped; // destroyed outside the lock
        std::lock_guard lock(m_mutex);
        for (auto it = m_jobs.begin(); it != m_jobs.end();) {
            if (it->first == owner) {
                dropped.push_back(std::move(*it));
                it = m_jobs.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    static std::mutex &registryMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::weak_ptr<Worker> &registry()
    {
        static std::weak_ptr<Worker> worker;
        return worker;
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        bool readSinceReturn = false;
        for (;;) {
            const auto woken = [this] { return m_stopping || !m_jobs.empty(); };
            if (readSinceReturn) {
                // A burst of large lines is over once none has come for a while: what reading
                // them and handling their envelopes took goes back to the system.
                if (!m_wake.wait_for(lock, kQuietBeforeReturn, woken)) {
                    lock.unlock();
                    returnFreeMemoryToSystem();
                    lock.lock();
                    readSinceReturn = false;
                    continue;
                }
            } else {
                m_wake.wait(lock, woken);
            }
            if (m_stopping)
                return;
            Job job = std::move(m_jobs.front().second);
            m_jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr; // what it holds goes before the lock is taken again
            lock.lock();
            readSinceReturn = true;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<const void *, Job>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread; // last: it starts once everything it uses is there
};

std::shared_ptr<EnvelopeReader> EnvelopeReader::create(Handler handler)
{
    return std::shared_ptr<EnvelopeReader>(new EnvelopeReader(std::move(handler)));
}

EnvelopeReader::~EnvelopeReader()
{
    if (m_worker)
        m_worker->dropJobsOf(this);
}

bool EnvelopeReader::workerRunning()
{
    return Worker::running();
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
    if (!m_worker)
        m_worker = Worker::shared();
    std::weak_ptr<EnvelopeReader> weak = weak_from_this();
    m_worker->post(this, [weak, entry, line] {
        entry->read = readLine(line);
        entry->ready.store(true, std::memory_order_release);
        // A reader gone meanwhile drops the envelope here.
        postToMainThread([weak] {
            if (auto self = weak.lock())
                self->handOnReady();
        });
    });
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
