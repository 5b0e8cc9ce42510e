#pragma once

#include "quelvane_models/json_reader.h"

#include <QString>
#include <QStringList>
#include <optional>

// "quelvaned-sim ctl ...": the command-line side of the control socket.
namespace ctl_client {

// The control command for the words after "ctl"; none with `error` set for bad usage.
std::optional<Json> commandFor(const QStringList &words, QString *error);
// Sends one command to the running service and waits for its answer; none when no
// service answers.
std::optional<Json> send(const Json &command, int timeoutMs = 3000);
// Runs "ctl ..." and answers the process exit code (0 done, 1 refused, 2 usage, 3 no service).
int run(const QStringList &words);

} // namespace ctl_client
