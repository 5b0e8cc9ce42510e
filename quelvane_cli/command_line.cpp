/*
 * Turns the arguments into a CommandLine in two passes. The loop reads options wherever they stand
 * and collects the other words; then the first word is taken as the command, and the options and
 * remaining words are checked against it. Every rejection goes through usageError, which throws,
 * so a returned CommandLine has passed the checks that apply to it.
 */
#include "quelvane_cli/command_line.h"

#include "quelvane_cli/exit_code.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Command = CommandLine::Command;

constexpr std::array<std::pair<const char *, Command>, 6> kCommands = {{
    {"status", Command::status},
    {"connect", Command::connect},
    {"disconnect", Command::disconnect},
    {"nodes", Command::nodes},
    {"login", Command::login},
    {"logout", Command::logout},
}};

// Does not return, so the code after a call can rely on the condition that was tested.
[[noreturn]] void usageError(const std::string &message)
{
    throw CommandFailure(ExitCode::usage, message + " (quelvane --help tells how to use it)");
}

std::optional<Command> commandNamed(const std::string &name)
{
    const auto it =
        std::find_if(kCommands.begin(), kCommands.end(), [&](const auto &c) { return name == c.first; });
    return it == kCommands.end() ? std::nullopt : std::optional<Command>(it->second);
}

bool takesCountry(Command command)
{
    return command == Command::connect || command == Command::nodes;
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string> &arguments)
{
    CommandLine line;
    std::vector<std::string> positional;
    // An option may stand before its command: in `--country DE connect` the command is still
    // unknown when the option is read.
    std::vector<std::string> commandOptions; // checked once the command is known
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // An empty argument and a lone "-" count as words, and so does everything after "--", even
        // when it starts with a dash.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--json") {
            line.json = true;
        } else if (argument == "--verbose" || argument == "-v") {
            line.verbose = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--accept-plan-limits") {
            line.acceptPlanLimits = true;
            commandOptions.push_back(argument);
        } else if (argument == "--country" || argument.rfind("--country=", 0) == 0) {
            std::string value;
            if (argument == "--country") {
                // The value is the next argument, so its presence is tested before `++i` steps
                // over it; otherwise the read would run past the end of the vector.
                if (i + 1 >= arguments.size() || arguments[i + 1].empty())
                    usageError("--country needs a country code, such as DE");
                value = arguments[++i];
            } else {
                // The prefix has ten characters, so "--country=DE" leaves "DE" and "--country="
                // leaves an empty value, refused below.
                value = argument.substr(std::string("--country=").size());
            }
            if (value.empty())
                usageError("--country needs a country code, such as DE");
            // When the option is repeated, the last value stays.
            line.country = value;
            commandOptions.push_back("--country");
        } else if (argument.rfind("--password", 0) == 0) {
            // The prefix test also catches `--password=...`. The message leaves the argument out,
            // unlike the one for unknown options, so a typed password is not printed back.
            usageError("the password is never taken from the command line: quelvane login EMAIL asks for it");
        } else {
            usageError("unknown option " + argument);
        }
    }
    // Help and version need no command, so this comes before the checks of the words. An unknown
    // option has already thrown by now, even beside --help.
    if (line.help || line.version)
        return line;
    if (positional.empty())
        usageError("a command is missing");
    const auto command = commandNamed(positional.front());
    if (!command)
        usageError("unknown command " + positional.front());
    line.command = *command;
    positional.erase(positional.begin());

    for (const std::string &option : commandOptions) {
        if (option == "--country" && !takesCountry(line.command))
            usageError("--country goes with connect or nodes");
        if (option == "--accept-plan-limits" && line.command != Command::connect)
            usageError("--accept-plan-limits goes with connect");
    }
    if (line.command == Command::login) {
        if (positional.empty())
            usageError("login needs the account's e-mail address");
        line.email = positional.front();
        positional.erase(positional.begin());
        if (!positional.empty())
            usageError(
                "login takes the e-mail address only: the password is never taken from the command line");
    }
    // Login has used up its address by now; for the other commands any word after the name ends
    // here.
    if (!positional.empty())
        usageError("unexpected argument " + positional.front());
    return line;
}
