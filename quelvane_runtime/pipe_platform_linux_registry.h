#pragma once

// Shared internals of the Linux pipe layer: the table of open handles and the listeners
// of the pipes this process hosts. Not for use outside pipe_platform_linux*.cpp.

#include "quelvane_runtime/pipe_platform.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <sys/un.h>

namespace pipe_platform::linux_detail {

// Sets this thread's last error from an errno value; returns false for `return fail(e)`.
bool fail(int err);
void setLastError(std::uint32_t error);

// A client's connection that the host has accepted but not yet handed to an instance.
struct PendingConnection {
    int fd = -1;
    pid_t pid = 0;
    std::uint64_t arrival = 0;
};

// One listening socket per hosted pipe path, shared by every instance of that pipe in this
// process; it lives until releaseNamedPipe or process exit.
struct Listener {
    int fd = -1;     // non-blocking: every waiting instance accepts what has arrived
    int lockFd = -1; // the hosting lock, held until retired
    std::string path;
    ino_t inode = 0;
    bool retired = false;                  // guarded by the registry mutex
    std::deque<PendingConnection> pending; // guarded by the registry mutex

    ~Listener();
    // Ends hosting at once: the socket file goes, waiting clients are refused, the lock is
    // let go. Called with the registry mutex held.
    void retire();
    // Remove the socket file only while it is still ours: a newer host may own the path.
    void unlinkIfOurs() const;
};

// A handle's socket. The descriptor is closed only when the last user lets go, so a worker
// still inside read() never sees its descriptor number reused by another socket.
struct PipeObject {
    int fd = -1;
    std::shared_ptr<Listener> listener; // host role only
    std::uint64_t link = 0;             // host role: the link this instance serves
    std::weak_ptr<PipeObject> partner;  // host role: the link's other instance, once connected
    int wakeFd = -1;                    // host role: interrupts a wait for a client
    bool cancelled = false;             // guarded by the registry mutex

    ~PipeObject();
    void wake() const;
};

struct Registry {
    std::mutex mutex;
    Handle nextHandle = 1;
    std::uint64_t nextLink = 1;
    std::uint64_t nextArrival = 1;
    std::map<Handle, std::shared_ptr<PipeObject>> objects;
    std::map<std::string, std::shared_ptr<Listener>> listeners;
};

Registry &registry();
// The live (not cancelled) object of a handle, or none.
std::shared_ptr<PipeObject> lookup(Handle handle);
Handle add(std::shared_ptr<PipeObject> object);

int connectTo(const std::string &path);
bool fillAddress(const std::string &path, sockaddr_un &addr);
// The peer's user and process, from the socket's credentials.
bool peerCredentials(int fd, uid_t &uid, pid_t &pid);
// Only a peer running as this user (or the system's own service account) may sit on the
// other end of a pipe.
bool isTrustedUid(uid_t uid);
// Whether the peer of a connected socket has hung up (or the socket was shut down here).
bool hasHungUp(int fd);

} // namespace pipe_platform::linux_detail
