#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A small platform pipe layer with the shape and meaning of the Win32 calls the transport
// needs. On Windows each function maps one-to-one onto its namesake; on Linux a pipe name
// \\.\pipe\NAME is a Unix stream socket NAME in the pipe directory.
namespace pipe_platform {

using Handle = std::int64_t;
inline constexpr Handle INVALID_HANDLE_VALUE = -1;

// Error numbers reported by getLastError (the Win32 values, so that logs read the same).
inline constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::uint32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::uint32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::uint32_t ERROR_BROKEN_PIPE = 109;
inline constexpr std::uint32_t ERROR_PIPE_BUSY = 231;
inline constexpr std::uint32_t ERROR_OPERATION_ABORTED = 995;
// Any other failure carries the system's own error number under this (customer) bit.
inline constexpr std::uint32_t SYSTEM_ERROR_BIT = 0x20000000u;

// Client role: opens an existing pipe at once; INVALID_HANDLE_VALUE when nobody hosts it
// (ERROR_FILE_NOT_FOUND), or when its host runs as another user (ERROR_ACCESS_DENIED, and
// getLastPeerUid tells which user).
Handle createFile(const std::string &pipeName);
// The user id of the host that this thread's last createFile refused, when known.
std::optional<std::uint32_t> getLastPeerUid();

// Host role. The pipes of one link (a host's read and write pipe) are opened by one
// client; instances created with the same `link` number are connected to one client
// together, however other clients' opens interleave with its own. Link 0: the instance
// takes the next client on its own.
std::uint64_t newLink();
// Creates an instance of the pipe, readable and writable only by this user.
Handle createNamedPipe(const std::string &pipeName, std::uint64_t link = 0);
// Makes the pipe exist now, before any instance waits for a client, so that a client's
// open succeeds from this moment on. Fails when another process hosts it.
bool prepareNamedPipe(const std::string &pipeName);
// Blocks until a client has opened the instance (and, for an instance of a link, the same
// client has opened the link's other pipe). Ends early when the instance is cancelled.
bool connectNamedPipe(Handle handle);

// Blocking I/O. readFile reads at most `toRead` bytes, whatever is there once something
// is; end of stream is a failure. On a host instance of a link it also fails when the
// client hangs up the link's other pipe: one half of a link is no link.
bool readFile(Handle handle, void *buffer, std::uint32_t toRead, std::uint32_t *bytesRead);
bool writeFile(Handle handle, const void *buffer, std::uint32_t toWrite, std::uint32_t *bytesWritten);
// How many bytes a read would return now, without waiting; fails once the peer is gone
// and nothing is left to read.
bool peekNamedPipe(Handle handle, std::uint32_t *totalBytesAvailable);

// Unblocks every pending read or write on the handle, from any thread.
bool cancelIoEx(Handle handle);
bool disconnectNamedPipe(Handle handle);
bool closeHandle(Handle handle);

// The error of this thread's last failed call.
std::uint32_t getLastError();

// Where pipes live: $QUELVANE_PIPE_DIR, else $XDG_RUNTIME_DIR/quelvane, else /tmp/quelvane-<uid>.
std::string pipeDirectory();
// Socket path of a pipe name (the part after the last backslash, inside pipeDirectory()).
std::string socketPath(const std::string &pipeName);
// The lock file that a hosting process holds (flock) for as long as it hosts the pipe.
std::string hostingLockPath(const std::string &pipeName);
// Whether some process (this one included) is hosting the pipe right now. Asks the
// hosting lock only: nothing connects to the pipe, so no host ever sees a stray client.
bool isPipeHosted(const std::string &pipeName);
// Stops hosting the pipe in this process: the listening socket is closed and removed,
// clients still waiting to be served are refused, and the hosting lock is let go.
void releaseNamedPipe(const std::string &pipeName);

} // namespace pipe_platform
