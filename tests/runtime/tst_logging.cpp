/*
 * Checks the logger at its outlets: the lines it hands to its sinks, the redaction of secrets, the
 * filter that holds repeated warnings and errors back, and the daily log file. Tests that log go
 * through the shared logger() and read the result from a Capture sink or from the file in a
 * temporary folder, while the filter is driven directly with made-up times. Each _data function
 * fills the rows for the test of the same name. The logger outlives the single test, so a sink or
 * daily file that a test adds has to be taken off again before that test ends.
 */
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_redaction.h"
#include "quelvane_runtime/log_repeat_filter.h"
#include "quelvane_runtime/log_rotation.h"
#include "tests/support/test_main.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Captures every line the logger writes while it lives.
struct Capture {
    std::vector<std::string> lines;
    // The same lines as in lines, index by index, but without colour codes, so that messages() can
    // cut them by position.
    std::vector<std::string> plain;
    int id;
    Capture()
    {
        // The sink keeps a pointer to this object, so a Capture has to stay where it was
        // constructed and must not be copied or moved.
        id = logger().addSink([this](const std::string &line, const std::string &withoutColours) {
            lines.push_back(line);
            plain.push_back(withoutColours);
        });
    }
    ~Capture() { logger().removeSink(id); }
    // The messages of the lines, without the label and the blanks after it (no time shown).
    std::vector<std::string> messages() const
    {
        // Without the time a line reads "[D]  hello": the first double blank is at 3, so the cut
        // is at 5 and leaves "hello". Blanks inside the message do no harm, since the first pair
        // is the one after the label. With the time on there is just one blank after the label, so
        // callers need timestamps off.
        std::vector<std::string> result;
        for (const auto &line : plain)
            result.push_back(line.substr(line.find("  ") + 2));
        return result;
    }
};

QString todaysFile(const QTemporaryDir &dir)
{
    // The date is taken anew at each call, so writing and reading have to fall on the same day.
    return dir.filePath("client_" + LogRotation::dayStamp(QDate::currentDate()) + ".log");
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives an empty list, the same as an empty file, so callers
    // compare the content or look at the last line.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Everything in it is well-formed UTF-8.
    const QString text = QString::fromUtf8(bytes);
    // Decoding turns a malformed byte into U+FFFD, which encodes back to other bytes; comparing
    // both ends therefore finds any broken sequence.
    if (text.toUtf8() != bytes)
        return {QStringLiteral("<not UTF-8>")};
    QStringList lines = text.split('\n');
    // Each line ends in a line break, so "a\nb\n" splits into "a", "b" and an empty last part,
    // which is no line. split() returns at least one part here, so last() is valid even for an
    // empty file.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// "[E] TIME: 2025-03-07T10:00:00.000 message" -> "[E] message"
QString withoutTime(QString line)
{
    // The blank after the time belongs to the match, otherwise two blanks would stay behind the
    // label.
    static const QRegularExpression time(
        QStringLiteral("TIME: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
    // The time inside a repeat count: "(repeated 2 more times since 2025-03-07T10:00:00.000)" ends
    // up as "(repeated 2 more times since T)".
    static const QRegularExpression since(
        QStringLiteral("since \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}"));
    return line.replace(time, QString()).replace(since, QStringLiteral("since T"));
}

} // namespace

class LoggingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function and each of its data rows.
    // cleanup also runs when a check has failed and returned early, so a row that turned
    // timestamps on can't change the line format for the next one.
    void init() { logger().setStandardOutputEnabled(false); }
    void cleanup() { setTimestampEnabled(false); }

    void lineFormat_data();
    void lineFormat();
    void structuredMessagesAreIndentedJson();
    void secretsNeverReachTheLog_data();
    void secretsNeverReachTheLog();
    void linesAreEscapedText_data();
    void linesAreEscapedText();
    void repeatedWarningsAndErrors_data();
    void repeatedWarningsAndErrors();
    void todaysFilesOnly();
    void dailyFileIsWrittenAndOldOnesPruned();
    void dailyFileHoldsRepeatsBackAndStopsAtItsCap();
};

void LoggingTest::lineFormat_data()
{
    // Levels travel as int and are cast back in lineFormat, which spares LogLevel a meta-type
    // registration.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("timestamps");
    QTest::addColumn<QString>("pattern");
    const QString time = QStringLiteral("TIME: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}");
    // Without the time two blanks follow the label; with it there is one blank on either side of
    // the time. The colour codes enclose the label alone, and debug lines have none.
    QTest::newRow("debug plain") << int(LogLevel::debug) << false << QStringLiteral("^\\[D\\]  hello$");
    QTest::newRow("info coloured") << int(LogLevel::info) << false
                                   << QStringLiteral("^\x1b\\[38;5;12m\\[I\\]\x1b\\[0m  hello$");
    QTest::newRow("warning coloured")
        << int(LogLevel::warning) << false << QStringLiteral("^\x1b\\[38;5;208m\\[W\\]\x1b\\[0m  hello$");
    // + binds tighter than <<, so the three pieces are joined into one pattern before they reach
    // the row.
    QTest::newRow("error with time") << int(LogLevel::error) << true
                                     << QStringLiteral("^\x1b\\[38;5;196m\\[E\\]\x1b\\[0m ") + time +
                                            " hello$";
    QTest::newRow("debug with time") << int(LogLevel::debug) << true
                                     << QStringLiteral("^\\[D\\] ") + time + " hello$";
}

void LoggingTest::lineFormat()
{
    QFETCH(int, level);
    QFETCH(bool, timestamps);
    QFETCH(QString, pattern);
    setTimestampEnabled(timestamps);
    Capture capture;
    logger().log(static_cast<LogLevel>(level), "hello");
    // One call makes exactly one line; the check also guards the index below.
    QCOMPARE(capture.lines.size(), std::size_t(1));
    const QString line = QString::fromStdString(capture.lines[0]);
    QVERIFY2(QRegularExpression(pattern).match(line).hasMatch(), qPrintable(line));
}

void LoggingTest::structuredMessagesAreIndentedJson()
{
    Capture capture;
    // ordered_json keeps b before a, as inserted; a sorted object would put a first. The dump is
    // cut at its line breaks and each line gets its own label, so the second line has the two
    // blanks after the label plus two of indentation.
    logger().debugJson(nlohmann::ordered_json{{"b", 1}, {"a", {1, 2}}});
    QCOMPARE(capture.lines.front(), std::string("[D]  {"));
    QCOMPARE(capture.lines[1], std::string("[D]    \"b\": 1,"));
}

void LoggingTest::secretsNeverReachTheLog_data()
{
    QTest::addColumn<QString>("text");
    // Handed to the three redacting functions. The one row that sets it has its secret under the
    // plain key "value".
    QTest::addColumn<bool>("signInAnswer");
    QTest::addColumn<QStringList>("secrets"); // none: nothing to redact, the text stays as it is
    QTest::addColumn<QString>("expected");    // the redacted text, where the row pins it
    // Secrets in addresses are caught in any line the logger writes, not only in link traffic.
    QTest::addColumn<bool>("inAddresses");
    QTest::newRow("password sign-in") << R"({"email":"a@b.c","password":"hunter2"})" << false
                                      << QStringList{"hunter2"} << QString() << false;
    QTest::newRow("one-time code") << R"({"mfaId":"m","mfaType":"totp","mfaResponse":"123456"})" << false
                                   << QStringList{"123456"} << QString() << false;
    QTest::newRow("nested token") << R"({"x":{"token":"qvu_secret"}})" << false << QStringList{"qvu_secret"}
                                  << QString() << false;
    QTest::newRow("password digests")
        << R"({"username":"u","oldPasswordHash":"aa11","newPasswordHash":"bb22"})" << false
        << QStringList{"aa11", "bb22"} << QString() << false;
    QTest::newRow("sign-in answer") << R"({"data":{"value":"qvu_tok","mfaId":null}})" << true
                                    << QStringList{"qvu_tok"} << QString() << false;
    // inAddresses stays false although there is an address: the same secret also stands under
    // ssoSessionId, outside any address, and a plain log line is expected to be redacted in its
    // addresses only.
    QTest::newRow("address in a JSON string")
        << R"({"ssoSessionId":"s-3f2a9c","redirectUri":"https://sso.example/authorize?session=s-3f2a9c&lang=en"})"
        << false << QStringList{"s-3f2a9c"}
        << R"({"ssoSessionId":"<redacted>","redirectUri":"https://sso.example/authorize?session=<redacted>&lang=en"})"
        << false;
    // All the JSON ways into the log are compared with this one string, so input and expected text
    // have to be compact JSON with the keys in the same order.
    QTest::newRow("address in a nested object")
        << R"({"data":{"links":[{"href":"https://idp.example/cb?code=ab12cd&state=x9y8"}]}})" << false
        << QStringList{"ab12cd", "x9y8"}
        << R"({"data":{"links":[{"href":"https://idp.example/cb?code=<redacted>&state=<redacted>"}]}})"
        << true;
    QTest::newRow("address in a text line")
        << "Opening https://sso.example/authorize?session=3f2a9c in the browser" << false
        << QStringList{"3f2a9c"} << "Opening https://sso.example/authorize?session=<redacted> in the browser"
        << true;
    // Parameter names match in any case, and the values between the secret ones, such as %2Fhome,
    // keep their encoding.
    QTest::newRow("several parameters, any case")
        << "https://x.example/a?lang=en&Token=t0k3n&MFA=424242&next=%2Fhome" << false
        << QStringList{"t0k3n", "424242"}
        << "https://x.example/a?lang=en&Token=<redacted>&MFA=<redacted>&next=%2Fhome" << true;
    QTest::newRow("fragment") << R"(["https://app.example/cb#state=s7at3&code=c0d3"])" << false
                              << QStringList{"s7at3", "c0d3"}
                              << R"(["https://app.example/cb#state=<redacted>&code=<redacted>"])" << true;
    // The value runs up to the next &, so the encoded end %3D%3D has to go as well, not just the
    // listed part.
    QTest::newRow("encoded value") << "https://sso.example/authorize?session=ab%2Bcd%3D%3D&x=1" << false
                                   << QStringList{"ab%2Bcd"}
                                   << "https://sso.example/authorize?session=<redacted>&x=1" << true;
    // Here the inner address has its separators encoded: %3D stands before the value and %26 ends
    // it, and both have to survive around the placeholder.
    QTest::newRow("address encoded inside an address")
        << "https://login.example/?next=https%3A%2F%2Fapp.example%2Fcb%3Fcode%3Dc0d3%26lang%3Den" << false
        << QStringList{"c0d3"}
        << "https://login.example/?next=https%3A%2F%2Fapp.example%2Fcb%3Fcode%3D<redacted>%26lang%3Den"
        << true;
    QTest::newRow("non-secret parameters left alone")
        << R"({"url":"https://x.example/a?lang=en&page=2#top"})" << false << QStringList()
        << R"({"url":"https://x.example/a?lang=en&page=2#top"})" << true;
    // Names count as a whole: postcode and barcode end in "code", sessions and tokenizer begin
    // with a secret name, and none of them may be touched.
    QTest::newRow("names that merely hold a secret word left alone")
        << "https://maps.example/find?postcode=SW1A&barcode=123&sessions=4&tokenizer=x&mfa_type=totp" << false
        << QStringList()
        << "https://maps.example/find?postcode=SW1A&barcode=123&sessions=4&tokenizer=x&mfa_type=totp" << true;
}

void LoggingTest::secretsNeverReachTheLog()
{
    QFETCH(QString, text);
    QFETCH(bool, signInAnswer);
    QFETCH(QStringList, secrets);
    QFETCH(QString, expected);
    QFETCH(bool, inAddresses);
    const std::string input = text.toStdString();
    std::vector<std::string> written; // what each way into the log makes of the text
    // With exceptions switched off, text that is no JSON comes back as a discarded value instead
    // of throwing. Such rows skip the three JSON ways and are checked through the logger only.
    const auto json = nlohmann::ordered_json::parse(input, nullptr, false);
    if (!json.is_discarded()) {
        written.push_back(redactSecretsInText(input, signInAnswer));
        written.push_back(redactedDump(json, 1 << 20, signInAnswer).text);
        written.push_back(redactSecrets(json, signInAnswer).dump());
    }
    // A row has to be JSON or set inAddresses; with neither, written stays empty and the loop
    // below checks nothing.
    if (inAddresses) {
        Capture capture;
        logger().info(input);
        written.push_back(capture.messages().at(0));
    }
    for (const auto &line : written) {
        const QString shown = QString::fromStdString(line);
        for (const QString &secret : secrets)
            QVERIFY2(!shown.contains(secret), qPrintable(shown));
        // The placeholder has to be there too, so a field that was merely dropped doesn't pass.
        if (!secrets.isEmpty())
            QVERIFY(shown.contains(kRedacted));
        if (!expected.isEmpty())
            QCOMPARE(shown, expected);
    }
}

void LoggingTest::linesAreEscapedText_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("well-formed UTF-8 and tab kept")
        << QByteArray("Z\xC3\xBCrich\t\xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x9A\x80")
        << QStringList{QString::fromUtf8("Z\xC3\xBCrich\t\xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x9A\x80")};
    // The literal is in two pieces because a hex escape takes in every hex digit that follows: in
    // one piece, \xFFb would be read as a single number.
    QTest::newRow("stray bytes") << QByteArray("a\xFF"
                                               "b\x80")
                                 << QStringList{"a\\xFFb\\x80"};
    // \xC3 opens a two-byte sequence whose second byte never comes, so it is escaped on its own.
    QTest::newRow("cut sequence at the end") << QByteArray("caf\xC3") << QStringList{"caf\\xC3"};
    // Both are longer spellings of "/", which UTF-8 allows in its one-byte form only; each byte is
    // escaped by itself.
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF\xE0\x80\xAF")
                                   << QStringList{"\\xC0\\xAF\\xE0\\x80\\xAF"};
    // The bytes would decode to U+D800 and U+110000, neither of which may occur in UTF-8. The |
    // between them shows that the text after a bad sequence is read normally again.
    QTest::newRow("surrogate and past the last code point")
        << QByteArray("\xED\xA0\x80|\xF4\x90\x80\x80") << QStringList{"\\xED\\xA0\\x80|\\xF4\\x90\\x80\\x80"};
    // The length is given because the message holds a zero byte, at which a constructor without it
    // would stop. Counted out, it is 12 bytes with the z at the end.
    QTest::newRow("control characters")
        << QByteArray("a\rb\x1B[31mc\x7F\x00z", 12) << QStringList{"a\\x0Db\\x1B[31mc\\x7F\\x00z"};
    QTest::newRow("C1 control and line separator")
        << QByteArray("x\xC2\x85y\xE2\x80\xA8z") << QStringList{"x\\u0085y\\u2028z"};
    QTest::newRow("a line break makes lines, each labelled")
        << QByteArray("one\ntwo\xFF") << QStringList{"one", "two\\xFF"};
}

void LoggingTest::linesAreEscapedText()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, lines);
    Capture capture;
    // Passed with its size, so that the zero byte in the control character row reaches the logger
    // and doesn't end the message.
    logger().debug(std::string_view(message.constData(), static_cast<std::size_t>(message.size())));
    QStringList shown;
    for (const auto &line : capture.messages())
        shown << QString::fromStdString(line);
    QCOMPARE(shown, lines);
    // The coloured form has to be well-formed UTF-8 as well: it must come through decoding and
    // encoding unchanged.
    for (const auto &line : capture.lines)
        QCOMPARE(QString::fromUtf8(line.data(), qsizetype(line.size())).toStdString(), line);
}

void LoggingTest::repeatedWarningsAndErrors_data()
{
    // Steps: "<second> <D|W|E> <message>", or "<second> flush". Written: "<D|W|E> <message>";
    // the time of a line at second s is "t<s>".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("written");
    QStringList everyFiveSeconds;
    // Fourteen steps, 0 to 65. The first is written in full, those at 5 to 55 are the 11 in the
    // count, and the ones at 60 and 65 get no line of their own.
    for (int second = 0; second <= 65; second += 5)
        everyFiveSeconds << QString::number(second) + " E Failed to CreateFile, lastError = 2";
    QTest::newRow("once, then a count once a minute")
        << everyFiveSeconds
        << QStringList{"E Failed to CreateFile, lastError = 2",
                       "E Failed to CreateFile, lastError = 2 (repeated 11 more times since t0)"};
    // The repeats at 5 and 10 make the 2. They come out before "other", so the log stays in order
    // of time.
    QTest::newRow("a different line writes the count first")
        << QStringList{"0 E down", "5 E down", "10 E down", "12 W other"}
        << QStringList{"E down", "E down (repeated 2 more times since t0)", "W other"};
    // No count is expected for the repeat at 5: the debug lines don't bring it out within the
    // minute, and the steps end without a flush.
    QTest::newRow("debug lines pass and keep the run")
        << QStringList{"0 E down", "1 D tick", "5 E down", "6 D tick"}
        << QStringList{"E down", "D tick", "D tick"};
    // Info lines end a run but are not held back themselves, so the same one twice is written
    // twice.
    QTest::newRow("an info line writes the count first")
        << QStringList{"0 E down", "5 E down", "7 I Client closed", "8 I Client closed"}
        << QStringList{"E down", "E down (repeated 1 more time since t0)", "I Client closed",
                       "I Client closed"};
    // "boot failed" first comes while nothing is held, and from then on both lines are known, so
    // neither brings out the count of the other. The debug line at 60 does, as the minute is over,
    // and the counts come in the order in which the lines first appeared.
    QTest::newRow("a cycle of two failures")
        << QStringList{"0 E open failed",  "0 E boot failed",  "5 E open failed", "5 E boot failed",
                       "10 E open failed", "10 E boot failed", "60 D tick"}
        << QStringList{"E open failed", "E boot failed", "E open failed (repeated 2 more times since t0)",
                       "E boot failed (repeated 2 more times since t0)", "D tick"};
    // The third step repeats the first, not the second, and is held; without a flush its count
    // stays unwritten.
    QTest::newRow("the level is part of the line")
        << QStringList{"0 W x", "1 E x", "2 W x"} << QStringList{"W x", "E x"};
    // At 70 the minute is over with nothing held, so the line starts a new run and the later count
    // says since t70, not t0.
    QTest::newRow("back after a quiet minute: written in full")
        << QStringList{"0 E down", "70 E down", "75 E down", "200 D tick"}
        << QStringList{"E down", "E down", "E down (repeated 1 more time since t70)", "D tick"};
    QTest::newRow("held counts at the end of a file")
        << QStringList{"0 E down", "5 E down", "6 flush"}
        << QStringList{"E down", "E down (repeated 1 more time since t0)"};
}

void LoggingTest::repeatedWarningsAndErrors()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, written);
    // A new filter for each row, so no run carries over from the one before.
    LogRepeatFilter filter;
    // Only the distance from this point matters. The steps bring their own time, so a minute of
    // repeats needs no waiting.
    const LogRepeatFilter::Clock::time_point start;
    QStringList out;
    auto note = [&out](const std::vector<LogEvent> &events) {
        for (const auto &event : events) {
            const char *level = event.level == LogLevel::error     ? "E"
                                : event.level == LogLevel::warning ? "W"
                                : event.level == LogLevel::info    ? "I"
                                                                   : "D";
            out << QString(level) + ' ' + QString::fromStdString(event.message);
        }
    };
    for (const QString &step : steps) {
        // The message may hold blanks itself: it is split here with the rest and joined again from
        // the third part on.
        const QStringList parts = step.split(' ');
        const int second = parts[0].toInt();
        const std::string time = "t" + std::to_string(second);
        if (parts[1] == "flush") {
            note(filter.flush(time));
            continue;
        }
        const LogLevel level = parts[1] == "E"   ? LogLevel::error
                               : parts[1] == "W" ? LogLevel::warning
                               : parts[1] == "I" ? LogLevel::info
                                                 : LogLevel::debug;
        const LogEvent event{level, parts.mid(2).join(' ').toStdString(), time};
        // One event in can mean none, one or several out: a repeat gives none, while a new line
        // may come with the counts held until then.
        note(filter.pass(event, start + std::chrono::seconds(second)));
    }
    QCOMPARE(out, written);
}

void LoggingTest::todaysFilesOnly()
{
    QTemporaryDir dir;
    // One file of the day asked for, one of the day before and one that is no log; opening them
    // for writing is enough to create them.
    for (const char *name : {"client_07_03_2025.log", "client_06_03_2025.log", "notes.txt"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder with the day in its name must not be listed either.
    QDir(dir.path()).mkdir("sub_07_03_2025");
    const auto files = LogRotation::logFilesOfDay(dir.path(), QDate(2025, 3, 7));
    QCOMPARE(files, QStringList{dir.filePath("client_07_03_2025.log")});

    QTemporaryDir empty;
    QVERIFY(LogRotation::logFilesOfDay(empty.path(), QDate(2025, 3, 7)).isEmpty());
}

void LoggingTest::dailyFileIsWrittenAndOldOnesPruned()
{
    QTemporaryDir dir;
    const QDate today = QDate::currentDate();
    // The number of days passed to install is 7, so the file from eight days back has to go and
    // the one from two days back to stay. Both are created just now, so their age can only come
    // from their names.
    const QString old = dir.filePath("client_" + LogRotation::dayStamp(today.addDays(-8)) + ".log");
    const QString recent = dir.filePath("client_" + LogRotation::dayStamp(today.addDays(-2)) + ".log");
    for (const auto &path : {old, recent}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    DailyLogFile::install(dir.path(), 7);
    logger().error("written to the daily file");
    // Taken off before dir deletes its folder, so that later tests don't log into it.
    DailyLogFile::uninstall();

    QFile todays(dir.filePath("client_" + LogRotation::dayStamp(today) + ".log"));
    QVERIFY(todays.open(QIODevice::ReadOnly));
    // No colour codes in files, and always the time, though standard output goes without it.
    const QString line = QString::fromUtf8(todays.readAll());
    // The pattern spans the whole content from ^ to $, so this also proves that the file holds
    // just this one line.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\[E\\] TIME: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}"
                                          " written to the daily file\n$"))
            .match(line)
            .hasMatch(),
        qPrintable(line));
    // Only the owner may read it: it holds e-mail and route addresses.
    QCOMPARE(todays.permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(recent));
}

void LoggingTest::dailyFileHoldsRepeatsBackAndStopsAtItsCap()
{
    QTemporaryDir dir;
    const qint64 cap = 4096;
    DailyLogFile::install(dir.path(), 7, cap);
    Capture capture;
    // The file gets the first error at once and the other two only as a count, which the warning
    // below brings out.
    for (int i = 0; i < 3; ++i)
        logger().error("Failed to CreateFile, result = -1, lastError = 2");
    logger().warning("the service answers again");
    logger().debug(std::string("garbage from an import: \xFF\xFE"));
    QStringList start;
    // Read while the daily file is still installed, so each line has to have reached the disk by
    // the time its logging call returned.
    for (const QString &line : fileLines(todaysFile(dir)))
        start << withoutTime(line);
    QCOMPARE(
        start,
        (QStringList{"[E] Failed to CreateFile, result = -1, lastError = 2",
                     "[E] Failed to CreateFile, result = -1, lastError = 2 (repeated 2 more times since T)",
                     "[W] the service answers again", "[D] garbage from an import: \\xFF\\xFE"}));

    // A line comes to about 137 bytes: 34 for label and time, 2 for the number and its blank, 100
    // of filler and the line break. Sixty of them are about twice the cap.
    const std::string filler(100, 'x');
    for (int i = 0; i < 60; ++i)
        logger().debug(std::to_string(i) + ' ' + filler);
    logger().info("after the cap");
    DailyLogFile::uninstall();

    QFile file(todaysFile(dir));
    QVERIFY(file.size() <= cap);
    // The lower bound shows that the file was used nearly up to its cap and not given up early.
    QVERIFY(file.size() > cap - 512);
    const QStringList lines = fileLines(todaysFile(dir));
    QVERIFY2(lines.last().startsWith("[W] TIME: "), qPrintable(lines.last()));
    QVERIFY2(lines.last().endsWith("The log file of the day has reached its size limit of 4096 bytes; later "
                                   "lines of the day go to standard output only"),
             qPrintable(lines.last()));
    QVERIFY(!lines.join('\n').contains("after the cap"));
    // Standard output and every other sink still get everything.
    QCOMPARE(capture.messages().back(), std::string("after the cap"));
    // Three errors, the warning, the garbage line, 60 fillers and the info line make 66. The
    // errors arrive uncounted here and the size notice not at all: holding back and capping
    // concern the file alone.
    QCOMPARE(capture.messages().size(), std::size_t(3 + 1 + 1 + 60 + 1));

    // Started again the same day: a full file stays as it is.
    DailyLogFile::install(dir.path(), 7, cap);
    logger().error("one more");
    DailyLogFile::uninstall();
    // Neither the new error nor a second size notice may be added.
    QCOMPARE(fileLines(todaysFile(dir)), lines);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QUELVANE_TEST_GUILESS_MAIN(LoggingTest)
#include "tst_logging.moc"
