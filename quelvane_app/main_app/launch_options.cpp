/*
 * Turns the command line into a LaunchOptions value and then acts on it. parse() only collects: it
 * records the first problem it meets in the error field and prints nothing, while
 * applyLaunchOptions() prints the help or the error, or switches web mode on. startArguments()
 * goes the other way and writes the options back as a command line.
 */
#include "quelvane_app/main_app/launch_options.h"

#include "quelvane_app/providers/web_mode.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {
const QCommandLineOption kWebMode(QStringLiteral("web-mode"),
                                  QStringLiteral("Guard the client with the service's local users."));
const QCommandLineOption kWebServer(QStringLiteral("web-server"),
                                    QStringLiteral("Sign-in server of the web mode (https, or http on "
                                                   "127.0.0.1); default %1.")
                                        .arg(QString::fromStdString(Config::WEB_SERVER_URL())),
                                    QStringLiteral("URL"));
const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Show this help."));

// Shared by parse() and helpText(), so the help lists the same options that the parser accepts.
void fill(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Quelvane Ornet"));
    parser.addOption(kWebMode);
    parser.addOption(kWebServer);
    parser.addOption(kHelp);
}
} // namespace

LaunchOptions LaunchOptions::parse(const QStringList &arguments)
{
    LaunchOptions options;
    QCommandLineParser parser;
    fill(parser);
    // QCommandLineParser::parse() reports a bad option through its return value, where process()
    // would end the program itself.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
        return options;
    }
    // Set before the checks below, so "--help --web-server URL" carries both the help flag and an
    // error; applyLaunchOptions() looks at the help first and main() then returns 0.
    options.helpShown = parser.isSet(kHelp);
    options.webMode = parser.isSet(kWebMode);
    if (parser.isSet(kWebServer) && !options.webMode) {
        options.error = QStringLiteral("--web-server is only used together with --web-mode");
        return options;
    }
    options.webServerGiven = parser.isSet(kWebServer);
    // StrictMode leaves a malformed address invalid, where the default mode would try to repair
    // it.
    options.webServer = QUrl(parser.isSet(kWebServer) ? parser.value(kWebServer)
                                                      : QString::fromStdString(Config::WEB_SERVER_URL()),
                             QUrl::StrictMode);
    // Without web mode the address is the built-in one and goes unchecked.
    if (options.webMode) {
        if (const auto problem = WebMode::serverUrlProblem(options.webServer))
            options.error = *problem;
    }
    return options;
}

QStringList LaunchOptions::startArguments() const
{
    QStringList arguments;
    if (webMode) {
        // names() gives the option without its dashes, so they are put back. The option and its
        // address become two list entries, and the address is written only if it was given, so a
        // default is not frozen into the start command.
        arguments << QLatin1String("--") + kWebMode.names().constFirst();
        if (webServerGiven)
            arguments << QLatin1String("--") + kWebServer.names().constFirst()
                      << webServer.toString(QUrl::FullyEncoded);
    }
    return arguments;
}

QString LaunchOptions::helpText()
{
    QCommandLineParser parser;
    fill(parser);
    return parser.helpText();
}

bool applyLaunchOptions(const LaunchOptions &options)
{
    if (options.helpShown) {
        std::fputs(LaunchOptions::helpText().toLocal8Bit().constData(), stdout);
        return false;
    }
    // main() returns 2 after this branch, since helpShown is false here.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quelvane_ornet: %s\n", options.error.toLocal8Bit().constData());
        logger().error("Not started: " + options.error.toStdString());
        return false;
    }
    if (options.webMode) {
        WebMode::enable(options.webServer);
        logger().info("Web mode, signing in at " + options.webServer.toDisplayString().toStdString());
    }
    return true;
}
