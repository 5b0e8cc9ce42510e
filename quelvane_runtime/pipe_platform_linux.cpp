#include "quelvane_runtime/pipe_platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pipe_platform {
namespace {

thread_local std::uint32_t lastError = 0;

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
    default:
        return 0x20000000u | static_cast<std::uint32_t>(err); // customer bit: a POSIX errno
    }
}

bool fail(int err)
{
    lastError = toWin32Error(err);
    return false;
}

// One listening socket per hosted pipe path, shared by every instance of that pipe in this
// process; it lives until releaseNamedPipe or process exit.
struct Listener {
    int fd = -1;
    std::string path;
    ino_t inode = 0;
    ~Listener()
    {
        ::close(fd);
        unlinkIfOurs();
    }
    // Ends hosting at once: the socket file goes, and a worker blocked in accept() on this
    // listener wakes up instead of taking the next host's clients.
    void retire()
    {
        ::shutdown(fd, SHUT_RDWR);
        unlinkIfOurs();
    }
    // Remove the socket file only while it is still ours: a newer host may own the path.
    void unlinkIfOurs() const
    {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && st.st_ino == inode)
            ::unlink(path.c_str());
    }
};

// A handle's socket. The descriptor is closed only when the last user lets go, so a worker
// still inside read() never sees its descriptor number reused by another socket.
struct PipeObject {
    int fd = -1;
    std::shared_ptr<Listener> listener; // host role only
    bool cancelled = false;             // guarded by the registry mutex
    ~PipeObject()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct Registry {
    std::mutex mutex;
    Handle nextHandle = 1;
    std::map<Handle, std::shared_ptr<PipeObject>> objects;
    std::map<std::string, std::shared_ptr<Listener>> listeners;
};

Registry &registry()
{
    static auto *r = new Registry; // never destroyed: workers may outlive static destruction
    return *r;
}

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
    Handle h = r.nextHandle++;
    r.objects.emplace(h, std::move(object));
    return h;
}

std::string leafName(const std::string &pipeName)
{
    auto pos = pipeName.find_last_of("\\/");
    return pos == std::string::npos ? pipeName : pipeName.substr(pos + 1);
}

bool fillAddress(const std::string &path, sockaddr_un &addr)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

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
        int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// Only a peer running as this user (or the system's own service account) may sit on the
// other end of a pipe.
bool peerIsTrusted(int fd)
{
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::getuid() || cred.uid == 0;
}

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

std::shared_ptr<Listener> listenerFor(const std::string &path)
{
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
    // A socket file left by a host that died is removed; a live host keeps its pipe.
    int probe = connectTo(path);
    if (probe >= 0) {
        ::close(probe);
        errno = EADDRINUSE;
        return nullptr;
    }
    ::unlink(path.c_str());

    sockaddr_un addr;
    if (!fillAddress(path, addr)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    mode_t old = ::umask(077);
    int rc = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    ::umask(old);
    if (rc != 0 || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 4) != 0) {
        int err = errno;
        ::close(fd);
        errno = err;
        return nullptr;
    }
    auto listener = std::make_shared<Listener>();
    listener->fd = fd;
    listener->path = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        listener->inode = st.st_ino;
    std::lock_guard lock(r.mutex);
    r.listeners[path] = listener;
    return listener;
}

} // namespace

std::string pipeDirectory()
{
    if (const char *dir = std::getenv("QUELVANE_PIPE_DIR"); dir && *dir)
        return dir;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/quelvane";
    return "/tmp/quelvane-" + std::to_string(::getuid());
}

std::string socketPath(const std::string &pipeName)
{
    return pipeDirectory() + "/" + leafName(pipeName);
}

bool isPipeHosted(const std::string &pipeName)
{
    int fd = connectTo(socketPath(pipeName));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

Handle createFile(const std::string &pipeName)
{
    int fd = connectTo(socketPath(pipeName));
    if (fd < 0) {
        fail(errno);
        return INVALID_HANDLE_VALUE;
    }
    if (!peerIsTrusted(fd)) {
        ::close(fd);
        fail(EACCES);
        return INVALID_HANDLE_VALUE;
    }
    auto object = std::make_shared<PipeObject>();
    object->fd = fd;
    return add(std::move(object));
}

Handle createNamedPipe(const std::string &pipeName)
{
    auto listener = listenerFor(socketPath(pipeName));
    if (!listener) {
        fail(errno);
        return INVALID_HANDLE_VALUE;
    }
    auto object = std::make_shared<PipeObject>();
    object->listener = std::move(listener);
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
    for (;;) {
        int fd = ::accept4(object->listener->fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (!peerIsTrusted(fd)) {
            ::close(fd);
            continue;
        }
        auto &r = registry();
        std::lock_guard lock(r.mutex);
        if (object->cancelled) {
            ::close(fd);
            return fail(EBADF);
        }
        object->fd = fd;
        return true;
    }
}

bool readFile(Handle handle, void *buffer, std::uint32_t toRead, std::uint32_t *bytesRead)
{
    *bytesRead = 0;
    auto object = lookup(handle);
    if (!object || object->fd < 0)
        return fail(EBADF);
    for (;;) {
        ssize_t n = ::recv(object->fd, buffer, toRead, 0);
        if (n > 0) {
            *bytesRead = static_cast<std::uint32_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0) {
            lastError = lookup(handle) ? ERROR_BROKEN_PIPE : ERROR_OPERATION_ABORTED;
            return false;
        }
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
    while (left > 0) {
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

bool cancelIoEx(Handle handle)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.objects.find(handle);
    if (it == r.objects.end())
        return fail(EBADF);
    auto &object = *it->second;
    object.cancelled = true;
    if (object.fd >= 0)
        ::shutdown(object.fd, SHUT_RDWR);
    // A host still waiting for its client is woken by a connection of our own; the accept
    // loop sees the cancel and drops it.
    if (object.fd < 0 && object.listener) {
        int wake = connectTo(object.listener->path);
        if (wake >= 0)
            ::close(wake);
    }
    return true;
}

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
    std::shared_ptr<PipeObject> object;
    {
        auto &r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.objects.find(handle);
        if (it == r.objects.end())
            return fail(EBADF);
        object = std::move(it->second);
        r.objects.erase(it);
        object->cancelled = true;
        if (object->fd >= 0)
            ::shutdown(object->fd, SHUT_RDWR);
    }
    return true; // the descriptor closes when the last worker lets go of it
}

std::uint32_t getLastError()
{
    return lastError;
}

void releaseNamedPipe(const std::string &pipeName)
{
    auto &r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.listeners.find(socketPath(pipeName));
    if (it == r.listeners.end())
        return;
    it->second->retire();
    r.listeners.erase(it);
}

} // namespace pipe_platform
