/*
 * Reads the daemon's arguments in one pass from left to right and supplies the help text. Options
 * without a value are handled first; any other argument takes the next one as its value and is
 * compared with the named options, then with the table of delays. The first argument that cannot
 * be read ends the pass with a message and no options. An option given twice keeps its last value.
 */
#include "quelvaned_sim/sim_options.h"

#include "quelvaned_sim/ctl_usage.h"
#include "quelvaned_sim/scenario.h"

namespace {

// Accepts zero and leaves `out` unchanged when it fails, as for "-1", "1.5" or an empty text.
bool readMs(const QString &text, std::chrono::milliseconds &out)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0)
        return false;
    out = std::chrono::milliseconds(value);
    return true;
}

} // namespace

std::optional<SimOptions> SimOptions::parse(const QStringList &arguments, QString *error, bool *help)
{
    SimOptions options;
    // The struct's own default is no echo; a command line turns it on unless --quiet is given.
    options.echoLog = true;
    *help = false;
    // Pairs each option with a pointer to the field it fills, so that one loop below reads them
    // all. A further delay needs a row here and a line in helpText().
    const std::pair<const char *, std::chrono::milliseconds SimTimings::*> delays[] = {
        {"--start-delay-ms", &SimTimings::startDelay},
        {"--stop-delay-ms", &SimTimings::stopDelay},
        {"--reconnect-delay-ms", &SimTimings::reconnectDelay},
        {"--inactive-retention-ms", &SimTimings::inactiveRetention},
        {"--traffic-slice-ms", &SimTimings::trafficSlice},
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            *help = true;
            // Arguments after --help are not looked at: "--help --bogus" succeeds, while "--bogus
            // x --help" has already failed at --bogus.
            return options;
        }
        if (arg == QLatin1String("--quiet")) {
            options.echoLog = false;
            continue;
        }
        // Tested before the name is known, hence the double wording: a final "--nodes" and a final
        // "--bogus" both end here. Without this test the next read would run past the end of the
        // list.
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("unknown option or missing value: ") + arg;
            return std::nullopt;
        }
        // Moves `i` onto the value, so the loop's own step lands on the next option: for "--seed 7
        // --quiet", `i` goes from 0 to 1 here and then to 2. The value is taken as it stands, even
        // if it begins with dashes.
        const QString value = arguments[++i];
        bool known = true;
        if (arg == QLatin1String("--state-dir")) {
            options.stateDir = value;
        } else if (arg == QLatin1String("--scenario")) {
            options.scenarioFile = value;
        } else if (arg == QLatin1String("--web-port")) {
            bool ok = false;
            options.webPort = value.toInt(&ok);
            // `ok` has to be tested as well as the range: toInt() gives 0 for text that is no
            // number, and 0 is a valid choice here.
            if (!ok || options.webPort < -1 || options.webPort > 65535) {
                *error = QStringLiteral("--web-port needs a port number (0 any, -1 none)");
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--nodes")) {
            bool ok = false;
            options.nodeCount = value.toInt(&ok);
            // Zero is refused, although it is the field's default: the scenario's own nodes are
            // chosen by leaving the option out.
            if (!ok || options.nodeCount < 1 || options.nodeCount > kMaxGeneratedNodes) {
                *error = QStringLiteral("--nodes needs a number from 1 to %1").arg(kMaxGeneratedNodes);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--seed")) {
            bool ok = false;
            // toUInt() fails for negative numbers and for those that do not fit 32 bits. The
            // result goes through a local variable so that the optional is filled only by a
            // readable number; "--seed 0" is therefore a set seed, different from none.
            const quint32 seed = value.toUInt(&ok);
            if (!ok) {
                *error = QStringLiteral("--seed needs a whole number from 0 to 4294967295");
                return std::nullopt;
            }
            options.seed = seed;
        } else {
            // Taken as unknown until a row of the table matches.
            known = false;
            for (const auto &[name, field] : delays) {
                if (arg == QLatin1String(name)) {
                    known = true;
                    if (!readMs(value, options.timings.*field)) {
                        *error = arg + QStringLiteral(" needs a number of milliseconds");
                        return std::nullopt;
                    }
                }
            }
        }
        // Reached by an unknown option that has another argument after it; that argument has been
        // consumed as its value by now.
        if (!known) {
            *error = QStringLiteral("unknown option: ") + arg;
            return std::nullopt;
        }
    }
    return options;
}

// The defaults and limits in this text are typed by hand, so a change to SimOptions, SimTimings or
// kMaxGeneratedNodes needs an edit here too. The control commands are appended at run time from
// ctl_usage.
QString SimOptions::helpText()
{
    return QStringLiteral(
               "Usage: quelvaned-sim [options]\n"
               "       quelvaned-sim ctl <command> [arguments]\n"
               "\n"
               "A stand-in for the Quelvane service: it hosts the service's two pipes in the pipe\n"
               "directory ($QUELVANE_PIPE_DIR, else $XDG_RUNTIME_DIR/quelvane, else /tmp/quelvane-<uid>)\n"
               "and answers its clients (the window, the command line) as the service would, several\n"
               "at once.\n"
               "\n"
               "Options:\n"
               "  --state-dir DIR            where the state file lives (default: the user's data "
               "directory)\n"
               "  --scenario FILE            JSON whose top-level members replace the built-in scenario\n"
               "                             (users, devices, services, nodes, releases, dataSources,\n"
               "                             webUsers, dnsServer, ssoPendingPolls)\n"
               "  --nodes N                  a generated network of N nodes on real cities instead of the\n"
               "                             scenario's nodes, for scale runs (1 to 100000)\n"
               "  --seed N                   draw route hops and traffic the same way on every run\n"
               "                             (screenshots, before/after comparisons)\n"
               "  --web-port PORT            web-mode sign-in endpoints on 127.0.0.1 (default 8787;\n"
               "                             0 any free port, -1 none)\n"
               "  --start-delay-ms MS        route start until connected (default 1500)\n"
               "  --stop-delay-ms MS         route stop until disconnected (default 800)\n"
               "  --reconnect-delay-ms MS    first wait before a reconnection attempt (default 5000)\n"
               "  --inactive-retention-ms MS how long an ended route stays listed (default 60000)\n"
               "  --traffic-slice-ms MS      one traffic-log entry per connected slice (default 60000)\n"
               "  --quiet                    do not echo the service log to standard output\n"
               "  --help                     this text\n"
               "\n"
               "Control commands (to the running service, for tests and demos; ctl COMMAND --help\n"
               "tells more about one):\n") +
           ctl_usage::commandList();
}
