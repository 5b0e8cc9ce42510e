// The audit-log window, the service log viewer and the bug report against the real stand-in
// service, reached from the user menu: after Invisible Access connected and disconnected, the
// action log lists what happened (with details) and sorts by each column, the traffic log shows
// the route with its bytes for the last day, the viewer shows the service's log, and the bug
// report hands today's log file to a recording mail program (or says there is none).
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/frame/qv_user_menu.h"
#include "quelvane_app/components/frame/user_menu_entry.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_table_view.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/audit_logs/action_logs_screen.h"
#include "quelvane_app/screens/audit_logs/audit_logs_screen.h"
#include "quelvane_app/screens/audit_logs/log_details_dialog.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/audit_logs/sort_header.h"
#include "quelvane_app/screens/audit_logs/traffic_logs_screen.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/logs_viewer/logs_dialog.h"
#include "quelvane_runtime/log_rotation.h"
#include "tests/audit_logs/recording_mail_composer.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Looks once and does not wait, so a caller whose window appears later wraps the call in QTRY. An
// empty name matches any object name. Hidden windows are skipped because a closed one can stay in
// the top-level list until it is deleted.
template <typename T> T *shown(const QString &name = {})
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *found = qobject_cast<T *>(widget);
        if (found && found->isVisible() && (name.isEmpty() || found->objectName() == name))
            return found;
    }
    return nullptr;
}

// Goes through real clicks on the menu, so each window is opened by the same path a user takes.
void choose(MainAppOnDesktop *window, QVTopbarItem item)
{
    QVUserMenu *menu = window->mainApp()->topbar()->openUserMenu();
    QTest::mouseClick(menu->entry(item), Qt::LeftButton);
}

// The first column's texts, top to bottom, of the rows the table shows.
QStringList column(QVTableView *table, int column)
{
    // Reads the cells as displayed, so the results compare with formatted texts. Here column 0
    // holds the times and column 4 the users.
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->cellText(row, column);
    return texts;
}
} // namespace

class TestAuditLogsEndToEnd : public QObject {
    Q_OBJECT
private:
    // Holds the data directory for the whole run. It is a member so that the directory outlives
    // every case and is removed along with the test object.
    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        // Today's client log lands in a private data directory, as the client writes it.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        // The environment variable has to be set before this point: the log directory is looked up
        // under it, and a later change would leave the daily log in the user's real data
        // directory.
        prepareEndToEndRun(endToEndTimings());
        DailyLogFile::install(LogRotation::getLogDriectoryLocation());
    }
    // Runs even when the case stopped at a failed check. The case uninstalls the log itself near
    // its end, so uninstalling may happen twice.
    void cleanupTestCase()
    {
        DailyLogFile::uninstall();
        setMailComposer(nullptr);
    }

    // One long case because every step feeds the next: the connection creates the log entries and
    // traffic that the windows then show, and the client's own logging creates the file that the
    // bug report attaches.
    void logsOfAConnectedAndDisconnectedRoute()
    {
        EndToEnd e;
        QVERIFY(e.startSim());
        e.openWindow();
        e.window->resize(1200, 760);
        QVERIFY(signInWithPassword(e, QStringLiteral("alice@quelvane.example"), kWait));
        InvisibleAccessPage *page = nullptr;
        // The page comes into being only after the sign-in, so it is searched for again until it
        // exists. The assignment inside the condition keeps the pointer found by the last try.
        QVERIFY(QTest::qWaitFor([&] { return (page = e.window->findChild<InvisibleAccessPage *>()) != nullptr; }, kWait));
        QTest::qWait(300);
        auto &access = InvisibleAccessProvider::instance();
        QTest::mouseClick(page->panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(access.status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        // Copied while the route is active. The traffic check further down needs the id after the
        // disconnect to find this route's group.
        const std::int64_t routeId = GlobalProvider::instance().getPrivacyRoute()->id;
        QTest::qWait(1200);
        // The same button disconnects once the route is active.
        QTest::mouseClick(page->panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(access.status() == UserRouteStatus::ROUTE_INACTIVE, kWait);

        // The action log, from the user menu.
        choose(e.window, QVTopbarItem::auditLogs);
        AuditLogsScreen *audit = shown<AuditLogsScreen>();
        QVERIFY(audit);
        ActionLogsScreen *actions = audit->actionLogs();
        QTRY_VERIFY_WITH_TIMEOUT(!actions->isLoading(), kWait);
        QVERIFY2(!actions->errorText(), qPrintable(actions->errorText().value_or(QString())));
        // Only the presence of both labels is checked, since the service may log other actions
        // between connecting and stopping.
        QStringList labels;
        for (const ActionLog &entry : actions->shownEntries())
            labels << QString::fromStdString(displayLabel(entry.action));
        QVERIFY2(labels.contains(QStringLiteral("Connected")) && labels.contains(QStringLiteral("Stopped")),
                 qPrintable(labels.join(',')));
        QVTableView *table = actions->table();
        QCOMPARE(table->rowCount(), static_cast<int>(actions->shownEntries().size()));
        QVERIFY(column(table, 4).contains(QStringLiteral("alice")));

        // Every sortable column sorts one way and then the other, by the page's rules.
        for (SortColumn sortColumn : {SortColumn::timestamp, SortColumn::action, SortColumn::route,
                                      SortColumn::mode, SortColumn::user}) {
            // The expected order comes from the page's own entries and sort state, put through the
            // same sortedActionLogs the rules test covers. What is proved here is that a header
            // click changes that state and that the table follows it. The timestamp is the sorted
            // column at the start, so its two taps end at newest first again.
            for (int tap = 0; tap < 2; ++tap) {
                QTest::mouseClick(actions->header(sortColumn), Qt::LeftButton);
                const std::vector<ActionLog> expected = sortedActionLogs(actions->allEntries(), actions->sort());
                QStringList expectedTimes;
                // Compared as shown, to the second: entries from the same second look alike, so
                // their order among themselves is not checked.
                for (const ActionLog &entry : expected)
                    expectedTimes << formatLogTimestamp(entry.timestamp);
                QCOMPARE(column(table, 0), expectedTimes);
                QVERIFY(actions->sort().column == sortColumn);
            }
        }
        // Back to newest first. Without this the rows would still be sorted by user, and the first
        // connected entry found below need not be the newest.
        actions->clearSort();

        // The details of the newest connection.
        int connected = -1;
        // Stops at the first match. The index counts shown rows, which is what openDetails()
        // expects.
        for (std::size_t i = 0; i < actions->shownEntries().size() && connected < 0; ++i) {
            if (actions->shownEntries()[i].action == LogAction::routeConnected)
                connected = static_cast<int>(i);
        }
        QVERIFY(connected >= 0);
        actions->openDetails(connected);
        LogDetailsDialog *details = nullptr;
        QTRY_VERIFY((details = shown<LogDetailsDialog>()) != nullptr);
        QCOMPARE(details->rowValue(QStringLiteral("Action")), QStringLiteral("Connected"));
        // The details give the whole address, whereas the table's user column shortens it to
        // "alice".
        QCOMPARE(details->rowValue(QStringLiteral("User")), QStringLiteral("alice@quelvane.example"));
        QVERIFY(details->sectionTitles().contains(QStringLiteral("Route Params")));
        details->close();

        // The traffic of the last day holds the route with its bytes.
        QTest::mouseClick(audit->tab(1), Qt::LeftButton);
        TrafficLogsScreen *traffic = audit->trafficLogs();
        QTRY_VERIFY_WITH_TIMEOUT(!traffic->isLoading(), kWait);
        QVERIFY(traffic->period() == TimePeriod::last24Hours);
        const auto &groups = traffic->groups();
        const auto route = std::find_if(groups.begin(), groups.end(),
                                        [routeId](const GroupedRouteEntry &g) { return g.routeId == routeId; });
        QVERIFY(route != groups.end());
        QVERIFY(route->download > 0);
        // Table rows follow the order of groups(), so the distance from the beginning is the row
        // number.
        const int row = static_cast<int>(route - groups.begin());
        QCOMPARE(traffic->table()->cellText(row, 0), QString::number(routeId));
        // Every unit formatBytes is tested with ends in B, so this holds however much the route
        // transferred.
        QVERIFY(traffic->table()->cellText(row, 4).endsWith(QStringLiteral("B")));
        QVERIFY(traffic->downloadLabel()->text().startsWith(QStringLiteral("Download: ")));
        // QPointer turns null when the window is destroyed, which proves that closing deletes it
        // and does not merely hide it. The deletion may need the event loop, hence the retry.
        QPointer<AuditLogsScreen> auditGuard(audit);
        audit->close();
        QTRY_VERIFY(!auditGuard);

        // The service's own log.
        choose(e.window, QVTopbarItem::showLogs);
        // Several dialogs share the class QVModal, so this one is picked by its object name.
        QVModal *viewer = shown<QVModal>(QStringLiteral("logsModal"));
        QVERIFY(viewer);
        auto *content = viewer->findChild<LogsDialogContent *>();
        QTRY_VERIFY_WITH_TIMEOUT(content->state() == LogsState::loaded, kWait);
        QVERIFY(!content->logText().isEmpty());
        QCOMPARE(content->logView()->toPlainText(), content->logText());
        viewer->close();

        // The bug report hands today's log file to the mail program.
        auto composer = std::make_shared<RecordingMailComposer>();
        setMailComposer(composer);
        choose(e.window, QVTopbarItem::reportBug);
        QVModal *report = shown<QVModal>(QStringLiteral("reportBugDialog"));
        QVERIFY(report);
        QTest::mouseClick(report->findChild<QVButton *>(QStringLiteral("reportBugDialog.sendEmail")), Qt::LeftButton);
        QTRY_COMPARE(composer->mails.size(), std::size_t(1));
        // Refers into the recorder's list, so it is valid only as long as no further mail is
        // added. The last check confirms that none is.
        const MailMessage &mail = composer->mails[0];
        QCOMPARE(mail.subject, QStringLiteral("Log File Report"));
        QVERIFY(mail.body.startsWith(QStringLiteral("We have already attached log files for you.")));
        QCOMPARE(mail.attachments.size(), 1);
        QVERIFY(mail.attachments[0].endsWith(QStringLiteral("client_") + LogRotation::dayStamp(QDate::currentDate()) +
                                             QStringLiteral(".log")));
        QFile attached(mail.attachments[0]);
        QVERIFY(attached.open(QIODevice::ReadOnly));
        QVERIFY(!attached.readAll().isEmpty());

        // Without a log file of today the user is told so.
        DailyLogFile::uninstall();
        QVERIFY(QFile::remove(mail.attachments[0]));
        choose(e.window, QVTopbarItem::reportBug);
        report = shown<QVModal>(QStringLiteral("reportBugDialog"));
        QVERIFY(report);
        QTest::mouseClick(report->findChild<QVButton *>(QStringLiteral("reportBugDialog.sendEmail")), Qt::LeftButton);
        QTRY_COMPARE(shownAlertText(e.window), QStringLiteral("No log files found"));
        // The count is still one, so the alert replaced the hand-over and did not merely accompany
        // it.
        QCOMPARE(composer->mails.size(), std::size_t(1));
    }
};

QUELVANE_TEST_MAIN(TestAuditLogsEndToEnd)
#include "tst_audit_logs_end_to_end.moc"
