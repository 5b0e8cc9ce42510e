/*
 * Runs the process either as a control client, when the first argument is "ctl", or as the service
 * inside a Qt event loop. The service exits with 2 for bad options and 1 for a failed start;
 * asking for help gives 0. Termination signals are passed through a socket pair into the event
 * loop, which then ends normally so that destructors run.
 */
#include "quelvaned_sim/ctl_client.h"
#include "quelvaned_sim/quelvaned_sim.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// onSignal() writes to the first end and the notifier watches the second. It is global because a
// signal handler gets no context of its own.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // A signal handler may call few functions; write() is one of them, Qt's are not. The result is
    // ignored, as nothing could be done about it here.
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so that the service stops cleanly: the state is
// written and the pipes are released.
void quitOnTermination(QCoreApplication &app)
{
    // The pair must exist before the handlers are installed. If it cannot be made, the signals
    // keep their default action and end the process directly.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelvaned-sim"));
    const QStringList arguments = app.arguments().mid(1);
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("ctl"))
        return ctl_client::run(arguments.mid(1));

    QString error;
    bool help = false;
    const auto options = SimOptions::parse(arguments, &error, &help);
    if (help) {
        std::printf("%s", qPrintable(SimOptions::helpText()));
        return 0;
    }
    if (!options) {
        std::fprintf(stderr, "quelvaned-sim: %s\n", qPrintable(error));
        return 2;
    }
    // Declared after app, so it is destroyed before it, once exec() has returned.
    QuelvanedSim sim(*options);
    if (!sim.start(&error)) {
        std::fprintf(stderr, "quelvaned-sim: %s\n", qPrintable(error));
        return 1;
    }
    quitOnTermination(app);
    return app.exec();
}
