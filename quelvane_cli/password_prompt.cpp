#include "quelvane_cli/password_prompt.h"

#include <csignal>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal as it was before echo was turned off, for the signal handler to put it back.
struct termios savedTerminal {};
volatile std::sig_atomic_t echoIsOff = 0;

void restoreTerminal()
{
    if (echoIsOff) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoIsOff = 0;
    }
}

// An interrupt while the password is typed leaves the terminal echoing, then ends the program
// as the interrupt would have.
void restoreAndReraise(int signal)
{
    restoreTerminal();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// One line without its terminator; none at the end of the input before any character.
std::optional<std::string> readLine()
{
    std::string line;
    bool any = false;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        any = true;
        if (c == '\n')
            break;
        line += static_cast<char>(c);
    }
    if (!any)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool fromTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}

void showPrompt(const std::string &prompt)
{
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace

std::optional<std::string> readSecret(const std::string &prompt)
{
    if (!fromTerminal())
        return readLine();
    showPrompt(prompt);
    if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
        return std::nullopt; // a terminal whose echo cannot be turned off: no secret is read from it
    struct termios quiet = savedTerminal;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    quiet.c_lflag |= ECHONL;
    const auto previousInterrupt = std::signal(SIGINT, restoreAndReraise);
    const auto previousTerminate = std::signal(SIGTERM, restoreAndReraise);
    const auto previousHangUp = std::signal(SIGHUP, restoreAndReraise);
    echoIsOff = 1;
    std::optional<std::string> secret;
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0)
        secret = readLine();
    restoreTerminal();
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
    std::signal(SIGHUP, previousHangUp);
    return secret;
}

std::optional<std::string> readAnswer(const std::string &prompt)
{
    if (fromTerminal())
        showPrompt(prompt);
    return readLine();
}
