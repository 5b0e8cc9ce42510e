// What the two route tables' holders (the platform's routes, the services' rows) do alike,
// each case run for both against a scripted service: a start is linked to its row even when the
// screen that asked is gone, a failed start ends the waiting and leaves the row idle, a selection
// is started one row after the other, and turning auto retry off takes the kill switch with it.
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "tests/providers/route_table_holder_fixture.h"
#include "tests/providers/route_table_test_records.h"
#include "tests/shell/holder_states.h"
#include "tests/sim/json_compare.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <algorithm>
#include <functional>

using namespace std::chrono_literals;

namespace {

enum class Feature { platform, services };

// One table as these cases drive it: by row keys written as text, through the kit's interface.
struct Table {
    // A reference, so copies of a Table drive the same process-wide holder, and a const Table can
    // still change it.
    RouteTableHolder &holder;
    // The row the cases start, and the usable rows of the table load() makes (an offline service
    // is not usable).
    std::string row;
    std::vector<std::string> usableRows;
    // Empty for the platform, whose two loaded rows are both usable.
    std::optional<std::string> unusableRow;
    std::string startProcedure;
    // Requests to this procedure are what rowStores() collects.
    std::string storeProcedure;
    // Where a store request carries the row's record.
    std::string storedRecord;
    std::string autoRetryProcedure;
    ApplicationMode mode;
    // Makes the holder show its rows, all idle.
    std::function<void(FakeService &)> load;
};

// Both results are filled by position, so the values must stay in the order in which Table
// declares its members.
Table tableOf(Feature feature)
{
    if (feature == Feature::platform) {
        return {AnonymizationPlatformProvider::instance(),
                "1",
                {"1", "2"},
                std::nullopt,
                "do_set_user_route_from_config",
                "do_set_platform_route_constraint",
                "platformrouteConstraint",
                "set_auto_retry_params",
                ApplicationMode::anonymisationPlatform,
                [](FakeService &service) {
                    // The answer is scripted before the fetch that asks for it. The record ids 1
                    // and 2 become the row keys "1" and "2" listed above.
                    service.onSuccess("get_platform_route_constraint",
                                      platformTable({platformRecord(1, "a"), platformRecord(2, "b")}));
                    // Waits for the fetch to end, so the rows are there as soon as load() returns.
                    syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
                }};
    }
    // This load() scripts nothing itself, so an answer that a case has scripted before calling it
    // stays in place.
    return {AnonymizationServiceProvider::instance(),
            "svc-a",
            {"svc-a", "svc-b"},
            "svc-c",
            "do_route_start",
            "do_set_ap_service_route_constraint",
            "apServiceRouteConstraint",
            "set_ap_service_auto_retry_params",
            ApplicationMode::anonymisationServices,
            [](FakeService &) { syncAwait(AnonymizationServiceProvider::instance().fetchData(true)); }};
}

// What the client sent to store rows of the table (a command without a record, as the services'
// "forget them all" of a reset, is none).
std::vector<Json> rowStores(const FakeService &service, const Table &t)
{
    std::vector<Json> stores;
    for (const Json &request : service.requestsFor(t.storeProcedure)) {
        // The key is checked before it is indexed, because a const Json cannot add a missing one.
        // A record sent as null counts as no record too.
        if (request["data"].contains(t.storedRecord) && !request["data"][t.storedRecord].is_null())
            stores.push_back(request["data"]);
    }
    return stores;
}

} // namespace

// QTest keeps the values of a data column by their meta type, so Feature has to be declared as
// one, outside the unnamed namespace and before the first addColumn<Feature>().
Q_DECLARE_METATYPE(Feature)

class RouteTableHoldersTest : public QObject, private RouteTableHolderFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this once, and init() and cleanup() around each data row, so the platform and
    // the services run of a case each get their own start() and finish().
    void initTestCase() { prepareRun(); }
    void init() { start(); }
    void cleanup() { finish(); }

    void aStartIsLinkedToItsRowEvenWhenTheScreenIsGone_data()
    {
        QTest::addColumn<Feature>("feature");
        QTest::newRow("platform") << Feature::platform;
        QTest::newRow("services") << Feature::services;
    }
    void aStartIsLinkedToItsRowEvenWhenTheScreenIsGone()
    {
        QFETCH(Feature, feature);
        const Table t = tableOf(feature);
        // The services' row first gets stored settings that differ from what a start sends: a
        // refresh period of 1h against Off, and start on boot true against false. The checks below
        // can then tell the two sets apart.
        if (feature == Feature::services) {
            Json stored = serviceRecord("svc-a");
            stored["refreshPeriod"] = "1h";
            stored["startOnBoot"] = true;
            m_service->onSuccess("get_ap_service_route_constraint", serviceTable({{"svc-a", stored}}));
            syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        }
        t.load(*m_service);
        // The 80 ms delay keeps the answer outstanding while the case sees the row waiting and
        // deletes the screen. With an immediate answer the start could be over before that.
        m_service->on(t.startProcedure, FakeService::Answer{Json{{"routeId", 41}}, {}, 80ms});
        // A child of the real screen that can be deleted alone; its destructor takes it off the
        // parent, so the window does not delete it a second time.
        auto *screen = new QWidget(m_window->screen);
        // The start is kept and not awaited yet, since the screen has to go while it is still
        // running.
        auto start = t.holder.pressRow(screen, t.row);
        // Turns the event loop until the row is waiting, which shows that the start is under way
        // before its screen is deleted.
        QTRY_VERIFY(t.holder.isRowWaiting(t.row));
        QVERIFY(t.holder.isAnyWaitingToConnect());
        delete screen;
        syncAwait(std::move(start));

        QCOMPARE(t.holder.rowRouteId(t.row), std::optional<std::int64_t>(41));
        QVERIFY(GlobalProvider::instance().routeTable().find(41));
        QVERIFY(GlobalProvider::instance().applicationMode() == t.mode);
        // The store request may go out after the start itself has ended, so it is waited for. A
        // failure returns here, which keeps front() and back() below from being called on an empty
        // vector.
        QTRY_VERIFY(!rowStores(*m_service, t).empty());
        const auto stores = rowStores(*m_service, t);
        if (feature == Feature::platform) {
            QVERIFY(GlobalProvider::instance().platformRouteStarted());
            // The platform's first store must already carry the link: the route id from the
            // answer, 41, with the status PENDING_START.
            const Json linked = stores.front();
            QCOMPARE(linked[t.storedRecord]["Route"]["id"], Json(41));
            QCOMPARE(linked[t.storedRecord]["Route"]["status"], Json("PENDING_START"));
        } else {
            const Json sent = m_service->requestsFor(t.startProcedure).front()["data"];
            QCOMPARE(sent["mode"], Json("tunnel"));
            QCOMPARE(sent["serviceConstraints"]["quelvaneServices"]["_id"], Json("svc-a"));
            // Off and not the stored 1h: the start request does not take over the settings stored
            // with the row.
            QCOMPARE(sent["serviceConstraints"]["refreshPeriod"], Json("Off"));
            QCOMPARE(sent["serviceConstraints"]["startOnBoot"], Json(false));
            // This case changes neither setting, so both are expected to go out switched on.
            const Json settings = m_service->requestsFor("do_set_connection_settings").front()["data"];
            QCOMPARE(settings["autoReconnect"], Json(true));
            QCOMPARE(settings["killSwitch"], Json(true));
            // The last store is checked, as it is the one that decides what stays stored for the
            // row: route 41 together with the old 1h.
            const Json last = stores.back();
            QCOMPARE(last["key"], Json("svc-a"));
            QCOMPARE(last[t.storedRecord]["Route"]["id"], Json(41));
            // The row's own settings stay stored with it.
            QCOMPARE(last[t.storedRecord]["refreshPeriod"], Json("1h"));
        }
        // Nothing answers with a status: the waiting ends by itself.
        QTRY_VERIFY(!t.holder.isRowWaiting(t.row));
    }

    // Three kinds of failure for two features make six rows. Only the service error shows its own
    // message and takes the row out of the selection; the other two show the general text and
    // leave it selected.
    void aFailedStartLeavesTheRowIdle_data()
    {
        QTest::addColumn<Feature>("feature");
        QTest::addColumn<QString>("errorClass"); // "" for an answer with route id -1
        QTest::addColumn<QString>("alert");
        QTest::addColumn<bool>("staysSelected");
        for (const Feature feature : {Feature::platform, Feature::services}) {
            const char *name = feature == Feature::platform ? "platform" : "services";
            // The expected alert is "Error: " followed by the message that the case below scripts
            // for the same feature, so the two texts must be changed together.
            const QString refused = feature == Feature::platform
                                        ? QStringLiteral("Error: no nodes for hop pr")
                                        : QStringLiteral("Error: Service Webmail is offline");
            // addRow() formats the name, giving for example "services, route id -1". The plain
            // literals are stored as QString, which is the type their columns are declared with.
            QTest::addRow("%s, route id -1", name) << feature << ""
                                                   << "Unknown error, please try again." << true;
            QTest::addRow("%s, service error", name) << feature << "sdk" << refused << false;
            QTest::addRow("%s, platform error", name) << feature << "platform"
                                                      << "Unknown error, please try again." << true;
        }
    }
    void aFailedStartLeavesTheRowIdle()
    {
        QFETCH(Feature, feature);
        QFETCH(QString, errorClass);
        QFETCH(QString, alert);
        QFETCH(bool, staysSelected);
        const Table t = tableOf(feature);
        t.load(*m_service);
        // Selected beforehand, as otherwise the check of staysSelected could not tell a kept
        // selection from one that never was.
        t.holder.selectRow(t.row, true);
        // Only the "sdk" error depends on the feature, in its code and message; the other two
        // answers are the same for both.
        if (errorClass.isEmpty())
            m_service->onSuccess(t.startProcedure, Json{{"routeId", -1}});
        else if (errorClass == QLatin1String("sdk") && feature == Feature::platform)
            m_service->onError(t.startProcedure, "sdk",
                               Json{{"code", 1010}, {"message", "no nodes for hop pr"}});
        else if (errorClass == QLatin1String("sdk"))
            m_service->onError(t.startProcedure, "sdk",
                               Json{{"code", 3030}, {"message", "Service Webmail is offline"}});
        else
            m_service->onError(t.startProcedure, "platform",
                               Json{{"platform_code", "ERR_NETWORK"}, {"message", "offline"}});
        // Awaited to its end, so the checks below can look at once instead of polling.
        syncAwait(t.holder.pressRow(m_window->screen, t.row));
        QVERIFY(!t.holder.isRowWaiting(t.row));
        QCOMPARE(shownAlertText(&m_window->window), alert);
        // The -1 of a refused start must not get into the route table as if it were a route.
        QVERIFY(!GlobalProvider::instance().routeTable().find(-1));
        QVERIFY(!GlobalProvider::instance().platformRouteStarted());
        QVERIFY(!t.holder.rowRouteId(t.row));
        QCOMPARE(t.holder.isRowSelected(t.row), staysSelected);
        // One store of the row is tolerated after a failure, a second is not.
        QVERIFY(rowStores(*m_service, t).size() <= 1);
    }

    void theSelectionIsStartedOneByOne_data()
    {
        QTest::addColumn<Feature>("feature");
        QTest::newRow("platform") << Feature::platform;
        QTest::newRow("services") << Feature::services;
    }
    void theSelectionIsStartedOneByOne()
    {
        QFETCH(Feature, feature);
        const Table t = tableOf(feature);
        t.load(*m_service);
        // The counter is shared, so copies of the callback go on counting together. It is raised
        // before use: the first start gets route 41, the second 42.
        m_service->onLines(t.startProcedure, [next = std::make_shared<int>(40)](const Json &request) {
            // The line is built from the request, so each start receives the answer that belongs
            // to it.
            return std::vector<std::string>{answerLine(request, Json{{"routeId", ++*next}})};
        });
        t.holder.selectAllRows();
        syncAwait(t.holder.connectOrDisconnectMutlipleRoutes(m_window->screen));
        // Both features have two usable rows, so two starts are expected. The services' table has
        // a third, offline row that is selected with the rest but must not add a start.
        QTRY_COMPARE(m_service->requestsFor(t.startProcedure).size(), t.usableRows.size());
        // Inactive routes are cleared once for the whole selection, not once per row.
        QCOMPARE(m_service->requestsFor("clear_inactive_routes").size(), std::size_t(1));
        // A request that was sent does not yet mean a linked row, so the route ids are waited for
        // separately.
        QTRY_VERIFY(std::all_of(t.usableRows.begin(), t.usableRows.end(), [&t](const std::string &row) {
            return t.holder.rowRouteId(row).has_value();
        }));
        if (t.unusableRow)
            QVERIFY(!t.holder.rowRouteId(*t.unusableRow));
    }

    void autoRetryOffTurnsTheKillSwitchOffFirst_data()
    {
        QTest::addColumn<Feature>("feature");
        QTest::newRow("platform") << Feature::platform;
        QTest::newRow("services") << Feature::services;
    }
    void autoRetryOffTurnsTheKillSwitchOffFirst()
    {
        QFETCH(Feature, feature);
        const Table t = tableOf(feature);
        syncAwait(t.holder.fetchData());
        // Switching off takes two requests, the kill switch first and auto retry second; switching
        // on again takes one, which makes three in all.
        syncAwait(t.holder.setAutoRetry(false));
        const auto sets = m_service->requestsFor(t.autoRetryProcedure);
        // A wrong count returns here, before sets[1] is read.
        QCOMPARE(sets.size(), std::size_t(2));
        QCOMPARE(sets[0]["data"]["settingType"], Json("killSwitchOnly"));
        QCOMPARE(sets[1]["data"]["settingType"], Json("autoRetryOnly"));
        QVERIFY(!t.holder.killSwitch());
        syncAwait(t.holder.setAutoRetry(true));
        // Asked for anew, since sets holds the requests as they were before this call.
        QCOMPARE(m_service->requestsFor(t.autoRetryProcedure).size(), std::size_t(3));
        QVERIFY(t.holder.autoRetry());
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output included below has to
// be compiled with it.
QUELVANE_TEST_MAIN(RouteTableHoldersTest)
#include "tst_route_table_holders.moc"
