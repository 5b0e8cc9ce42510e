// quelvane: the command line of Quelvane Ornet. It links the client library alone (no widgets).
#include "quelvane_cli/command_line.h"
#include "quelvane_cli/command_runner.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/help_text.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_config/version_text.h"
#include "quelvane_runtime/log_desktop.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The link's log goes to standard error with --verbose, nowhere otherwise: standard output
// carries the answer alone.
void routeLog(bool verbose)
{
    // Turned off in both cases, since a log line on standard output would mix with the answer or
    // break the JSON document.
    logger().setStandardOutputEnabled(false);
    if (verbose) {
        logger().addSink([](const std::string &, const std::string &plain) {
            std::fputs((plain + "\n").c_str(), stderr);
        });
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Skips the program's name. With argc 0 the range is empty instead of starting past its end.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLine line;
    try {
        line = CommandLine::parse(arguments);
    } catch (const CommandFailure &e) {
        // `line` was not filled because parsing threw, so the raw arguments are searched for
        // --json to report the failure in the form the user asked for.
        const bool json = std::find(arguments.begin(), arguments.end(), "--json") != arguments.end();
        OutputPrinter(json).failure(e.code, e.what());
        return static_cast<int>(e.code);
    }
    // Help and version are answered before any Qt application exists, as plain text even with
    // --json.
    if (line.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::puts(versionText("quelvane").c_str());
        return 0;
    }

    QCoreApplication application(argc, argv);
    routeLog(line.verbose);
    const OutputPrinter out(line.json);
    int code = static_cast<int>(ExitCode::done);
    // The command starts from inside the event loop: QCoreApplication::exit has no effect before
    // exec() runs, so a command that finished at once would otherwise leave the loop running.
    QTimer::singleShot(0, &application, [&] {
        // The coroutine takes parameters instead of captures, because a lambda's captures die with
        // the lambda object while the coroutine may still be suspended. The references point to
        // locals of main, which live until exec() returns.
        [](const CommandLine &l, const OutputPrinter &o, int &result) -> QCoro::Task<void> {
            result = co_await runCommand(l, o);
            QCoreApplication::exit(result);
        }(line, out, code);
    });
    QCoreApplication::exec();
    return code;
}
