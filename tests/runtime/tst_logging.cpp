#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_redaction.h"
#include "quelvane_runtime/log_rotation.h"

namespace {

// Captures every line the logger writes while it lives.
struct Capture {
    std::vector<std::string> lines;
    int id;
    Capture() { id = logger().addSink([this](const std::string &line, const std::string &) { lines.push_back(line); }); }
    ~Capture() { logger().removeSink(id); }
};

}  // namespace

class LoggingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { logger().setStandardOutputEnabled(false); }
    void cleanup() { setTimestampEnabled(false); }

    void lineFormat_data();
    void lineFormat();
    void structuredMessagesAreIndentedJson();
    void secretsNeverReachTheLog_data();
    void secretsNeverReachTheLog();
    void todaysFilesOnly();
    void dailyFileIsWrittenAndOldOnesPruned();
};

void LoggingTest::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("timestamps");
    QTest::addColumn<QString>("pattern");
    const QString time = QStringLiteral("TIME: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}");
    QTest::newRow("debug plain") << int(LogLevel::debug) << false << QStringLiteral("^\\[D\\]  hello$");
    QTest::newRow("info coloured") << int(LogLevel::info) << false
                                   << QStringLiteral("^\x1b\\[38;5;12m\\[I\\]\x1b\\[0m  hello$");
    QTest::newRow("warning coloured") << int(LogLevel::warning) << false
                                      << QStringLiteral("^\x1b\\[38;5;208m\\[W\\]\x1b\\[0m  hello$");
    QTest::newRow("error with time") << int(LogLevel::error) << true
                                     << QStringLiteral("^\x1b\\[38;5;196m\\[E\\]\x1b\\[0m ") + time + " hello$";
    QTest::newRow("debug with time") << int(LogLevel::debug) << true << QStringLiteral("^\\[D\\] ") + time + " hello$";
}

void LoggingTest::lineFormat()
{
    QFETCH(int, level);
    QFETCH(bool, timestamps);
    QFETCH(QString, pattern);
    setTimestampEnabled(timestamps);
    Capture capture;
    logger().log(static_cast<LogLevel>(level), "hello");
    QCOMPARE(capture.lines.size(), std::size_t(1));
    const QString line = QString::fromStdString(capture.lines[0]);
    QVERIFY2(QRegularExpression(pattern).match(line).hasMatch(), qPrintable(line));
}

void LoggingTest::structuredMessagesAreIndentedJson()
{
    Capture capture;
    logger().debugJson(nlohmann::ordered_json{{"b", 1}, {"a", {1, 2}}});
    QCOMPARE(capture.lines.front(), std::string("[D]  {"));
    QCOMPARE(capture.lines[1], std::string("[D]    \"b\": 1,"));
}

void LoggingTest::secretsNeverReachTheLog_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("signInAnswer");
    QTest::addColumn<QString>("secret");
    QTest::newRow("password sign-in") << R"({"email":"a@b.c","password":"hunter2"})" << false << "hunter2";
    QTest::newRow("one-time code") << R"({"mfaId":"m","mfaType":"totp","mfaResponse":"123456"})" << false << "123456";
    QTest::newRow("nested token") << R"({"x":{"token":"qvu_secret"}})" << false << "qvu_secret";
    QTest::newRow("password digests") << R"({"username":"u","oldPasswordHash":"aa11","newPasswordHash":"bb22"})"
                                      << false << "bb22";
    QTest::newRow("sign-in answer") << R"({"data":{"value":"qvu_tok","mfaId":null}})" << true << "qvu_tok";
}

void LoggingTest::secretsNeverReachTheLog()
{
    QFETCH(QString, json);
    QFETCH(bool, signInAnswer);
    QFETCH(QString, secret);
    const auto redacted = QString::fromStdString(redactSecretsInText(json.toStdString(), signInAnswer));
    QVERIFY2(!redacted.contains(secret), qPrintable(redacted));
    QVERIFY(redacted.contains(kRedacted));
}

void LoggingTest::todaysFilesOnly()
{
    QTemporaryDir dir;
    for (const char *name : {"client_07_03_2025.log", "client_06_03_2025.log", "notes.txt"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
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
    const QString old = dir.filePath("client_" + LogRotation::dayStamp(today.addDays(-8)) + ".log");
    const QString recent = dir.filePath("client_" + LogRotation::dayStamp(today.addDays(-2)) + ".log");
    for (const auto &path : {old, recent}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    DailyLogFile::install(dir.path(), 7);
    logger().error("written to the daily file");
    DailyLogFile::uninstall();

    QFile todays(dir.filePath("client_" + LogRotation::dayStamp(today) + ".log"));
    QVERIFY(todays.open(QIODevice::ReadOnly));
    // No colour codes in files, and always the time, though standard output goes without it.
    const QString line = QString::fromUtf8(todays.readAll());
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

QTEST_GUILESS_MAIN(LoggingTest)
#include "tst_logging.moc"
