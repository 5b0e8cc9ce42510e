#include "quelvane_runtime/pipe_worker_threads.h"

#include "quelvane_runtime/pipe_platform.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

struct PipeWorkerThreads::Entry {
    std::function<void()> closeInbox;
    std::int64_t handle = -1; // the pipe the worker blocks on, once opened
    bool finished = false;
    std::thread thread;
};

namespace {

struct WorkerThreadList {
    std::mutex mutex;
    std::condition_variable finished;
    std::list<std::shared_ptr<PipeWorkerThreads::Entry>> entries;
    bool stopping = false;
};

// Never destroyed: a worker left to the end of the process may still finish while the static
// objects go.
WorkerThreadList &workerThreadList()
{
    static auto *list = new WorkerThreadList;
    return *list;
}

// Takes the threads of the workers that have ended out of the list, to be joined outside its lock.
std::vector<std::thread> takeFinishedThreads(WorkerThreadList &list)
{
    std::vector<std::thread> threads;
    for (auto it = list.entries.begin(); it != list.entries.end();) {
        if ((*it)->finished) {
            threads.push_back(std::move((*it)->thread));
            it = list.entries.erase(it);
        } else {
            ++it;
        }
    }
    return threads;
}

void joinThreads(std::vector<std::thread> threads)
{
    for (auto &thread : threads)
        thread.join();
}

} // namespace

void PipeWorkerThreads::start(std::function<void(Entry &)> body, std::function<void()> closeInbox)
{
    // A program that ends through exit() without its application object going first still
    // stops its workers, if later than it should.
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit([] { stopAll(); }); });

    auto &list = workerThreadList();
    auto entry = std::make_shared<Entry>();
    entry->closeInbox = std::move(closeInbox);
    std::vector<std::thread> ended;
    {
        std::lock_guard lock(list.mutex);
        ended = takeFinishedThreads(list);
        list.entries.push_back(entry);
        entry->thread = std::thread([entry, body = std::move(body)]() mutable {
            body(*entry);
            body = nullptr; // what the body holds goes before the worker counts as ended
            auto &threads = workerThreadList();
            {
                std::lock_guard ending(threads.mutex);
                entry->finished = true;
            }
            threads.finished.notify_all();
        });
    }
    joinThreads(std::move(ended));
}

void PipeWorkerThreads::holdPipe(Entry &entry, std::int64_t handle)
{
    auto &list = workerThreadList();
    std::lock_guard lock(list.mutex);
    entry.handle = handle;
    if (list.stopping)
        pipe_platform::cancelIoEx(handle);
}

void PipeWorkerThreads::stopAll(std::chrono::milliseconds limit)
{
    auto &list = workerThreadList();
    std::unique_lock lock(list.mutex);
    list.stopping = true;
    // Every inbox first: a read that a cancel then breaks, its own or its peer's in this
    // process, knows it was let go.
    for (const auto &entry : list.entries)
        entry->closeInbox();
    for (const auto &entry : list.entries) {
        if (entry->handle >= 0)
            pipe_platform::cancelIoEx(entry->handle);
    }
    list.finished.wait_for(lock, limit, [&list] {
        return std::all_of(list.entries.begin(), list.entries.end(),
                           [](const auto &entry) { return entry->finished; });
    });
    std::vector<std::thread> ended = takeFinishedThreads(list);
    for (const auto &stuck : std::exchange(list.entries, {}))
        stuck->thread.detach();
    list.stopping = false;
    lock.unlock();
    joinThreads(std::move(ended));
}

std::size_t PipeWorkerThreads::count()
{
    auto &list = workerThreadList();
    std::lock_guard lock(list.mutex);
    return list.entries.size();
}
