#pragma once

#include <stdexcept>
#include <string>

// What the command line's exit status says.
enum class ExitCode : int {
    done = 0,
    refused = 1,     // by the service, the plan or a check of the client; the message says why
    usage = 2,       // the command line cannot be used as given
    noService = 3,   // no usable service: none runs, its pipes are not the user's own, it does not answer
    notSignedIn = 4, // the command needs a signed-in account
};

// Ends a command with an exit status and the message the user is given.
class CommandFailure : public std::runtime_error {
public:
    CommandFailure(ExitCode code, const std::string &message) : std::runtime_error(message), code(code) {}
    ExitCode code;
};
