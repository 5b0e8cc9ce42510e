/*
 * Turns the words typed after "ctl" into one JSON command, sends it over the control socket and
 * prints the answer. run() ties the steps together: showHelp comes first, so that help needs no
 * running service, then commandFor, then send. Bad usage, no connection and a refused command each
 * end in a different exit code. The count and number format of arguments are checked here, but
 * command names are not, so an unknown name still goes to the service.
 */
#include "quelvaned_sim/ctl_client.h"

#include "quelvaned_sim/control_server.h"
#include "quelvaned_sim/ctl_usage.h"

#include <QLocalSocket>
#include <algorithm>
#include <cstdio>

namespace ctl_client {
namespace {

// A bare "help" does not count here: it asks for help only as the first word, which showHelp tests
// itself, so it can still be an argument.
bool isHelp(const QString &word)
{
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}

// "ctl --help", "ctl help" and "ctl COMMAND --help": the usage, on standard output when it was
// asked for. None when the words ask for no help.
std::optional<int> showHelp(const QStringList &words)
{
    if (words.isEmpty())
        return std::nullopt;
    if (isHelp(words[0]) || words[0] == QLatin1String("help")) {
        // "ctl help latency" prints the usage of latency alone; a second word that is no command
        // falls back to the overview, still with exit code 0.
        const auto one = words.size() > 1 ? ctl_usage::commandHelp(words[1]) : std::nullopt;
        std::printf("%s", qPrintable(one ? *one : ctl_usage::overview()));
        return 0;
    }
    // Looks at every word after the first, so "fail-next-start -h" shows the usage instead of
    // sending "-h" as the reason.
    if (std::none_of(words.begin() + 1, words.end(), isHelp))
        return std::nullopt;
    if (const auto usage = ctl_usage::commandHelp(words[0])) {
        std::printf("%s", qPrintable(*usage));
        return 0;
    }
    std::fprintf(stderr, "unknown command %s (see quelvaned-sim ctl --help)\n", qPrintable(words[0]));
    return 2;
}

// Drops one trailing percent sign and reads the rest: "80%" gives 80.0, not 0.8. For text that is
// no number it answers false and leaves 0 in `out`.
bool toNumber(const QString &text, double &out)
{
    bool ok = false;
    QString t = text;
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    out = t.toDouble(&ok);
    return ok;
}

} // namespace

// `error` must not be null, as the failure paths write to it unchecked. A command with no branch
// below, such as ping, carries just its name, and arguments given to it are dropped without an
// error.
std::optional<Json> commandFor(const QStringList &words, QString *error)
{
    if (words.isEmpty()) {
        *error = QStringLiteral("ctl needs a command (see quelvaned-sim ctl --help)");
        return std::nullopt;
    }
    const QString name = words[0];
    const QStringList args = words.mid(1);
    Json c{{"command", name.toStdString()}};
    // Counts the words after the command name. It has already set `error` when it answers false,
    // so callers only have to return.
    auto need = [&](int count) {
        if (args.size() >= count)
            return true;
        *error = QStringLiteral("ctl ") + name + QStringLiteral(": missing arguments (see --help)");
        return false;
    };
    // The value is the word right after the first occurrence of the option; an option that is the
    // last word counts as not given.
    auto optionValue = [&](const QString &option) -> std::optional<QString> {
        const int at = args.indexOf(option);
        if (at >= 0 && at + 1 < args.size())
            return args[at + 1];
        return std::nullopt;
    };
    if (name == QLatin1String("drop-route")) {
        bool ok = false;
        if (!need(1))
            return std::nullopt;
        c["routeId"] = args[0].toLongLong(&ok);
        c["permanent"] = args.contains(QStringLiteral("--permanent"));
        // The failed number is already in `c` by now, but `c` is local and is dropped with this
        // return.
        if (!ok) {
            *error = QStringLiteral("drop-route needs a route number");
            return std::nullopt;
        }
    } else if (name == QLatin1String("fail-next-start")) {
        if (!args.isEmpty())
            c["reason"] = args.join(QLatin1Char(' ')).toStdString();
    } else if (name == QLatin1String("set-plan")) {
        if (!need(1))
            return std::nullopt;
        c["plan"] = args[0].toStdString();
    } else if (name == QLatin1String("mode")) {
        if (!need(1))
            return std::nullopt;
        c["mode"] = args[0].toStdString();
    } else if (name == QLatin1String("consumption")) {
        double monthly = 0, daily = 0;
        if (!need(3))
            return std::nullopt;
        if (!toNumber(args[1], monthly) || !toNumber(args[2], daily)) {
            *error = QStringLiteral("consumption needs THRESHOLD MONTHLY% DAILY%");
            return std::nullopt;
        }
        // "consumption warning 80% 12.5%" becomes threshold "WARNING", monthly 80.0 and daily
        // 12.5.
        c["threshold"] = args[0].toUpper().toStdString();
        c["monthly"] = monthly;
        c["daily"] = daily;
        c["isDaily"] = args.contains(QStringLiteral("--daily"));
        if (auto text = optionValue(QStringLiteral("--message")))
            c["message"] = text->toStdString();
    } else if (name == QLatin1String("latency")) {
        bool ok = false;
        if (!need(1))
            return std::nullopt;
        c["ms"] = args[0].toLongLong(&ok);
        if (!ok) {
            *error = QStringLiteral("latency needs a number of milliseconds");
            return std::nullopt;
        }
        if (args.size() > 1)
            c["procedure"] = args[1].toStdString();
    } else if (name == QLatin1String("fail")) {
        if (!need(3))
            return std::nullopt;
        c["procedure"] = args[0].toStdString();
        c["class"] = args[1].toStdString();
        bool isNumber = false;
        const qlonglong number = args[2].toLongLong(&isNumber);
        // The form of the word decides the JSON type, not CLASS: "5" goes out as the number 5, an
        // ERR_ name as a string.
        c["code"] = isNumber ? Json(number) : Json(args[2].toStdString());
        // The message is a single word, so one with spaces has to be quoted in the shell. The "--"
        // test keeps "fail P sdk 5 --times 2" from taking "--times" as its message.
        if (args.size() > 3 && !args[3].startsWith(QLatin1String("--")))
            c["message"] = args[3].toStdString();
        if (auto times = optionValue(QStringLiteral("--times")))
            c["times"] = times->toInt();
    } else if (name == QLatin1String("commit-sha")) {
        if (!need(1))
            return std::nullopt;
        c["sha"] = args[0].toStdString();
    } else if (name == QLatin1String("pre-boot-error")) {
        if (!need(1))
            return std::nullopt;
        // With --clear the command goes out without "text", and that absence is what tells it from
        // setting an error.
        if (args[0] != QLatin1String("--clear"))
            c["text"] = args.join(QLatin1Char(' ')).toStdString();
    } else if (name == QLatin1String("calls")) {
        // The list is sent even when it is empty, unlike the optional arguments of the other
        // commands, which are left out.
        Json procedures = Json::array();
        for (const QString &procedure : args)
            procedures.push_back(procedure.toStdString());
        c["procedures"] = procedures;
    } else if (name == QLatin1String("totp")) {
        if (!args.isEmpty())
            c["email"] = args[0].toStdString();
    }
    return c;
}

// The time limit applies to each wait, not to the whole exchange. None comes back only when the
// connection fails; once connected, the caller gets a JSON object in every case.
std::optional<Json> send(const Json &command, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(ControlServer::socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return std::nullopt;
    // dump() without an indent writes one line and escapes line breaks inside strings, so the
    // added newline can only mean the end of the command.
    socket.write(QByteArray::fromStdString(command.dump() + "\n"));
    socket.flush();
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    answer += socket.readAll();
    // Parsing with exceptions off yields a discarded value for empty or broken text. That is no
    // object, so it turns into the "closed" answer below.
    const Json json = Json::parse(answer.trimmed().toStdString(), nullptr, false);
    if (!json.is_object())
        return Json{{"ok", false}, {"error", "the service closed the control link"}, {"closed", true}};
    return json;
}

int run(const QStringList &words)
{
    if (const auto helped = showHelp(words))
        return *helped;
    QString error;
    const auto command = commandFor(words, &error);
    if (!command) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const auto answer = send(*command);
    if (!answer) {
        std::fprintf(stderr, "no quelvaned-sim answers on %s\n", qPrintable(ControlServer::socketPath()));
        return 3;
    }
    // A service told to crash exits without answering, so here a closed link is the success case.
    // This must come before the "ok" test, because the "closed" answer made by send has ok false
    // and would end in exit code 1.
    if ((*command)["command"] == "crash" && answer->value("closed", false)) {
        std::printf("crashed\n");
        return 0;
    }
    if (!answer->value("ok", false)) {
        std::fprintf(stderr, "%s\n", answer->value("error", "refused").c_str());
        return 1;
    }
    const Json &result = (*answer)["result"];
    // A one-time code gets a readable line, a string is printed without its JSON quotes, and other
    // results are dumped with an indent of two.
    if ((*command)["command"] == "totp" && result.is_object())
        std::printf("%s (valid for %d s)\n", result.value("code", "").c_str(),
                    result.value("secondsLeft", 0));
    else if (result.is_string())
        std::printf("%s\n", result.get<std::string>().c_str());
    else
        std::printf("%s\n", result.dump(2).c_str());
    return 0;
}

} // namespace ctl_client
