#pragma once

#include <cstdint>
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

// Client role: opens an existing pipe at once; INVALID_HANDLE_VALUE when nobody hosts it,
// or when its host runs as another user.
Handle createFile(const std::string &pipeName);

// Host role: creates an instance of the pipe, readable and writable only by this user.
Handle createNamedPipe(const std::string &pipeName);
// Host role: makes the pipe exist now, before any instance waits for a client, so that a
// client's open succeeds from this moment on. Fails when another process hosts it.
bool prepareNamedPipe(const std::string &pipeName);
// Host role: blocks until a client has opened the instance.
bool connectNamedPipe(Handle handle);

// Blocking I/O. readFile reads at most `toRead` bytes; end of stream is a failure.
bool readFile(Handle handle, void *buffer, std::uint32_t toRead, std::uint32_t *bytesRead);
bool writeFile(Handle handle, const void *buffer, std::uint32_t toWrite, std::uint32_t *bytesWritten);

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
// Whether some process is hosting the pipe right now.
bool isPipeHosted(const std::string &pipeName);
// Stops hosting the pipe in this process: the listening socket is closed and removed, so
// later clients fail to open it as if the service were not running.
void releaseNamedPipe(const std::string &pipeName);

}  // namespace pipe_platform
