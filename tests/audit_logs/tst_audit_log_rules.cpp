// The rules the audit-log pages and the bug report are shown by: the action log's sort and
// displayed user, timestamps, counts; the traffic log's grouping, byte and duration texts and
// time ranges; the texts of an entry's details; the bug-report mails and the xdg-email call.
#include "quelvane_app/screens/audit_logs/action_log_order.h"
#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_app/screens/audit_logs/log_details_text.h"
#include "quelvane_app/screens/audit_logs/traffic_log_groups.h"
#include "quelvane_app/screens/logs_viewer/bug_report_mail.h"
#include "quelvane_app/utils/mail_composer.h"
#include "quelvane_config/config.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <QUrlQuery>

namespace {
// Sets just the fields that the sort, the displayed user and the counts read; the rest keep their
// defaults. The timestamp stays text, so an offset in it is left for the code under test to
// resolve.
ActionLog entry(const std::string &timestamp, LogAction action, const std::string &route, ConnectionMode mode,
                const std::string &user, ActionLogLevel level = ActionLogLevel::info)
{
    ActionLog log;
    log.timestamp = timestamp;
    log.action = action;
    log.route.name = route;
    log.connectionMode = mode;
    log.user = user;
    log.level = level;
    return log;
}

// The timestamps of the sorted entries, which tell them apart in these tests.
QStringList order(const std::vector<ActionLog> &entries)
{
    // The route name identifies an entry here, because sample() gives each one a distinct name.
    // "Alpha" and "alpha" differ only in case, so comparing these lists also reveals how upper and
    // lower case are ordered.
    QStringList out;
    for (const ActionLog &log : entries)
        out << QString::fromStdString(log.route.name);
    return out;
}

// Three entries whose order changes with the key. The third time carries an offset: 12:00+02:00 is
// 10:00 UTC on 2 May, which puts it between the other two. Newest first is therefore Alpha, alpha,
// beta. One user is an e-mail address, one a plain name and one empty.
std::vector<ActionLog> sample()
{
    return {
        entry("2024-05-01T10:00:00Z", LogAction::routeStopped, "beta", ConnectionMode::services, "zed@x.io"),
        entry("2024-05-03T10:00:00Z", LogAction::routeConnected, "Alpha", ConnectionMode::access, "amy"),
        entry("2024-05-02T12:00:00+02:00", LogAction::routeCreated, "alpha", ConnectionMode::access, ""),
    };
}

RouteEntry routeEntry(const std::string &uuid, std::int64_t id, std::int64_t start, std::int64_t end, double down,
                      double up, std::vector<VisitedService> visited = {})
{
    RouteEntry e;
    e.routeUuid = uuid;
    e.routeId = id;
    e.holonode = "203.0.113." + std::to_string(id);
    e.timestampStart = start;
    e.timestampEnd = end;
    // Download comes first, then upload. The u1 entries in the grouping test keep the two a factor
    // of ten apart, so swapped values would show in the sums.
    e.consumption = {down, up};
    e.visited = std::move(visited);
    return e;
}
} // namespace

class TestAuditLogRules : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the cases. With the C locale as default, expected texts such as "512.5 B"
    // do not depend on the decimal sign of the machine's own locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Each row lists taps that are replayed on a fresh sort. The numbers are cast to SortColumn: 0
    // timestamp, 1 action, 2 route, 3 mode, 4 user. Tapping the column already sorted by flips the
    // direction, and tapping another one starts ascending, except the timestamp, which starts
    // newest first.
    void sortingFollowsTheTappedHeaders_data()
    {
        QTest::addColumn<QList<int>>("taps"); // SortColumn values; -1 clears
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("ascending");
        // No tap at all: a default ActionLogSort already means timestamp descending, which is also
        // the state that clear() must bring back.
        QTest::newRow("opens newest first") << QList<int>{} << QStringList{"Alpha", "alpha", "beta"} << false;
        QTest::newRow("timestamp once: oldest first")
            << QList<int>{0} << QStringList{"beta", "alpha", "Alpha"} << true;
        // The comparison is case-sensitive: 'A' (65) comes before 'a' (97), and 'a' before 'b'
        // (98).
        QTest::newRow("route ascending by character codes")
            << QList<int>{2} << QStringList{"Alpha", "alpha", "beta"} << true;
        QTest::newRow("user A to Z, the empty user first")
            << QList<int>{4} << QStringList{"alpha", "Alpha", "beta"} << true;
        QTest::newRow("user again: Z to A") << QList<int>{4, 4} << QStringList{"beta", "Alpha", "alpha"} << false;
        // Coming from the user column the timestamp starts descending. In the "timestamp once" row
        // it is already the sorted column, so the same tap flips it to ascending.
        QTest::newRow("timestamp after user: newest first")
            << QList<int>{4, 0} << QStringList{"Alpha", "alpha", "beta"} << false;
        QTest::newRow("action by label") << QList<int>{1} << QStringList{"Alpha", "alpha", "beta"} << true;
        // Alpha and alpha tie on Access and are expected in the order sample() lists them, so
        // entries with equal keys must not change places here.
        QTest::newRow("mode: Access before Services")
            << QList<int>{3} << QStringList{"Alpha", "alpha", "beta"} << true;
        QTest::newRow("clear restores newest first")
            << QList<int>{4, -1} << QStringList{"Alpha", "alpha", "beta"} << false;
    }
    void sortingFollowsTheTappedHeaders()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, expected);
        QFETCH(bool, ascending);
        ActionLogSort sort;
        for (int tap : taps) {
            // -1 names no column, so it is mapped to clear() before the cast can turn it into a
            // SortColumn.
            if (tap < 0)
                sort.clear();
            else
                sort.choose(static_cast<SortColumn>(tap));
        }
        QCOMPARE(sort.ascending, ascending);
        QCOMPARE(order(sortedActionLogs(sample(), sort)), expected);
    }

    // The local part ends at the first @, so "a@b@c" gives "a" and not "a@b". A name without an @
    // is shown whole, and an empty user gets no placeholder.
    void displayedUserAndTimestamps_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("shown");
        QTest::newRow("e-mail shows its local part") << "ann.lee@corp.example"
                                                      << "ann.lee";
        QTest::newRow("first @ counts") << "a@b@c"
                                        << "a";
        QTest::newRow("plain name") << "operator"
                                    << "operator";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void displayedUserAndTimestamps()
    {
        QFETCH(QString, user);
        QFETCH(QString, shown);
        ActionLog log;
        log.user = user.toStdString();
        QCOMPARE(displayedUser(log), shown);

        // Times are shown in UTC: 12:30:05+02:00 becomes 10:30:05. A fraction of a second is
        // dropped, a time without an offset is read as UTC, and text that is no timestamp comes
        // back unchanged instead of as an empty cell.
        QCOMPARE(formatLogTimestamp("2024-05-02T12:30:05+02:00"), QStringLiteral("2024-05-02 10:30:05"));
        QCOMPARE(formatLogTimestamp("2024-05-02T12:30:05.250Z"), QStringLiteral("2024-05-02 12:30:05"));
        QCOMPARE(formatLogTimestamp("2024-05-02T12:30:05"), QStringLiteral("2024-05-02 12:30:05"));
        QCOMPARE(formatLogTimestamp("yesterday"), QStringLiteral("yesterday"));
    }

    void countsCountLevelsNotStatuses()
    {
        std::vector<ActionLog> logs = sample();
        // The first entry gets an error level together with a success status and still has to
        // count as an error, which shows that the level alone decides. The third stays at info and
        // adds only to the total.
        logs[0].level = ActionLogLevel::error;
        logs[0].status = LogStatus::success;
        logs[1].level = ActionLogLevel::warning;
        const ActionLogCounts counts = countActionLogs(logs);
        QCOMPARE(counts.total, 3);
        QCOMPARE(counts.errors, 1);
        QCOMPARE(counts.warnings, 1);
    }

    // Entries belong together by routeUuid, not by routeId: u1 appears under ids 7 and 9 and must
    // still become one group. The entries are listed neither by start nor by end, so the group's
    // span has to be a real minimum and maximum.
    void groupingSumsOneConnection()
    {
        TrafficLog log;
        log.routeEntries = {
            routeEntry("u1", 7, 5000, 6000, 100, 10, {{"mail", 2}}),
            routeEntry("u2", 8, 1000, 9000, 1, 1),
            routeEntry("u1", 9, 4000, 7000, 200, 20, {{"wiki", 1}, {"mail", 3}}),
            routeEntry("u2", 8, 500, 9500, 1, 1),
            routeEntry("u1", 9, 2000, 6500, 300, 30),
        };
        const auto groups = groupRouteEntries(log);
        QCOMPARE(groups.size(), std::size_t(2));
        // The latest end first.
        QCOMPARE(groups[0].routeUuid, std::string("u2"));
        // u2 runs from min(1000, 500) to max(9000, 9500). Its end of 9500 lies after u1's 7000,
        // which puts it first although u1 is listed first in the log.
        QCOMPARE(groups[0].start, std::int64_t(500));
        QCOMPARE(groups[0].end, std::int64_t(9500));
        const GroupedRouteEntry &u1 = groups[1];
        // The id and holonode expected for the group are those of the u1 entry listed first, even
        // though another entry starts earlier and another ends later.
        QCOMPARE(u1.routeId, std::int64_t(7));
        QCOMPARE(u1.holonode, std::string("203.0.113.7"));
        // Start is the smallest of 5000, 4000 and 2000, end the largest of 6000, 7000 and 6500.
        // Download adds up to 100 + 200 + 300 = 600 and upload to 10 + 20 + 30 = 60.
        QCOMPARE(u1.start, std::int64_t(2000));
        QCOMPARE(u1.end, std::int64_t(7000));
        QCOMPARE(u1.download, 600.0);
        QCOMPARE(u1.upload, 60.0);
        // Visits are added up per service across the group: mail is 2 + 3 = 5, wiki is 1. The
        // third u1 entry visited nothing and must not add an item.
        QCOMPARE(u1.visitedServices.size(), std::size_t(2));
        QCOMPARE(u1.visitedServices[0].first, std::string("mail"));
        QCOMPARE(u1.visitedServices[0].second, std::int64_t(5));
        QCOMPARE(u1.visitedServices[1].first, std::string("wiki"));
        QCOMPARE(u1.visitedServices[1].second, std::int64_t(1));
        // The totals run over both groups: 600 + 1 + 1 = 602 down and 60 + 1 + 1 = 62 up.
        const TrafficTotals totals = trafficTotals(log);
        QCOMPARE(totals.download, 602.0);
        QCOMPARE(totals.upload, 62.0);
        QVERIFY(groupRouteEntries(TrafficLog()).empty());
    }

    // Units step by 1024. Below that the text has one decimal and "B", from 1024 on it has two.
    // 1572864 is 1.5 * 1024 * 1024, and 2147483648 is 2 * 1024^3. The 1023 and 1024 rows pin both
    // sides of the first step.
    void bytesAndDurations_data()
    {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.0 B";
        QTest::newRow("512") << 512.0 << "512.0 B";
        QTest::newRow("fraction kept") << 512.5 << "512.5 B";
        QTest::newRow("1023") << 1023.0 << "1023.0 B";
        QTest::newRow("1024") << 1024.0 << "1.00 KB";
        QTest::newRow("1.5 MB") << 1572864.0 << "1.50 MB";
        QTest::newRow("2 GB") << 2147483648.0 << "2.00 GB";
    }
    void bytesAndDurations()
    {
        QFETCH(double, bytes);
        QFETCH(QString, text);
        QCOMPARE(formatBytes(bytes), text);
        // Durations are in milliseconds and are cut, not rounded: 59999 is still 59s. From a
        // minute on the seconds disappear, and from an hour on the minutes stay even when zero.
        // 7500000 is 2 * 3600000 + 5 * 60000, so "2h 5m".
        QCOMPARE(formatDuration(59999), QStringLiteral("59s"));
        QCOMPARE(formatDuration(60000), QStringLiteral("1m"));
        QCOMPARE(formatDuration(3600000), QStringLiteral("1h 0m"));
        QCOMPARE(formatDuration(7500000), QStringLiteral("2h 5m"));
        QCOMPARE(action_log_texts::servicesCount(1), QStringLiteral("1 service"));
        QCOMPARE(action_log_texts::servicesCount(5), QStringLiteral("5 services"));
    }

    // The period numbers are cast to TimePeriod. A preset ends at now and reaches back by the
    // given seconds; custom without dates falls back to the length of a day but keeps its own
    // label.
    void timeRanges_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("1 hour") << 0 << qint64(3600) << "Last 1 Hour";
        QTest::newRow("6 hours") << 1 << qint64(21600) << "Last 6 Hours";
        QTest::newRow("12 hours") << 2 << qint64(43200) << "Last 12 Hours";
        QTest::newRow("24 hours") << 3 << qint64(86400) << "Last 24 Hours";
        QTest::newRow("7 days") << 4 << qint64(604800) << "Last 7 Days";
        QTest::newRow("30 days") << 5 << qint64(2592000) << "Last 30 Days";
        QTest::newRow("custom without range: 24 hours") << 6 << qint64(86400) << "Custom Range";
    }
    void timeRanges()
    {
        QFETCH(int, period);
        QFETCH(qint64, seconds);
        QFETCH(QString, label);
        // A fixed moment handed in as now makes the result independent of the clock. Its 123 ms
        // must survive in endMs, so the range may not be rounded to seconds.
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1714557600123);
        const auto chosen = static_cast<TimePeriod>(period);
        const TimeRange range = timeRangeOf(chosen, now, std::nullopt, std::nullopt);
        QCOMPARE(qint64(range.endMs), now.toMSecsSinceEpoch());
        QCOMPARE(qint64(range.endMs - range.startMs), seconds * 1000);
        QCOMPARE(timePeriodLabel(chosen), label);
        // With both dates given, custom uses them as they are: the range ends a day before now,
        // not at now.
        const QDateTime start = now.addDays(-3);
        const TimeRange custom = timeRangeOf(TimePeriod::custom, now, start, now.addDays(-1));
        QCOMPARE(qint64(custom.startMs), start.toMSecsSinceEpoch());
        QCOMPARE(qint64(custom.endMs), now.addDays(-1).toMSecsSinceEpoch());
    }

    void detailTexts()
    {
        using namespace log_details_text;
        RouteSnapshot route;
        route.id = "42";
        // Without a name the id stands in for it. Once a name is set it wins, although the id is
        // still there.
        QCOMPARE(routeName(route), QStringLiteral("Route #42"));
        route.name = "Office";
        QCOMPARE(routeName(route), QStringLiteral("Office"));
        QCOMPARE(actionName(LogAction::routeConnected), QStringLiteral("Connected"));
        QCOMPARE(actionName(LogAction::routeReconnecting), QStringLiteral("Reconnecting"));

        QuelvanePlatformDestinationConstraints filter;
        // A text standing alone is written bare (443), while texts inside a list keep their quotes
        // (["tcp"]). Parts that were not set appear as null, so even an empty filter yields a full
        // block.
        filter.protocols = Json::array({"tcp"});
        filter.ports = Json("443");
        QCOMPARE(destinationFilters({filter, {}}),
                 QStringLiteral("[{protocols: [\"tcp\"], addresses: null, ports: 443}, "
                                "{protocols: null, addresses: null, ports: null}]"));
        QCOMPARE(destinationFilters({}), QStringLiteral("[]"));

        QuelvaneRoute running;
        running.id = 5;
        running.pu1 = "198.51.100.1";
        const QStringList lines = routeLines(running);
        QVERIFY(lines.contains(QStringLiteral("id: 5")));
        QVERIFY(lines.contains(QStringLiteral("pu1: 198.51.100.1")));
        // Route lines show a list by its size, not its contents: a line with '[' has to end in "
        // items]".
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1Char('[')) || line.endsWith(QStringLiteral(" items]")), qPrintable(line));

        QCOMPARE(settingTitle("data_source_filter"), QStringLiteral("DATA SOURCE FILTER"));
        // A missing side of a change reads "null", a text loses its JSON quotes, and other values
        // are written as JSON.
        QCOMPARE(changeValue(std::nullopt), QStringLiteral("null"));
        QCOMPARE(changeValue(Json("eth0")), QStringLiteral("eth0"));
        QCOMPARE(changeValue(Json(3)), QStringLiteral("3"));
    }

    void bugReportMails()
    {
        const QString body = bug_report_mail::viewerBody(QStringLiteral("linux"), QStringLiteral("1.2.3"));
        QVERIFY(body.startsWith(QStringLiteral("List all steps to reproduce the bugs:")));
        QVERIFY(body.endsWith(QStringLiteral("(Paste the log here)")));
        QVERIFY(body.contains(QStringLiteral("Environment: linux\nQuelvane Ornet version: 1.2.3")));
        const QUrl link = bug_report_mail::viewerLink(QStringLiteral("linux"), QStringLiteral("1.2.3"));
        QCOMPARE(link.scheme(), QStringLiteral("mailto"));
        QCOMPARE(link.path(), QString::fromStdString(Config::SUPPORT_EMAIL()));
        // The link carries line breaks and parentheses in encoded form. Decoding the query and
        // comparing it with the body proves that the whole text survives the round trip.
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Report bug from Ornet"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);

        const MailMessage mail =
            bug_report_mail::withLogFiles(QStringLiteral("1.2.3"), {QStringLiteral("/tmp/client_01_05_2024.log")});
        QCOMPARE(mail.subject, QStringLiteral("Log File Report"));
        QCOMPARE(mail.recipients, QStringList{QString::fromStdString(Config::SUPPORT_EMAIL())});
        QVERIFY(mail.body.startsWith(QStringLiteral("We have already attached log files for you.")));
        QVERIFY(mail.body.contains(QStringLiteral("1. Open Quelvane Ornet and login\n 2. ...\n 3. ...")));
        QVERIFY(mail.body.endsWith(QStringLiteral("Quelvane Ornet version: 1.2.3")));
        QCOMPARE(mail.attachments, QStringList{QStringLiteral("/tmp/client_01_05_2024.log")});
    }

    void xdgEmailArgumentsAndExitCodes()
    {
        // The subject and body hold characters a shell would act on, and one path has a space.
        // They have to come out unchanged as single list items, with an --attach of its own for
        // each file.
        MailMessage mail;
        mail.subject = QStringLiteral("S; rm -rf ~");
        mail.body = QStringLiteral("line 1\n$(whoami)");
        mail.attachments = {QStringLiteral("/a b.log"), QStringLiteral("/c.log")};
        mail.recipients = {QStringLiteral("support@example.org"), QStringLiteral("--utf8")};
        // Each part is one argument, as typed; a recipient that reads as an option is left out.
        QCOMPARE(XdgEmailComposer::arguments(mail),
                 (QStringList{"--subject", "S; rm -rf ~", "--body", "line 1\n$(whoami)", "--attach", "/a b.log",
                              "--attach", "/c.log", "support@example.org"}));
        // Codes 3 and 4 need outcomes of their own because the bug report shows its "No Email App
        // Found" dialog for a missing mail program but not for a declined mail. The other non-zero
        // codes tried here count as failed.
        QVERIFY(XdgEmailComposer::outcomeOfExitCode(0) == MailOutcome::handedOver);
        QVERIFY(XdgEmailComposer::outcomeOfExitCode(3) == MailOutcome::noMailProgram);
        QVERIFY(XdgEmailComposer::outcomeOfExitCode(4) == MailOutcome::declined);
        QVERIFY(XdgEmailComposer::outcomeOfExitCode(2) == MailOutcome::failed);
        QVERIFY(XdgEmailComposer::outcomeOfExitCode(5) == MailOutcome::failed);
    }
};

QUELVANE_TEST_MAIN(TestAuditLogRules)
#include "tst_audit_log_rules.moc"
