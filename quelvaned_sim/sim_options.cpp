#include "quelvaned_sim/sim_options.h"

#include "quelvaned_sim/scenario.h"

namespace {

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
    options.echoLog = true;
    *help = false;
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
            return options;
        }
        if (arg == QLatin1String("--quiet")) {
            options.echoLog = false;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("unknown option or missing value: ") + arg;
            return std::nullopt;
        }
        const QString value = arguments[++i];
        bool known = true;
        if (arg == QLatin1String("--state-dir")) {
            options.stateDir = value;
        } else if (arg == QLatin1String("--scenario")) {
            options.scenarioFile = value;
        } else if (arg == QLatin1String("--web-port")) {
            bool ok = false;
            options.webPort = value.toInt(&ok);
            if (!ok || options.webPort < -1 || options.webPort > 65535) {
                *error = QStringLiteral("--web-port needs a port number (0 any, -1 none)");
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--nodes")) {
            bool ok = false;
            options.nodeCount = value.toInt(&ok);
            if (!ok || options.nodeCount < 1 || options.nodeCount > kMaxGeneratedNodes) {
                *error = QStringLiteral("--nodes needs a number from 1 to %1").arg(kMaxGeneratedNodes);
                return std::nullopt;
            }
        } else {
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
        if (!known) {
            *error = QStringLiteral("unknown option: ") + arg;
            return std::nullopt;
        }
    }
    return options;
}

QString SimOptions::helpText()
{
    return QStringLiteral(
        "Usage: quelvaned-sim [options]\n"
        "       quelvaned-sim ctl <command> [arguments]\n"
        "\n"
        "A stand-in for the Quelvane service: it hosts the service's two pipes in the pipe\n"
        "directory ($QUELVANE_PIPE_DIR, else $XDG_RUNTIME_DIR/quelvane, else /tmp/quelvane-<uid>)\n"
        "and answers the client as the service would.\n"
        "\n"
        "Options:\n"
        "  --state-dir DIR            where the state file lives (default: the user's data directory)\n"
        "  --scenario FILE            JSON whose top-level members replace the built-in scenario\n"
        "                             (users, devices, services, nodes, releases, dataSources,\n"
        "                             webUsers, dnsServer, ssoPendingPolls)\n"
        "  --nodes N                  a generated network of N nodes on real cities instead of the\n"
        "                             scenario's nodes, for scale runs (1 to 100000)\n"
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
        "Control commands (to the running service, for tests and demos):\n"
        "  ctl ping                         answers pong when the service runs\n"
        "  ctl status                       pipe link, web port, state file, signed-in account\n"
        "  ctl routes                       the routes the service runs\n"
        "  ctl service-routes               the service routes the signed-in account stored\n"
        "  ctl gateway                      whether the gateway mode is on, and what it captures\n"
        "  ctl calls [PROCEDURE...]         the latest requests (of the named procedures), oldest first\n"
        "  ctl drop-route ID [--permanent]  the route loses its connection (reconnects with auto retry;\n"
        "                                   --permanent: every reconnection attempt fails too)\n"
        "  ctl fail-next-start [REASON]     the next route start fails after PENDING_START\n"
        "  ctl invalidate-token             the platform stops accepting the token (event sent)\n"
        "  ctl set-plan PLAN                the signed-in account moves to PLAN (event sent)\n"
        "  ctl mode MODE                    the mode a client starts in (invisibleAccess, "
        "invisibleServices,\n"
        "                                   anonymisationPlatform, anonymisationServices, brimwall)\n"
        "  ctl consumption THRESHOLD MONTHLY% DAILY% [--daily] [--message TEXT]\n"
        "                                   sends a data-consumption event (THRESHOLD: normal, warning,\n"
        "                                   critical, exceeded, severely_exceeded)\n"
        "  ctl latency MS [PROCEDURE]       delays answers (of one procedure, or all)\n"
        "  ctl fail PROCEDURE CLASS CODE [MESSAGE] [--times N]\n"
        "                                   answers the procedure with an error: CLASS platform (CODE\n"
        "                                   an ERR_ name), sdk (CODE a number) or generic (CODE the text)\n"
        "  ctl clear-faults                 undoes latency, fail, commit-sha and pre-boot-error\n"
        "  ctl commit-sha SHA               get_service_info reports another build revision\n"
        "  ctl pre-boot-error TEXT|--clear  get_service_info reports a start-up failure\n"
        "  ctl end-link                     ends the client's link as a crash would, keeps running\n"
        "  ctl crash                        exits at once, without any clean-up\n"
        "  ctl totp [EMAIL]                 the current one-time code of a demo account\n");
}
