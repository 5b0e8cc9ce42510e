/*
 * Carries a termination signal out of the handler into the event loop: the handler writes one byte
 * to a socket pair, a notifier on the reading end wakes, and the window's quit() runs there.
 * Outside Unix the function does nothing.
 */
#include "quelvane_app/main_app/termination_signals.h"

#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_runtime/log_desktop.h"

#include <QPointer>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};
// Written by the signal handler, read on the user-interface thread.
int g_wake[2] = {-1, -1};

void setAction(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Lets system calls that the signal interrupts resume where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Only async-signal-safe calls here: the close itself runs from the event loop.
void onSignal(int signal)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_wake[1], &byte, 1);
    // Resets all three, so a SIGINT after a SIGTERM also takes the default action.
    for (const int each : kSignals) {
        setAction(each, SIG_DFL);
    }
    errno = savedErrno;
}
} // namespace

void closeOnTerminationSignals(MainAppOnDesktop *window)
{
    // A second call stops here, as the pair already exists.
    if (g_wake[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_wake) != 0) {
        return;
    }
    ::fcntl(g_wake[1], F_SETFL, O_NONBLOCK);
    auto *notifier = new QSocketNotifier(g_wake[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [notifier, target = QPointer(window)] {
        char byte = 0;
        if (::read(g_wake[0], &byte, 1) != 1) {
            return;
        }
        notifier->setEnabled(false);
        logger().info("Signal " + std::to_string(int(byte)) + " received: closing the window");
        if (target) {
            target->quit();
        }
    });
    // Installed last: the handler needs the pair to write to.
    for (const int signal : kSignals) {
        setAction(signal, &onSignal);
    }
}
#else
void closeOnTerminationSignals(MainAppOnDesktop *)
{
    // Windows ends a desktop session through the window's own close request.
}
#endif
