// The audit-log window, the service log viewer and the bug report over a scripted service: what
// each page shows while loading, after a failure and with data; sorting by the headers; changing
// the log directory; a traffic load overtaken by a newer one; the custom range; the details; the
// copy confirmation; and the mail hand-off with a recording double and with xdg-email itself.
#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table_view.h"
#include "quelvane_app/screens/audit_logs/action_log_model.h"
#include "quelvane_app/screens/audit_logs/action_logs_screen.h"
#include "quelvane_app/screens/audit_logs/audit_logs_screen.h"
#include "quelvane_app/screens/audit_logs/change_log_path_dialog.h"
#include "quelvane_app/screens/audit_logs/custom_date_range_dialog.h"
#include "quelvane_app/screens/audit_logs/log_details_dialog.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/audit_logs/sort_header.h"
#include "quelvane_app/screens/audit_logs/traffic_logs_screen.h"
#include "quelvane_app/screens/audit_logs/traffic_route_details_dialog.h"
#include "quelvane_app/screens/logs_viewer/logs_dialog.h"
#include "quelvane_app/screens/logs_viewer/report_bug_dialog.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_rotation.h"
#include "tests/audit_logs/recording_mail_composer.h"
#include "tests/shell/linked_service.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Builds one entry as the service sends it. Keys in extra are added last and replace a default of
// the same name. The status stays SUCCESS even for an ERROR level.
Json actionLogJson(const std::string &timestamp, const std::string &action, const std::string &user,
                   const std::string &level = "INFO", const Json &extra = Json::object())
{
    // The tags in the route name are there on purpose: the table, the title and the details have
    // to show them as characters and not as bold text.
    Json route{{"id", 3}, {"name", "<b>Office</b>"}, {"data_source", "eth0"}, {"data_source_filter", ""}};
    Json log{{"timestamp", timestamp}, {"level", level}, {"action", action}, {"route", route},
             {"user", user},           {"status", "SUCCESS"}, {"connection_mode", "access"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        log[it.key()] = it.value();
    return log;
}

// Builds an answer with a single route. The uuid, id and download tell two answers apart. Upload
// is fixed at 512 bytes and the span at 60000 ms, which the page shows as "1m". The times have
// nothing to do with the period a page asks for.
Json trafficJson(const std::string &uuid, std::int64_t id, double down)
{
    Json entry{{"route_uuid", uuid},
               {"route_id", id},
               {"holonode", "203.0.113.9"},
               {"consumption", {{"down_bytes", down}, {"up_bytes", 512}}},
               {"timestamp_start", 1714557600000},
               {"timestamp_end", 1714557660000},
               {"visited", Json::array({Json{{"service", "mail"}, {"count", 2}}})}};
    // The explicit Json::array keeps the single route a list; a list of name and value pairs in
    // braces becomes an object instead.
    return Json{{"trafficLogs",
                 {{"timestamp_start", 0}, {"timestamp_end", 1}, {"route_entries", Json::array({entry})}}}};
}

// Keeps the event loop running for up to 3 seconds until a visible window of the type turns up,
// since dialogs may open after the triggering call has returned. Gives null on timeout, so callers
// check the result. If several are visible, the last one listed is returned.
template <typename T> T *openDialog()
{
    T *found = nullptr;
    const bool appeared = QTest::qWaitFor(
        [&found] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<T *>(widget); dialog && dialog->isVisible())
                    found = dialog;
            }
            return found != nullptr;
        },
        3000);
    return appeared ? found : nullptr;
}

// The variant without waiting, for showing that a dialog did not open: openDialog() would spend
// its full 3 seconds on every such check.
template <typename T> T *visibleDialogOf()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<T *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Picks a QVModal by object name, because different dialogs share that class. It also returns at
// once, so a caller expecting a dialog to appear has to retry.
QVModal *visibleDialog(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QVModal *>(widget); dialog && dialog->isVisible() && dialog->objectName() == name)
            return dialog;
    }
    return nullptr;
}

// Rejecting ends each dialog as a cancel would. The short wait runs the event loop, so that work
// queued by the closing is done before cleanup() takes the service away.
void closeAllDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    QTest::qWait(20);
}
} // namespace

class TestAuditLogsScreens : public QObject {
    Q_OBJECT
private:
    // Exists from init() to cleanup(), so service() may be called only within a case.
    std::unique_ptr<LinkedService> m_link;
    FakeService &service() { return m_link->service; }

private slots:
    void initTestCase()
    {
        initQuietShellForTests();
    }
    // A new service for each case, so scripted answers and recorded requests do not carry over.
    // The directory answer is set here because the action-log page asks for it in several cases.
    void init()
    {
        m_link = std::make_unique<LinkedService>();
        service().onSuccess("get_action_log_file_path", Json{{"actionLogFilePath", "/var/log/quelvane"}});
    }
    // Also runs after a failed check, which leaves a case early. Dialogs go first, while the
    // service they may still be using exists; the mail recorder is dropped last so that the next
    // case does not inherit it.
    void cleanup()
    {
        closeAllDialogs();
        m_link.reset();
        setMailComposer(nullptr);
    }

    void actionLogsShowSortAndCount()
    {
        // The entries arrive in neither time order, with one each at ERROR, WARNING and INFO. The
        // changes of the second cover three shapes: both values, only an old one and only a new
        // one.
        Json logs = Json::array({actionLogJson("2024-05-01T10:00:00Z", "ROUTE_STOPPED", "zed@corp.example", "ERROR"),
                                 actionLogJson("2024-05-03T10:00:00Z", "ROUTE_CONNECTED", "amy", "WARNING",
                                               {{"changes", {{"data_source", {{"old", "eth0"}, {"new", "eth1"}}},
                                                             {"refresh_period", {{"old", "Off"}}},
                                                             {"name", {{"new", "x"}}}}},
                                                {"impacted_features", {"access"}}}),
                                 actionLogJson("2024-05-02T10:00:00Z", "ROUTE_CREATED", "")});
        // The 50 ms delay leaves the page time to be seen loading; an immediate answer could make
        // the two loading checks below depend on timing.
        service().onSuccess("get_action_log", Json{{"actionLogs", logs}}, 50ms);
        TestWindow w;
        auto *page = new ActionLogsScreen(w.screen);
        page->resize(1400, 600);
        page->show();
        QVERIFY(page->isLoading());
        QVERIFY(page->body()->isLoadingShown());
        // Created before the event loop runs again, and the answer is delayed, so the signal
        // cannot slip by unseen.
        QSignalSpy loaded(page, &ActionLogsScreen::loadFinished);
        QVERIFY(loaded.wait(3000));
        QVERIFY(page->body()->isContentShown());
        // The directory comes from a request of its own and may arrive after the entries, hence
        // the retry.
        QTRY_COMPARE(page->logDirectory(), QStringLiteral("/var/log/quelvane"));
        QCOMPARE(page->directoryLabel()->text(), QStringLiteral("/var/log/quelvane"));
        QCOMPARE(page->countsLabel(0)->text(), QStringLiteral("Total: 3"));
        QCOMPARE(page->countsLabel(1)->text(), QStringLiteral("Errors: 1"));
        QCOMPARE(page->countsLabel(2)->text(), QStringLiteral("Warnings: 1"));

        QVTableView *table = page->table();
        QCOMPARE(table->rowCount(), 3);
        // Row 0 is the 3 May entry, second in the answer, so the page sorts newest first without
        // being told to.
        QCOMPARE(table->cellText(0, 0), QStringLiteral("2024-05-03 10:00:00"));
        QCOMPARE(table->cellText(0, 1), QStringLiteral("Connected"));
        QVERIFY(table->cellText(0, 2).contains(QStringLiteral("<b>Office</b>")));
        QCOMPARE(table->cellText(0, 4), QStringLiteral("amy"));
        // data_source, refresh_period and name make three changes. The entry in row 1 has none and
        // shows "-" in that column.
        QVERIFY(table->cellText(0, 7).startsWith(QStringLiteral("3 changes")));
        QCOMPARE(table->cellText(1, 4), QStringLiteral(""));
        QCOMPARE(table->cellText(1, 7), QStringLiteral("-"));
        QCOMPARE(table->cellText(2, 4), QStringLiteral("zed"));
        QCOMPARE(page->sortedByLabel()->text(), QStringLiteral("Sorted by Timestamp \u2193"));

        // Headers sort as the page's rules say.
        QTest::mouseClick(page->header(SortColumn::user), Qt::LeftButton);
        QCOMPARE(table->cellText(0, 4), QStringLiteral(""));
        QCOMPARE(table->cellText(2, 4), QStringLiteral("zed"));
        QVERIFY(page->header(SortColumn::user)->isSorted());
        QVERIFY(page->header(SortColumn::user)->isAscending());
        // The second click on the same header turns the order round, so zed moves from the last
        // row to the first.
        QTest::mouseClick(page->header(SortColumn::user), Qt::LeftButton);
        QCOMPARE(table->cellText(0, 4), QStringLiteral("zed"));
        // Coming from the user column, the timestamp starts with the newest entry; the next click
        // on it gives the oldest first.
        QTest::mouseClick(page->header(SortColumn::timestamp), Qt::LeftButton);
        QCOMPARE(table->cellText(0, 0), QStringLiteral("2024-05-03 10:00:00"));
        QTest::mouseClick(page->header(SortColumn::timestamp), Qt::LeftButton);
        QCOMPARE(table->cellText(0, 0), QStringLiteral("2024-05-01 10:00:00"));
        QTest::mouseClick(page->clearSortButton(), Qt::LeftButton);
        QCOMPARE(table->cellText(0, 0), QStringLiteral("2024-05-03 10:00:00"));
        QVERIFY(!page->sort().ascending);

        // The details of the newest entry, with the service's text shown as it came.
        page->openDetails(0);
        auto *details = openDialog<LogDetailsDialog>();
        QVERIFY(details);
        QCOMPARE(details->title(), QStringLiteral("Log details - <b>Office</b>"));
        QCOMPARE(details->sectionTitles(),
                 (QStringList{"General", "Route Params", "Changes"}));
        QCOMPARE(details->rowValue(QStringLiteral("Action")), QStringLiteral("Connected"));
        QCOMPARE(details->rowValue(QStringLiteral("Status")), QStringLiteral("SUCCESS"));
        // The entry was sent without destination filters, which the dialog writes as an empty list
        // and not as a blank.
        QCOMPARE(details->rowValue(QStringLiteral("Destination Filter")), QStringLiteral("[]"));
        // A change that lacks one side shows null there: refresh_period came with only an old
        // value, name with only a new one.
        QCOMPARE(details->rowValue(QStringLiteral("REFRESH PERIOD")), QStringLiteral("Off -> null"));
        QCOMPARE(details->rowValue(QStringLiteral("NAME")), QStringLiteral("null -> x"));
        // A QLabel left on automatic format would render <b>Office</b> as bold text. Requiring
        // plain text on every label covers those added later too.
        for (QLabel *label : details->findChildren<QLabel *>())
            QVERIFY(label->textFormat() == Qt::PlainText);
        QTest::mouseClick(details->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!details->isVisible());
    }

    // Guards the cost of a long log: the number of widgets must not grow with the rows, and a sort
    // must not rebuild the table piece by piece.
    void longActionLogIsOneModelWithoutWidgetsPerRow()
    {
        Json logs = Json::array();
        for (int i = 0; i < 3000; ++i) {
            // Alternating days make the initial time order differ from the order of the users, so
            // sorting by user really has to move rows.
            const std::string day = i % 2 == 0 ? "2024-05-01" : "2024-05-02";
            logs.push_back(actionLogJson(day + "T10:00:00Z", "ROUTE_EDITED", "u" + std::to_string(i),
                                         "INFO", {{"changes", {{"name", {{"old", "a"}, {"new", "b"}}}}},
                                                  {"impacted_features", {"Name"}}}));
        }
        service().onSuccess("get_action_log", Json{{"actionLogs", logs}});
        TestWindow w;
        auto *page = new ActionLogsScreen(w.screen);
        page->resize(1400, 600);
        page->show();
        QSignalSpy loaded(page, &ActionLogsScreen::loadFinished);
        QVERIFY(loaded.wait(5000));
        QVTableView *table = page->table();
        QCOMPARE(table->rowCount(), 3000);
        // The rows are drawn, not built: the page holds as many widgets with 3,000 rows as with none.
        QVERIFY2(page->findChildren<QWidget *>().size() < 120,
                 qPrintable(QString::number(page->findChildren<QWidget *>().size())));

        // A sort reorders the rows in one reset and keeps the entries as loaded.
        QSignalSpy resets(table->model(), &QAbstractItemModel::modelReset);
        QTest::mouseClick(page->header(SortColumn::user), Qt::LeftButton);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(table->cellText(0, 4), QStringLiteral("u0"));
        QCOMPARE(table->cellText(1, 4), QStringLiteral("u1"));
        // Users are compared as text, so u10 comes before u2.
        QCOMPARE(table->cellText(2, 4), QStringLiteral("u10"));
        QCOMPARE(page->allEntries().size(), std::size_t(3000));
        // Sorting leaves the loaded list as it came: u0 was sent first, although the initial time
        // order put the entries of 2 May ahead of it.
        QCOMPARE(page->allEntries()[0].user, std::string("u0"));

        // Enter on the current row opens its details; so does a click on its details button.
        table->setFocus();
        // Gives the table a current row for Enter to act on. The row is read back afterwards, so
        // the test does not rely on which one the key selects.
        QTest::keyClick(table, Qt::Key_Down);
        const int current = table->currentIndex().row();
        QTest::keyClick(table, Qt::Key_Return);
        auto *details = openDialog<LogDetailsDialog>();
        QVERIFY(details);
        // Checked before the row is used as an index: a table without a current row reports -1.
        QVERIFY(current >= 0);
        QCOMPARE(details->rowValue(QStringLiteral("User")),
                 QString::fromStdString(page->shownEntries()[std::size_t(current)].user));
        details->close();
        QTRY_VERIFY(!details->isVisible());
        // visualRect() works in the coordinates of the viewport, so the click has to go to the
        // viewport and not to the table. Row 2 belongs to u10 after the sort.
        const QRect button = table->visualRect(table->model()->index(2, ActionLogModel::details));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button.center());
        details = openDialog<LogDetailsDialog>();
        QVERIFY(details);
        QCOMPARE(details->rowValue(QStringLiteral("User")), QStringLiteral("u10"));
        details->close();
        // A click elsewhere on the row opens nothing.
        QTest::qWait(50);
        const QRect time = table->visualRect(table->model()->index(2, ActionLogModel::timestamp));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, time.center());
        // Leaves an unwanted dialog time to open before its absence is checked.
        QTest::qWait(100);
        QVERIFY(!visibleDialogOf<LogDetailsDialog>());
    }

    void actionLogsFailureAndEmpty()
    {
        service().onError("get_action_log", "generic", Json{{"error", "unreadable log"}});
        TestWindow w;
        auto *page = new ActionLogsScreen(w.screen);
        QSignalSpy loaded(page, &ActionLogsScreen::loadFinished);
        QVERIFY(loaded.wait(3000));
        QVERIFY(page->body()->isErrorShown());
        QVERIFY(page->body()->errorText().contains(QStringLiteral("unreadable log")));
        // The page was never shown, so isVisible() would be false for any label. isVisibleTo()
        // asks whether the label would be seen if the page were, which makes the check mean
        // something.
        QVERIFY(!page->countsLabel(0)->isVisibleTo(page));

        // The answer is replaced before the retry, so the same page goes from the error to a
        // successful load. A log without entries must then show as empty, not as a failure.
        service().onSuccess("get_action_log", Json{{"actionLogs", Json::array()}});
        QTest::mouseClick(page->body()->retryButton(), Qt::LeftButton);
        QVERIFY(loaded.wait(3000));
        QVERIFY(page->body()->isEmptyShown());
    }

    void changingTheLogDirectory()
    {
        service().onSuccess("get_action_log", Json{{"actionLogs", Json::array()}});
        TestWindow w;
        auto *page = new ActionLogsScreen(w.screen);
        QSignalSpy loaded(page, &ActionLogsScreen::loadFinished);
        QVERIFY(loaded.wait(3000));
        // Waits for the current directory, because the checks below compare new input with it and
        // the dialog is filled from it.
        QTRY_COMPARE(page->logDirectory(), QStringLiteral("/var/log/quelvane"));

        // Unchanged or blank: nothing is sent.
        page->changeDirectory(QStringLiteral("  /var/log/quelvane "));
        page->changeDirectory(QStringLiteral("   "));
        // Gives a request that should not exist time to reach the service; checking at once would
        // pass even if one were on its way.
        QTest::qWait(100);
        QVERIFY(service().requestsFor("set_action_log_file_path").empty());

        // Through the dialog: the trimmed text is saved, told in green, and the log reloads.
        QTest::mouseClick(page->editDirectoryButton(), Qt::LeftButton);
        auto *dialog = openDialog<ChangeLogPathDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->input()->text(), QStringLiteral("/var/log/quelvane"));
        dialog->input()->setText(QStringLiteral("  /srv/audit  "));
        // Counted just before saving, so any later growth must come from the reload that follows a
        // successful change.
        const auto before = service().requestsFor("get_action_log").size();
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(page->logDirectory(), QStringLiteral("/srv/audit"));
        // The service has to receive the text without its surrounding blanks. The empty default
        // makes the comparison fail normally if a request came without data.
        QVERIFY(service().requestsFor("set_action_log_file_path").back().value("data", Json())["actionLogFilePath"] ==
                Json("/srv/audit"));
        QTRY_COMPARE(shownAlertText(&w.window), QStringLiteral("Log path updated to: /srv/audit"));
        QTRY_VERIFY(service().requestsFor("get_action_log").size() > before);

        // A refused directory stays unchanged and is told in red.
        service().onError("set_action_log_file_path", "sdk", Json{{"code", 3001}, {"message", "read-only"}});
        page->changeDirectory(QStringLiteral("/proc/x"));
        QTRY_VERIFY(shownAlertText(&w.window).startsWith(QStringLiteral("Failed to update: ")));
        QCOMPARE(page->logDirectory(), QStringLiteral("/srv/audit"));
        AlertBar *bar = w.window.findChild<AlertBar *>();
        QVERIFY(bar && bar->background() == QVPalette::errorRed);
    }

    void trafficLogsDropOvertakenLoads()
    {
        // The first load (24 hours) answers late; the 7-day load that follows answers first.
        service().onSuccess("get_traffic_logs", trafficJson("day", 1, 100), 300ms);
        TestWindow w;
        auto *page = new TrafficLogsScreen(w.screen);
        QSignalSpy loaded(page, &TrafficLogsScreen::loadFinished);
        // The first request must have reached the service before the answer is replaced. Otherwise
        // both loads could get the "week" answer and no late one would exist.
        QVERIFY(QTest::qWaitFor([this] { return !service().requestsFor("get_traffic_logs").empty(); }, 3000));
        service().onSuccess("get_traffic_logs", trafficJson("week", 2, 2048));
        page->choosePeriod(TimePeriod::last7Days);
        QVERIFY(loaded.wait(3000));
        // Longer than the 300 ms delay, so the late "day" answer arrives while the test is still
        // watching. The count staying at 1 shows that an overtaken load does not even report
        // itself finished.
        QTest::qWait(400);
        QCOMPARE(loaded.count(), 1);
        QVERIFY(page->period() == TimePeriod::last7Days);
        QCOMPARE(page->periodSelector()->currentText(), QStringLiteral("Last 7 Days"));
        QCOMPARE(page->groups().size(), std::size_t(1));
        // Had the late answer been taken, the route would now be "day" while the selector still
        // said seven days.
        QCOMPARE(page->groups()[0].routeUuid, std::string("week"));
        QCOMPARE(page->downloadLabel()->text(), QStringLiteral("Download: 2.00 KB"));
        QCOMPARE(page->uploadLabel()->text(), QStringLiteral("Upload: 512.0 B"));
        QCOMPARE(page->totalRoutesLabel()->text(), QStringLiteral("Total Routes: 1"));
        QCOMPARE(page->table()->cellText(0, 3), QStringLiteral("1m"));
        QVERIFY(page->table()->cellText(0, 7).startsWith(QStringLiteral("1 service")));

        page->openDetails(0);
        auto *details = openDialog<TrafficRouteDetailsDialog>();
        QVERIFY(details);
        QCOMPARE(details->title(), QStringLiteral("Route 2 Details"));
        // Total is download plus upload: 2048 + 512 = 2560 bytes, which is 2.50 KB.
        QCOMPARE(details->rowValue(QStringLiteral("Total")), QStringLiteral("2.50 KB"));
        QCOMPARE(details->visitedLines(), QStringList{QStringLiteral("mail 2 visits")});
    }

    // Choosing the custom period only opens the dialog. Nothing is loaded until Apply, and a
    // cancel has to put the selector back to the period whose data is on the page.
    void customRangeCancelKeepsThePeriodAndApplyLoads()
    {
        service().onSuccess("get_traffic_logs", trafficJson("day", 1, 100));
        TestWindow w;
        auto *page = new TrafficLogsScreen(w.screen);
        QSignalSpy loaded(page, &TrafficLogsScreen::loadFinished);
        QVERIFY(loaded.wait(3000));
        // Moves away from the default period first, so that keeping the previous period can be
        // told from falling back to the default.
        page->choosePeriod(TimePeriod::last30Days);
        QVERIFY(loaded.wait(3000));
        // The number of requests before the dialog opens. It must be the same after the cancel,
        // since nothing new was asked for.
        const auto requests = service().requestsFor("get_traffic_logs").size();

        page->choosePeriod(TimePeriod::custom);
        auto *dialog = openDialog<CustomDateRangeDialog>();
        QVERIFY(dialog);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(service().requestsFor("get_traffic_logs").size(), requests);
        QVERIFY(page->period() == TimePeriod::last30Days);
        QCOMPARE(page->periodSelector()->currentText(), QStringLiteral("Last 30 Days"));

        page->choosePeriod(TimePeriod::custom);
        dialog = openDialog<CustomDateRangeDialog>();
        QVERIFY(dialog);
        // The pickers refuse an inverted range.
        QVERIFY(!dialog->setStart(dialog->end().addSecs(60)));
        QVERIFY(!dialog->setEnd(dialog->start().addSecs(-60)));
        // The order of the setters matters: moving the range into the past works only with the
        // start first, because an end before the current start is refused.
        const QDateTime start(QDate(2024, 5, 1), QTime(8, 0));
        const QDateTime end(QDate(2024, 5, 3), QTime(18, 30));
        QVERIFY(!dialog->setEnd(end)); // before the default start, a week ago
        QVERIFY(dialog->setStart(start));
        QVERIFY(dialog->setEnd(end));
        QCOMPARE(dialog->startRow()->text(), QStringLiteral("May 01, 2024 08:00"));
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        QVERIFY(loaded.wait(3000));
        QVERIFY(page->period() == TimePeriod::custom);
        // The chip shows days only. The times of 08:00 and 18:30 are not lost, as the request
        // checked next carries them to the millisecond.
        QCOMPARE(page->rangeChip()->text(), QStringLiteral("May 01 - May 03, 2024"));
        const Json sent = service().requestsFor("get_traffic_logs").back().value("data", Json());
        QCOMPARE(qint64(sent["timestampStart"].get<std::int64_t>()), start.toMSecsSinceEpoch());
        QCOMPARE(qint64(sent["timestampEnd"].get<std::int64_t>()), end.toMSecsSinceEpoch());
    }

    void auditWindowKeepsBothPages()
    {
        service().onSuccess("get_action_log", Json{{"actionLogs", Json::array()}});
        service().onSuccess("get_traffic_logs", trafficJson("day", 1, 100));
        TestWindow w;
        AuditLogsScreen *window = showAuditLogDialog(w.screen);
        QVERIFY(window->isVisible());
        QCOMPARE(window->shownIndex(), 0);
        QTRY_VERIFY(!window->actionLogs()->isLoading());
        // Sorting by user is a change from the default that would vanish if switching tabs built
        // the page anew. Finding it after going to the other tab and back shows that the page was
        // kept.
        window->actionLogs()->chooseColumn(SortColumn::user);
        QTest::mouseClick(window->tab(1), Qt::LeftButton);
        QCOMPARE(window->shownIndex(), 1);
        QTest::mouseClick(window->tab(0), Qt::LeftButton);
        QVERIFY(window->actionLogs()->sort().column == SortColumn::user);
        // Goes null only when the window is really deleted, not when it is merely hidden.
        QPointer<AuditLogsScreen> guard(window);
        window->close();
        QTRY_VERIFY(!guard);
    }

    void logViewerShowsCopiesAndReloads()
    {
        // The delay makes the loading state visible, and <1> would disappear from the view if the
        // log were read as markup.
        service().onSuccess("get_log", Json{{"content", "line <1>\nline 2\n"}, {"platform", "linux"}}, 30ms);
        TestWindow w;
        QVModal *modal = showLogsDialog(w.screen);
        auto *content = modal->findChild<LogsDialogContent *>();
        QVERIFY(content);
        QVERIFY(content->state() == LogsState::loading);
        QSignalSpy fetched(content, &LogsDialogContent::fetched);
        QVERIFY(fetched.wait(3000));
        QVERIFY(content->state() == LogsState::loaded);
        QCOMPARE(content->logView()->toPlainText(), QStringLiteral("line <1>\nline 2\n"));
        QCOMPARE(content->platform(), QStringLiteral("linux"));

        // Copying puts the log on the clipboard as it came and starts a confirmation, seen in the
        // copied state and the changed tooltip.
        QTest::mouseClick(content->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("line <1>\nline 2\n"));
        QVERIFY(content->isCopied());
        QCOMPARE(content->copyButton()->toolTip(), QStringLiteral("Copied!"));

        QList<QUrl> opened;
        // Catches the link in the test, so no mail program opens; returning true reports it as
        // opened. The function refers to the local list, so it is removed right after the click,
        // before that list can go out of scope.
        setDesktopUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        QTest::mouseClick(content->sendEmailButton(), Qt::LeftButton);
        setDesktopUrlOpener(nullptr);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].scheme(), QStringLiteral("mailto"));
        QVERIFY(opened[0].query(QUrl::FullyDecoded).contains(QStringLiteral("Environment: linux")));

        // Closing the viewer before the confirmation ends leaves nothing behind.
        QPointer<LogsDialogContent> guard(content);
        modal->close();
        QTRY_VERIFY(!guard);

        // A second viewer for the failure. Both pointers are set anew because the first dialog's
        // content no longer exists.
        service().onError("get_log", "generic", Json{{"error", "log unavailable"}});
        modal = showLogsDialog(w.screen);
        content = modal->findChild<LogsDialogContent *>();
        QSignalSpy failed(content, &LogsDialogContent::fetched);
        QVERIFY(failed.wait(3000));
        QVERIFY(content->state() == LogsState::error);
        QVERIFY(content->errorLabel()->text().contains(QStringLiteral("log unavailable")));
        // Error text from the service is treated like the log itself: its characters are shown,
        // not interpreted.
        QVERIFY(content->errorLabel()->textFormat() == Qt::PlainText);
    }

    void bugReportHandsTheMailOver()
    {
        QTemporaryDir data;
        // Set before the log directory is looked up, so the case starts from an empty directory
        // and never meets a real log file.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        auto composer = std::make_shared<RecordingMailComposer>();
        setMailComposer(composer);
        TestWindow w;

        // No log file today: the user is told, nothing is sent.
        QVModal *dialog = showReportBugDialog(w.screen);
        QTest::mouseClick(dialog->findChild<QVButton *>(QStringLiteral("reportBugDialog.sendEmail")), Qt::LeftButton);
        QTRY_COMPARE(shownAlertText(&w.window), QStringLiteral("No log files found"));
        QVERIFY(composer->mails.empty());

        const QString directory = LogRotation::getLogDriectoryLocation();
        QVERIFY(directory.startsWith(data.path()));
        // Nothing has written a log in this new data directory, so the folder has to be made
        // before the file can be opened.
        QDir().mkpath(directory);
        // The report looks for the file of the current day, so the name is built from today's
        // stamp in the same form the client uses.
        const QString today = directory + QStringLiteral("/client_") + LogRotation::dayStamp(QDate::currentDate()) +
                              QStringLiteral(".log");
        QFile file(today);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[I] started\n");
        file.close();

        // The recorder stores a mail before it answers, so the mail can be checked even though its
        // outcome is a refusal.
        composer->outcome = MailOutcome::declined;
        dialog = showReportBugDialog(w.screen);
        QTest::mouseClick(dialog->findChild<QVButton *>(QStringLiteral("reportBugDialog.sendEmail")), Qt::LeftButton);
        QTRY_COMPARE(composer->mails.size(), std::size_t(1));
        QCOMPARE(composer->mails[0].attachments, QStringList{today});
        QCOMPARE(composer->mails[0].subject, QStringLiteral("Log File Report"));
        QTest::qWait(50);
        // A mail program that did not take the mail (the user cancelled) is not "no e-mail app".
        QVERIFY(!visibleDialog(QStringLiteral("noEmailAppDialog")));

        composer->outcome = MailOutcome::noMailProgram;
        // Calls the sharing step directly to see its result. syncAwait() returns once the
        // coroutine has finished, and the optional must hold a value before it is compared.
        auto outcome = syncAwait(shareLogFile(w.screen));
        QVERIFY(outcome && *outcome == MailOutcome::noMailProgram);
        QVModal *noApp = nullptr;
        QTRY_VERIFY((noApp = visibleDialog(QStringLiteral("noEmailAppDialog"))));
        QCOMPARE(noApp->title(), QStringLiteral("No Email App Found"));
        // The directory is deleted at the end of this case, so later cases must not go on pointing
        // to it.
        qunsetenv("XDG_DATA_HOME");
    }

    void xdgEmailIsRunWithAnArgumentList_data()
    {
        QTest::addColumn<QString>("script"); // "" for a program that does not exist
        QTest::addColumn<int>("outcome");
        QTest::newRow("taken") << "exit 0" << int(MailOutcome::handedOver);
        QTest::newRow("no mail tool") << "exit 3" << int(MailOutcome::noMailProgram);
        QTest::newRow("declined") << "exit 4" << int(MailOutcome::declined);
        QTest::newRow("unreadable file") << "exit 5" << int(MailOutcome::failed);
        QTest::newRow("missing program") << "" << int(MailOutcome::noMailProgram);
    }
    void xdgEmailIsRunWithAnArgumentList()
    {
        QFETCH(QString, script);
        QFETCH(int, outcome);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("xdg-email"));
        const QString record = dir.filePath(QStringLiteral("args"));
        // For the missing program the file is simply not created, so the composer gets a path that
        // leads nowhere.
        if (!script.isEmpty()) {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The script writes every argument it receives, each followed by a line "--", and then
            // exits with the row's code. The separator is longer than a line break because the
            // body "a\nb" contains one itself. %1 is the record file and %2 the row's script.
            file.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > '%1'\n%2\n")
                           .arg(record, script)
                           .toUtf8());
            // Closed before it is run: the text has to be written out, and Linux can refuse to
            // execute a file that is still open for writing. The owner's execute permission is
            // needed as well.
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        XdgEmailComposer composer(program);
        MailMessage mail;
        // Backquotes and $HOME would be replaced if a shell read the subject on the way. They have
        // to reach the program as typed.
        mail.subject = QStringLiteral("Log `id` $HOME");
        mail.body = QStringLiteral("a\nb");
        mail.attachments = {dir.filePath(QStringLiteral("client.log"))};
        mail.recipients = {QStringLiteral("support@example.org")};
        const MailOutcome got = syncAwait(composer.compose(mail));
        QCOMPARE(int(got), outcome);
        // Nothing ran, so there is no record to read.
        if (script.isEmpty())
            return;
        QFile written(record);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The separator after the last argument leaves an empty piece, which is skipped. An empty
        // argument would be skipped too, so every part of this mail has to be filled in.
        const QStringList args = QString::fromUtf8(written.readAll()).split(QStringLiteral("\n--\n"), Qt::SkipEmptyParts);
        // Ties the two tests together: the rules test fixes what arguments() returns, and this one
        // shows that the program receives exactly that list.
        QCOMPARE(args, XdgEmailComposer::arguments(mail));
    }
};

QUELVANE_TEST_MAIN(TestAuditLogsScreens)
#include "tst_audit_logs_screens.moc"
