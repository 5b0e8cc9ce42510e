// The Linux pipe layer, host role. The two pipes of a link are two separate sockets here, so
// a client's two connections arrive one by one and may interleave with other clients'
// connections. The host holds every accepted connection as pending, tagged with the
// client's process id, drops those whose client has left, and hands a link's two instances
// the two connections of one client process (the earliest of each within one process).
// Whether a pipe is hosted is told by a lock file that the host holds (flock), so that
// nobody ever has to connect to a data socket to find out.
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/pipe_platform_linux_registry.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pipe_platform {
using namespace linux_detail;

namespace {

bool ensurePrivateDirectory(const std::string &dir)
{
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        errno = EACCES;
        return false;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        return false;
    return true;
}

std::string lockPathOf(const std::string &socketFile)
{
    return socketFile + ".lock";
}

// Takes the hosting lock of a socket path; -1 with errno EADDRINUSE when another process
// holds it. A moment's retry lets a concurrent isPipeHosted (which holds the lock for a few
// instructions) pass.
int takeHostingLock(const std::string &socketFile)
{
    const int fd = ::open(lockPathOf(socketFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        if (errno != EWOULDBLOCK)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::close(fd);
    errno = EADDRINUSE;
    return -1;
}

std::shared_ptr<Listener> listenerFor(const std::string &path)
{
    // Two threads of this process starting to host one pipe would otherwise both try
    // for the lock, and one would take the other for a second service.
    static std::mutex creation;
    std::lock_guard creating(creation);
    auto &r = registry();
    {
        std::lock_guard lock(r.mutex);
        auto it = r.listeners.find(path);
        if (it != r.listeners.end())
            return it->second;
    }
    auto slash = path.find_last_of('/');
    if (!ensurePrivateDirectory(path.substr(0, slash)))
        return nullptr;
    sockaddr_un addr;
    if (!fillAddress(path, addr)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    const int lockFd = takeHostingLock(path);
    if (lockFd < 0)
        return nullptr;
    // With the lock held, a socket file still there was left by a host that died.
    ::unlink(path.c_str());

    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        ::close(lockFd);
        return nullptr;
    }
    mode_t old = ::umask(077);
    int rc = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    ::umask(old);
    if (rc != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        int err = errno;
        ::close(fd);
        ::close(lockFd);
        errno = err;
        return nullptr;
    }
    auto listener = std::make_shared<Listener>();
    listener->fd = fd;
    listener->lockFd = lockFd;
    listener->path = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        listener->inode = st.st_ino;
    std::lock_guard lock(r.mutex);
    r.listeners[path] = listener;
    return listener;
}

// Everything below runs with the registry mutex held.

// Takes every connection that has arrived; refuses peers of other users at once.
void acceptArrived(Registry &r, Listener &listener)
{
    if (listener.retired)
        return;
    for (;;) {
        const int fd = ::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: nothing more has arrived
        }
        uid_t uid = 0;
        pid_t pid = 0;
        if (!peerCredentials(fd, uid, pid) || !isTrustedUid(uid)) {
            ::close(fd);
            continue;
        }
        listener.pending.push_back({fd, pid, r.nextArrival++});
    }
}

// A client that connected and left (or whose process ended) is no client.
void dropHungUp(Listener &listener)
{
    std::erase_if(listener.pending, [](const PendingConnection &c) {
        if (!hasHungUp(c.fd))
            return false;
        ::close(c.fd);
        return true;
    });
}

void refresh(Registry &r, Listener &listener)
{
    acceptArrived(r, listener);
    dropHungUp(listener);
}

// The other instance of the link, still waiting for its client.
std::shared_ptr<PipeObject> partnerOf(Registry &r, const PipeObject &object)
{
    if (object.link == 0)
        return nullptr;
    for (const auto &[handle, other] : r.objects) {
        if (other.get() != &object && other->link == object.link && other->listener &&
            other->listener != object.listener && !other->listener->retired && other->fd < 0 &&
            !other->cancelled)
            return other;
    }
    return nullptr;
}

std::deque<PendingConnection>::iterator firstOf(std::deque<PendingConnection> &queue, pid_t pid)
{
    return std::find_if(queue.begin(), queue.end(),
                        [pid](const PendingConnection &c) { return c.pid == pid; });
}

// Hands the instance (and its partner) a client, if one is complete. Of the clients that
// have connected both pipes of the link, the one that completed first is served.
bool claimClient(Registry &r, const std::shared_ptr<PipeObject> &object)
{
    auto &own = object->listener->pending;
    const auto partner = partnerOf(r, *object);
    if (object->link == 0 || !partner) {
        if (object->link != 0 || own.empty())
            return false; // a link's instance waits for its partner
        object->fd = own.front().fd;
        own.pop_front();
        return true;
    }
    refresh(r, *partner->listener);
    auto &other = partner->listener->pending;
    std::deque<PendingConnection>::iterator best;
    std::deque<PendingConnection>::iterator bestOther;
    std::uint64_t bestCompletion = 0;
    for (auto it = own.begin(); it != own.end(); ++it) {
        if (firstOf(own, it->pid) != it)
            continue;
        auto match = firstOf(other, it->pid);
        if (match == other.end())
            continue;
        const auto completion = std::max(it->arrival, match->arrival);
        if (bestCompletion == 0 || completion < bestCompletion) {
            bestCompletion = completion;
            best = it;
            bestOther = match;
        }
    }
    if (bestCompletion == 0)
        return false;
    object->fd = best->fd;
    partner->fd = bestOther->fd;
    own.erase(best);
    other.erase(bestOther);
    object->partner = partner;
    partner->partner = object;
    partner->wake();
    return true;
}

} // namespace

std::string hostingLockPath(const std::string &pipeName)
{
    return lockPathOf(socketPath(pipeName));
}

bool isPipeHosted(const std::string &pipeName)
{
    const int fd = ::open(hostingLockPath(pipeName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false; // never hosted here
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // lets go of the probe's own shared lock, if it got one
    return held;
}

std::uint64_t newLink()
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    return r.nextLink++;
}

Handle createNamedPipe(const std::string &pipeName, std::uint64_t link)
{
    auto listener = listenerFor(socketPath(pipeName));
    if (!listener) {
        fail(errno);
        return INVALID_HANDLE_VALUE;
    }
    const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        fail(errno);
        return INVALID_HANDLE_VALUE;
    }
    auto object = std::make_shared<PipeObject>();
    object->listener = std::move(listener);
    object->link = link;
    object->wakeFd = wakeFd;
    {
        // A partner already waiting now has this pipe's clients to look at as well.
        auto &r = registry();
        std::lock_guard lock(r.mutex);
        if (auto partner = partnerOf(r, *object))
            partner->wake();
    }
    return add(std::move(object));
}

bool prepareNamedPipe(const std::string &pipeName)
{
    if (!listenerFor(socketPath(pipeName)))
        return fail(errno);
    return true;
}

bool connectNamedPipe(Handle handle)
{
    auto object = lookup(handle);
    if (!object || !object->listener)
        return fail(EBADF);
    auto &r = registry();
    std::vector<std::shared_ptr<Listener>> listeners; // kept alive while their sockets are watched
    for (;;) {
        std::vector<pollfd> watched{{object->wakeFd, POLLIN, 0}};
        {
            std::lock_guard lock(r.mutex);
            if (object->cancelled)
                return fail(ECANCELED);
            if (object->fd >= 0)
                return true; // the partner's wait found our client
            if (object->listener->retired)
                return fail(ECANCELED);
            refresh(r, *object->listener);
            if (claimClient(r, object))
                return true;
            // Wait for new arrivals on both pipes of the link, and for queued clients
            // leaving: a client that has gone must not hold the line.
            listeners = {object->listener};
            if (auto partner = partnerOf(r, *object))
                listeners.push_back(partner->listener);
            for (const auto &listener : listeners) {
                watched.push_back({listener->fd, POLLIN, 0});
                for (const auto &connection : listener->pending)
                    watched.push_back({connection.fd, POLLRDHUP, 0});
            }
        }
        if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
            return fail(errno);
        if (watched[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] auto n = ::read(object->wakeFd, &count, sizeof count);
        }
    }
}

void releaseNamedPipe(const std::string &pipeName)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.listeners.find(socketPath(pipeName));
    if (it == r.listeners.end())
        return;
    it->second->retire();
    for (const auto &[handle, object] : r.objects) {
        if (object->listener == it->second)
            object->wake();
    }
    r.listeners.erase(it);
}

} // namespace pipe_platform
