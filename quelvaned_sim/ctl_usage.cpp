/*
 * Builds the help texts of "ctl" from one table of commands. The command names, the full list, the
 * overview and the help of a single command are all read from that table, so an entry added there
 * shows up in each of them. Wrapping and columns are worked out when a text is built, from the two
 * width constants. The table only describes: commandFor does not consult it, so a new command that
 * takes arguments needs its own branch there as well.
 */
#include "quelvaned_sim/ctl_usage.h"

#include "quelvane_models/application_mode.h"
#include "quelvane_runtime/word_wrap.h"

#include <vector>

namespace ctl_usage {
namespace {

// `name` and `arguments` point at string literals, which live as long as the program. `what` owns
// its text because the entry for "mode" is put together at run time from modeNames().
struct Command {
    const char *name;
    const char *arguments; // "" when it takes none
    std::string what;
};

// Where the descriptions start in the list, and how wide its lines get.
constexpr int kDescriptionColumn = 35;
// Leaves 100 - 35 = 65 characters for each line of a description in the list.
constexpr int kLineWidth = 100;

// The table is built on the first call and then kept, so the references handed out stay valid
// until the program ends.
const std::vector<Command> &commands()
{
    static const std::vector<Command> list = {
        {"ping", "", "answers pong when the service runs"},
        {"status", "", "client links, web port, state file, signed-in account"},
        {"routes", "", "the routes the service runs"},
        {"service-routes", "", "the service routes the signed-in account stored"},
        {"gateway", "", "whether the gateway mode is on, and what it captures"},
        {"calls", "[PROCEDURE...]", "the latest requests (of the named procedures), oldest first"},
        {"drop-route", "ID [--permanent]",
         "the route loses its connection (reconnects with auto retry; --permanent: every reconnection "
         "attempt fails too)"},
        {"fail-next-start", "[REASON]", "the next route start fails after PENDING_START"},
        {"invalidate-token", "", "the platform stops accepting the token (event sent)"},
        {"set-plan", "PLAN", "the signed-in account moves to PLAN (event sent)"},
        {"mode", "MODE",
         "the mode a client starts in: a signed-in client that starts with no route "
         "running opens the screen of MODE, where the account's plan includes it (MODE: " +
             modeNames() + ")"},
        {"consumption", "THRESHOLD MONTHLY% DAILY% [--daily] [--message TEXT]",
         "sends a data-consumption event (THRESHOLD: normal, warning, critical, exceeded, "
         "severely_exceeded)"},
        {"latency", "MS [PROCEDURE]", "delays answers (of one procedure, or all)"},
        {"fail", "PROCEDURE CLASS CODE [MESSAGE] [--times N]",
         "answers the procedure with an error: CLASS platform (CODE an ERR_ name), sdk (CODE a number) "
         "or generic (CODE the text)"},
        {"clear-faults", "", "undoes latency, fail, commit-sha and pre-boot-error"},
        {"commit-sha", "SHA", "get_service_info reports another build revision"},
        {"pre-boot-error", "TEXT|--clear", "get_service_info reports a start-up failure"},
        {"end-link", "", "ends every client's link as a crash would, keeps running"},
        {"crash", "", "exits at once, without any clean-up"},
        {"totp", "[EMAIL]", "the current one-time code of a demo account"},
    };
    return list;
}

QString synopsis(const Command &command)
{
    QString text = QStringLiteral("ctl ") + QLatin1String(command.name);
    // An empty argument text adds nothing, not even a space: "ctl ping".
    if (*command.arguments)
        text += QLatin1Char(' ') + QLatin1String(command.arguments);
    return text;
}

// Gives one block of the list, ending in a newline. "  ctl ping" is padded to column 35 and its
// description follows on the same line. A head of 33 characters, as drop-route has, is the longest
// that still fits, which leaves at least two spaces before the description.
QString entry(const Command &command)
{
    const QString head = QStringLiteral("  ") + synopsis(command);
    const QString indent(kDescriptionColumn, QLatin1Char(' '));
    const QStringList lines = wordWrapped(QString::fromStdString(command.what), kLineWidth - kDescriptionColumn);
    QString text;
    // A long synopsis has the description start on the next line.
    if (head.size() < kDescriptionColumn - 1)
        text = head.leftJustified(kDescriptionColumn) + lines.value(0) + QLatin1Char('\n');
    else
        text = head + QLatin1Char('\n') + indent + lines.value(0) + QLatin1Char('\n');
    // Starts at 1 because the first line is already placed. For an empty description
    // lines.value(0) gives an empty text, and this loop does not run.
    for (int i = 1; i < lines.size(); ++i)
        text += indent + lines[i] + QLatin1Char('\n');
    return text;
}

} // namespace

// The modes are listed by hand, so a new ApplicationMode value stays out of the help until it is
// added here. The comma goes before every name but the first.
std::string modeNames()
{
    constexpr ApplicationMode kModes[] = {ApplicationMode::invisibleAccess,
                                          ApplicationMode::invisibleServices,
                                          ApplicationMode::anonymisationPlatform,
                                          ApplicationMode::anonymisationServices, ApplicationMode::brimwall};
    std::string names;
    for (const ApplicationMode mode : kModes)
        names += (names.empty() ? "" : ", ") + toString(mode);
    return names;
}

// The names come in table order, which is the order of the help list too.
QStringList commandNames()
{
    QStringList names;
    for (const Command &command : commands())
        names << QLatin1String(command.name);
    return names;
}

QString commandList()
{
    QString text;
    for (const Command &command : commands())
        text += entry(command);
    return text;
}

QString overview()
{
    return QStringLiteral("Usage: quelvaned-sim ctl <command> [arguments]\n"
                          "       quelvaned-sim ctl <command> --help\n"
                          "\n"
                          "Control commands (to the running service, for tests and demos):\n") +
           commandList();
}

// The name must match exactly, including case. showHelp relies on none to tell an unknown command
// from a known one.
std::optional<QString> commandHelp(const QString &command)
{
    for (const Command &known : commands()) {
        if (command != QLatin1String(known.name))
            continue;
        QString text = QStringLiteral("Usage: quelvaned-sim ") + synopsis(known) + QStringLiteral("\n\n");
        // The width is two less than the full line, to make room for the two spaces put in front.
        for (const QString &line : wordWrapped(QString::fromStdString(known.what), kLineWidth - 2))
            text += QStringLiteral("  ") + line + QLatin1Char('\n');
        return text;
    }
    return std::nullopt;
}

} // namespace ctl_usage
