#pragma once

#include <optional>
#include <string>
#include <vector>

// What one run of `quelvane` was asked to do.
struct CommandLine {
    enum class Command { none, status, connect, disconnect, nodes, login, logout };

    Command command = Command::none;
    bool json = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> country; // connect, nodes: as typed (a code or an English name)
    std::string email;                  // login
    bool acceptPlanLimits = false;      // connect

    // The arguments after the program's name. Throws CommandFailure(ExitCode::usage) for a
    // command line that cannot be used; the message says what is wrong.
    static CommandLine parse(const std::vector<std::string> &arguments);
};
