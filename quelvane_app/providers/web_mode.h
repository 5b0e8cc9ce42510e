#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Whether this run of the client is guarded by the service's local users (started with
// --web-mode), and the server that signs them in.
namespace WebMode {
bool enabled();
QUrl serverUrl();
// Turns web mode on for this run with `server`, which must have passed serverUrlProblem.
void enable(const QUrl &server);
// Back to an ordinary run (tests).
void disable();

// Why `url` cannot be the sign-in server, or nothing when it can. Passwords travel to it, so
// only https, or plain http to this machine's own loopback address, is taken.
std::optional<QString> serverUrlProblem(const QUrl &url);
// The address of `path` ("/api/login") on `server`, below any path the server address has.
QUrl endpoint(const QUrl &server, const QString &path);
} // namespace WebMode
