// A program that ends while pipe workers are still at work, for tst_pipe_worker_exit: it opens
// transports as its argument says, keeps them in a static object (as the client keeps its link
// in a singleton) and returns from main. Its pipe directory is a private one of its own.
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/main_thread.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/rpc_desktop_windows.h"
#include "tests/runtime/started_transport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Transport = std::shared_ptr<RPCTransportWindows>;
using namespace std::chrono_literals;

// Hands a worker's message over only after the worker has logged for a while: the worker is
// still logging when the process ends.
void handOverSlowly(std::function<void()> fn)
{
    for (int i = 0; i < 10; ++i) {
        logger().info("pipe exit probe: handing over, step " + std::to_string(i));
        std::this_thread::sleep_for(10ms);
    }
    postToMainThread(std::move(fn));
}

// Destroyed with the program's other static objects, after main has returned.
std::vector<Transport> &keptPastMain()
{
    static std::vector<Transport> kept;
    return kept;
}

bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

bool allReady(const std::vector<Transport> &transports)
{
    return std::all_of(transports.begin(), transports.end(), [](const Transport &t) { return t->isReady(); });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QTemporaryDir pipes;
    ::setenv("QUELVANE_PIPE_DIR", qPrintable(pipes.path()), 1);
    // Hosted from the start, so that a client of this process finds the pipes at once.
    pipe_platform::prepareNamedPipe(Config::txPipeName());
    pipe_platform::prepareNamedPipe(Config::rxPipeName());
    const std::string scenario = argc > 1 ? argv[1] : "";
    // Every worker has opened its pipe (the log says so) before main goes on.
    std::atomic<int> opened{0};
    logger().addEventSink([&opened](const LogEvent &event) {
        if (event.message.find(", name = ") != std::string::npos)
            ++opened;
    });
    std::vector<Transport> &kept = keptPastMain();
    if (scenario == "host-waiting" || scenario == "logging-at-exit") {
        kept.push_back(scenario == "host-waiting"
                           ? startedTransport(RPCTransportWindows::Role::host)
                           : startedTransport(RPCTransportWindows::Role::host, handOverSlowly));
        if (!waitFor([&opened] { return opened == 2; })) {
            std::fputs("the pipes did not open\n", stderr);
            return 2;
        }
    } else if (scenario == "linked" || scenario == "stopped-at-exit") {
        kept.push_back(startedTransport(RPCTransportWindows::Role::host));
        kept.push_back(startedTransport(RPCTransportWindows::Role::client));
        if (!waitFor([&kept] { return allReady(kept); })) {
            std::fputs("the link did not come up\n", stderr);
            return 2;
        }
        if (scenario == "stopped-at-exit") {
            for (const auto &t : kept)
                t->stop();
        }
    } else {
        std::fputs("usage: pipe_exit_probe host-waiting|logging-at-exit|linked|stopped-at-exit\n", stderr);
        return 2;
    }
    logger().info("pipe exit probe: main returns");
    return 0;
}
