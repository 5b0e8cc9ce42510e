#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// What "quelvaned-sim ctl ..." offers, as the help texts show it.
namespace ctl_usage {

// The application modes a client can be put in, comma-separated.
std::string modeNames();
// The names of the control commands.
QStringList commandNames();
// Every control command with its arguments and what it does, as --help lists them.
QString commandList();
// "ctl --help": how to call ctl, then the command list.
QString overview();
// "ctl COMMAND --help": that command's usage; none for a command that does not exist.
std::optional<QString> commandHelp(const QString &command);

} // namespace ctl_usage
