// The Linux pipe layer, client role and blocking I/O. The host role (listeners, the hosting
// lock and the pairing of a client's two connections) is in pipe_platform_linux_host.cpp.
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/pipe_platform_linux_registry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pipe_platform {
namespace linux_detail {
namespace {

// Kept per thread, so a failure on one worker does not overwrite another's. Success does not reset
// it: the value means something only right after a failed call.
thread_local std::uint32_t lastError = 0;
thread_local std::optional<std::uint32_t> lastPeerUid;

// A socket file with nobody listening (ECONNREFUSED) counts the same as no file at all: no host.
// Errors without a counterpart keep their own number under SYSTEM_ERROR_BIT, so ENAMETOOLONG (36)
// becomes 0x20000024.
std::uint32_t toWin32Error(int err)
{
    switch (err) {
    case ENOENT:
    case ECONNREFUSED:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EPIPE:
    case ECONNRESET:
        return ERROR_BROKEN_PIPE;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ECANCELED:
        return ERROR_OPERATION_ABORTED;
    default:
        return SYSTEM_ERROR_BIT | static_cast<std::uint32_t>(err);
    }
}

// The owner of the socket file, or of its directory when the file cannot be seen: the user
// a client was refused for when it may not even open the socket.
std::optional<std::uint32_t> ownerOf(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_uid;
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && ::stat(path.substr(0, slash).c_str(), &st) == 0)
        return st.st_uid;
    return std::nullopt;
}

// End of stream on a read: the peer left, unless our own cancel shut the socket.
bool endOfStream(Handle handle)
{
    // cancelIoEx and closeHandle mark the object cancelled before they shut its socket, so a
    // reader woken by them finds no live handle here and reports an abort, not a broken pipe.
    lastError = lookup(handle) ? ERROR_BROKEN_PIPE : ERROR_OPERATION_ABORTED;
    return false;
}

} // namespace

// Takes an errno value and returns false in every case, so that callers can record the error and
// leave in one statement.
bool fail(int err)
{
    lastError = toWin32Error(err);
    return false;
}

// Stores a value that is already in Win32 form; unlike fail, nothing is translated.
void setLastError(std::uint32_t error)
{
    lastError = error;
}

Listener::~Listener()
{
    ::close(fd);
    if (lockFd >= 0)
        ::close(lockFd);
    // After retire the path may belong to a newer host, so it is left alone.
    if (!retired)
        unlinkIfOurs();
    for (const auto &connection : pending)
        ::close(connection.fd);
}

// Ends hosting while the object itself may still be in use. The listening descriptor is only shut
// down, which wakes a thread waiting on it; it is closed in the destructor, so its number cannot
// be reused in between. The lock goes last, once the socket file is removed, so that the next
// holder does not bind its socket under a path still being cleaned up.
void Listener::retire()
{
    retired = true;
    ::shutdown(fd, SHUT_RDWR);
    unlinkIfOurs();
    for (const auto &connection : pending)
        ::close(connection.fd); // refused: the client sees its pipe end
    pending.clear();
    ::close(lockFd);
    // Tells the destructor that the lock is already closed; a second close could hit an unrelated
    // descriptor with the same number.
    lockFd = -1;
}

// Removes the file only while the path still leads to the recorded inode. If it is gone or another
// inode has taken its place, nothing happens.
void Listener::unlinkIfOurs() const
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && st.st_ino == inode)
        ::unlink(path.c_str());
}

PipeObject::~PipeObject()
{
    if (fd >= 0)
        ::close(fd);
    if (wakeFd >= 0)
        ::close(wakeFd);
}

void PipeObject::wake() const
{
    if (wakeFd < 0)
        return;
    // An eventfd accepts a write of eight bytes and adds the value to its counter, so a wake sent
    // before the other side waits is not lost.
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd, &one, sizeof one);
}

Registry &registry()
{
    static auto *r = new Registry; // never destroyed: workers may outlive static destruction
    return *r;
}

// The shared pointer keeps the descriptor open while the caller works with it, even if another
// thread closes the handle meanwhile. A cancelled object counts as absent although it may still be
// registered.
std::shared_ptr<PipeObject> lookup(Handle handle)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.objects.find(handle);
    if (it == r.objects.end() || it->second->cancelled)
        return nullptr;
    return it->second;
}

Handle add(std::shared_ptr<PipeObject> object)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    // Handles come from a counter and are not descriptors, so a stale handle does not reach a new
    // pipe merely because the kernel reused a descriptor number.
    Handle h = r.nextHandle++;
    r.objects.emplace(h, std::move(object));
    return h;
}

bool fillAddress(const std::string &path, sockaddr_un &addr)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The terminating zero must fit as well: with Linux's 108-byte sun_path the longest path is
    // 107 characters. A longer one is refused, since a truncated path would name a different
    // socket.
    if (path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Returns a connected descriptor that the caller owns, or -1 with errno set.
int connectTo(const std::string &path)
{
    sockaddr_un addr;
    if (!fillAddress(path, addr)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        // Saved first because close may change errno, and the caller translates the reason for the
        // failed connect.
        int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// The kernel supplies these values, not the peer's messages. On failure uid and pid stay as the
// caller set them.
bool peerCredentials(int fd, uid_t &uid, pid_t &pid)
{
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    uid = cred.uid;
    pid = cred.pid;
    return true;
}

// Accepts this process's real user and root; createFile hangs up on a host of any other user.
bool isTrustedUid(uid_t uid)
{
    return uid == ::getuid() || uid == 0;
}

// Looks without waiting (timeout 0). POLLRDHUP has to be requested; the other three conditions are
// reported by poll unasked.
bool hasHungUp(int fd)
{
    pollfd p{fd, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace linux_detail

using namespace linux_detail;

std::string pipeDirectory()
{
    // A variable that is set but empty counts as unset, here and below; otherwise sockets would
    // land directly under the root directory.
    if (const char *dir = std::getenv("QUELVANE_PIPE_DIR"); dir && *dir)
        return dir;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/quelvane";
    return "/tmp/quelvane-" + std::to_string(::getuid());
}

std::string socketPath(const std::string &pipeName)
{
    // Either kind of slash separates, so \\.\pipe\demo becomes demo in the pipe directory, and a
    // name without a slash is used whole.
    const auto pos = pipeName.find_last_of("\\/");
    return pipeDirectory() + "/" + (pos == std::string::npos ? pipeName : pipeName.substr(pos + 1));
}

Handle createFile(const std::string &pipeName)
{
    // Forgets an earlier refusal, so that getLastPeerUid speaks of this call only.
    lastPeerUid.reset();
    const std::string path = socketPath(pipeName);
    int fd = connectTo(path);
    if (fd < 0) {
        // Copied before ownerOf, whose stat calls may overwrite errno.
        const int err = errno;
        if (err == EACCES || err == EPERM)
            lastPeerUid = ownerOf(path);
        fail(err);
        return INVALID_HANDLE_VALUE;
    }
    uid_t uid = 0;
    pid_t pid = 0;
    // The check comes after connecting, because only a connected socket can tell who hosts it.
    // Until it passes no handle exists and nothing has been sent.
    if (!peerCredentials(fd, uid, pid) || !isTrustedUid(uid)) {
        ::close(fd);
        lastPeerUid = uid;
        fail(EACCES);
        return INVALID_HANDLE_VALUE;
    }
    auto object = std::make_shared<PipeObject>();
    object->fd = fd;
    return add(std::move(object));
}

std::optional<std::uint32_t> getLastPeerUid()
{
    return lastPeerUid;
}

bool readFile(Handle handle, void *buffer, std::uint32_t toRead, std::uint32_t *bytesRead)
{
    *bytesRead = 0;
    std::shared_ptr<PipeObject> object;
    std::shared_ptr<PipeObject> partner;
    {
        // Object and partner are fetched under one lock, in place of lookup, so both belong to the
        // same moment. Holding both keeps their descriptors open for the whole blocking read,
        // which itself runs without the lock.
        auto &r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.objects.find(handle);
        if (it != r.objects.end() && !it->second->cancelled) {
            object = it->second;
            partner = object->partner.lock();
        }
    }
    if (!object || object->fd < 0)
        return fail(EBADF);
    for (;;) {
        // Waits without a time limit; cancelling works by shutting the socket, which makes poll
        // return. The partner is watched for hang-up only, its data is left to its own reader.
        pollfd fds[2] = {{object->fd, POLLIN, 0}, {partner ? partner->fd : -1, POLLRDHUP, 0}};
        if (::poll(fds, partner ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        // Tested before the data: once the partner has hung up, the read fails even if bytes are
        // waiting on this pipe.
        if (partner && (fds[1].revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)))
            return endOfStream(handle);
        if (fds[0].revents == 0)
            continue;
        // The waiting is done in poll alone. Should the socket have nothing after all, recv gives
        // EAGAIN and the loop polls again, still watching the partner.
        const ssize_t n = ::recv(object->fd, buffer, toRead, MSG_DONTWAIT);
        if (n > 0) {
            *bytesRead = static_cast<std::uint32_t>(n);
            return true;
        }
        if (n == 0)
            return endOfStream(handle);
        if (errno == EINTR || errno == EAGAIN)
            continue;
        return fail(errno);
    }
}

bool writeFile(Handle handle, const void *buffer, std::uint32_t toWrite, std::uint32_t *bytesWritten)
{
    *bytesWritten = 0;
    auto object = lookup(handle);
    if (!object || object->fd < 0)
        return fail(EBADF);
    const char *p = static_cast<const char *>(buffer);
    std::uint32_t left = toWrite;
    // The socket may take only part of the buffer: if 10 bytes are asked and 4 go out, the loop
    // continues with the remaining 6. When a later send fails, bytesWritten still tells how much
    // went out. Zero bytes succeed without a send.
    while (left > 0) {
        // MSG_NOSIGNAL turns a vanished peer into EPIPE; without it SIGPIPE would by default end
        // the process.
        ssize_t n = ::send(object->fd, p, left, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        p += n;
        left -= static_cast<std::uint32_t>(n);
        *bytesWritten += static_cast<std::uint32_t>(n);
    }
    return true;
}

bool peekNamedPipe(Handle handle, std::uint32_t *totalBytesAvailable)
{
    *totalBytesAvailable = 0;
    auto object = lookup(handle);
    if (!object || object->fd < 0)
        return fail(EBADF);
    int available = 0;
    if (::ioctl(object->fd, FIONREAD, &available) != 0)
        return fail(errno);
    // Bytes left behind by a departed peer are still reported; failure comes only once they have
    // been read.
    if (available == 0 && hasHungUp(object->fd))
        return endOfStream(handle);
    *totalBytesAvailable = static_cast<std::uint32_t>(available);
    return true;
}

bool cancelIoEx(Handle handle)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.objects.find(handle);
    if (it == r.objects.end())
        return fail(EBADF);
    auto &object = *it->second;
    // Must precede the shutdown, since the woken reader consults this flag to choose its error.
    // The handle stays registered until closeHandle, but later reads and writes on it fail with
    // ERROR_INVALID_HANDLE.
    object.cancelled = true;
    if (object.fd >= 0)
        ::shutdown(object.fd, SHUT_RDWR);
    object.wake(); // a host still waiting for its client
    return true;
}

// Ends the stream both ways but keeps the handle and leaves the cancelled flag alone, so a reader
// blocked here reports a broken pipe, not an abort.
bool disconnectNamedPipe(Handle handle)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.objects.find(handle);
    if (it == r.objects.end())
        return fail(EBADF);
    if (it->second->fd >= 0)
        ::shutdown(it->second->fd, SHUT_RDWR);
    return true;
}

bool closeHandle(Handle handle)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.objects.find(handle);
    if (it == r.objects.end())
        return fail(EBADF);
    // Taken out of the map before erasing, so the object survives for the shutdown and wake below.
    // Workers inside a call hold their own references and see the cancelled flag.
    auto object = std::move(it->second);
    r.objects.erase(it);
    object->cancelled = true;
    if (object->fd >= 0)
        ::shutdown(object->fd, SHUT_RDWR);
    object->wake();
    return true; // the descriptor closes when the last worker lets go of it
}

std::uint32_t getLastError()
{
    return lastError;
}

} // namespace pipe_platform
