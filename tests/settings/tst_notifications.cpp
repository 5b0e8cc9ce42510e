// Desktop notifications on a private session bus with a notification service of the test's own:
// routine status texts replace one another at normal urgency, a loss of protection stands alone
// as critical and withdraws the status on screen, texts are never read as markup, a desktop
// without the service gets tray messages; against the stand-in service, connecting and
// disconnecting Invisible Access raise the status texts and a data-consumption event shows its
// alert; losing the service while a route runs is told at once and once, and a route rebuilt
// without the kill switch says the traffic is not protected.
#include "notification_receiver.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/notification_desktop.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <algorithm>

namespace {

// Alice on Invisible Access with its nodes fetched, in a window of `e` on a running service.
InvisibleAccessPage *signedInOnInvisibleAccess(EndToEnd &e, const QStringList &simArguments = {})
{
    if (!e.startSim(simArguments))
        return nullptr;
    e.openWindow();
    e.window->resize(1200, 720);
    if (!signInWithPassword(e, QStringLiteral("alice@quelvane.example"), kWait))
        return nullptr;
    auto *page = e.window->findChild<InvisibleAccessPage *>();
    if (!page || !QTest::qWaitFor([page] { return page->refreshDriver()->completedFetches() > 0; }, kWait))
        return nullptr;
    QTest::qWait(200);
    return page;
}

int criticalCount(const NotificationReceiver &receiver)
{
    return static_cast<int>(std::count_if(receiver.shown.begin(), receiver.shown.end(),
                                          [](const NotificationReceiver::Shown &one) { return one.urgency == 2; }));
}
} // namespace

class TestNotifications : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run under dbus-run-session");
        prepareEndToEndRun(endToEndTimings());
    }
    void init() { PushNotification().resetForTests(); }

    void routineTextsReplaceEachOtherAndALossStandsAlone()
    {
        NotificationReceiver receiver;
        QVERIFY(receiver.start());
        auto &sender = PushNotification();
        sender.send(QStringLiteral("Status: Connecting..."));
        sender.send(QStringLiteral("Status: Connected"));
        sender.send(QStringLiteral("Invisible Access stopped <b>without</b> you asking"),
                    NotificationUrgency::critical);
        sender.send(QStringLiteral("Status: Disconnected"));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.shown.size(), 4, kWait);
        const auto &shown = receiver.shown;
        QCOMPARE(receiver.bodies(),
                 (QStringList{"Status: Connecting...", "Status: Connected",
                              "Invisible Access stopped &lt;b&gt;without&lt;/b&gt; you asking",
                              "Status: Disconnected"}));
        QCOMPARE(shown[0].replaces, 0u);
        QCOMPARE(shown[1].replaces, shown[0].id);
        QCOMPARE(shown[2].replaces, 0u);
        // The loss withdrew the status it contradicts; the next status stands anew.
        QCOMPARE(receiver.closed, QList<quint32>{shown[1].id});
        QCOMPARE(shown[3].replaces, 0u);
        QCOMPARE(shown[0].urgency, 1);
        QCOMPARE(shown[1].urgency, 1);
        QCOMPARE(shown[2].urgency, 2);
        QCOMPARE(shown[2].expireTimeout, 0); // stays until read
        QCOMPARE(shown[3].urgency, 1);
        // Each belongs to the application's desktop entry and shows its icon, routine or not.
        for (const auto &one : shown) {
            QCOMPARE(one.desktopEntry, QLatin1String(Config::APP_ID));
            QCOMPARE(one.appIcon, QLatin1String(Config::APP_ID));
        }
    }

    void withoutANotificationServiceTextsGoToTheTray()
    {
        QList<QPair<QString, NotificationUrgency>> tray;
        PushNotification().setFallback([&](const QString &text, NotificationUrgency urgency) { tray.append({text, urgency}); });
        PushNotification().send(QStringLiteral("Status: Connected"));
        PushNotification().send(QStringLiteral("lost"), NotificationUrgency::critical);
        QTRY_COMPARE_WITH_TIMEOUT(tray.size(), 2, kWait);
        QCOMPARE(tray[0].first, QStringLiteral("Status: Connected"));
        QVERIFY(tray[1].second == NotificationUrgency::critical);

        // A service that shows up later is found at the next look.
        NotificationReceiver receiver;
        QVERIFY(receiver.start());
        PushNotification().resetForTests();
        PushNotification().send(QStringLiteral("Status: Disconnected"));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.shown.size(), 1, kWait);
        QCOMPARE(tray.size(), 2);
        PushNotification().setFallback(nullptr);
    }

    void connectingDisconnectingAndDataConsumptionEndToEnd()
    {
        NotificationReceiver receiver;
        QVERIFY(receiver.start());
        EndToEnd e;
        InvisibleAccessPage *page = signedInOnInvisibleAccess(e);
        QVERIFY(page);
        receiver.shown.clear();

        auto &holder = InvisibleAccessProvider::instance();
        QTest::mouseClick(page->panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(holder.status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.bodies().contains(QStringLiteral("Status: Connected")), kWait);
        // A deliberate press, not the second half of a double click.
        QTest::qWait(qApp->styleHints()->mouseDoubleClickInterval());
        QCOMPARE(receiver.bodies().first(), QStringLiteral("Status: Connecting..."));
        QTest::mouseClick(page->panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.bodies().contains(QStringLiteral("Status: Disconnected")), kWait);
        QVERIFY(receiver.bodies().contains(QStringLiteral("Status: Disconnecting...")));
        for (const auto &one : receiver.shown)
            QCOMPARE(one.urgency, 1);

        QCOMPARE(SimLauncher::ctl({QStringLiteral("consumption"), QStringLiteral("critical"), QStringLiteral("91.26"),
                                   QStringLiteral("3")})
                     .exitCode,
                 0);
        QTRY_COMPARE_WITH_TIMEOUT(shownAlertText(e.window),
                                  QStringLiteral("You've used 91.3% of your monthly data limit"), kWait);
    }

    void aLostServiceIsToldAtOnceAndOnlyOnce()
    {
        NotificationReceiver receiver;
        QVERIFY(receiver.start());
        EndToEnd e;
        InvisibleAccessPage *page = signedInOnInvisibleAccess(e);
        QVERIFY(page);
        QTest::mouseClick(page->panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        receiver.shown.clear();

        // The service dies: the user hears of it before it is back (it may never be).
        SimLauncher::ctl({QStringLiteral("crash")});
        QVERIFY(e.sim.waitForExit());
        QTRY_COMPARE_WITH_TIMEOUT(criticalCount(receiver), 1, kWait);
        const QString lost = i18n::tr.ornet.route.lost_the_service_while_routes_ran();
        QVERIFY(receiver.bodies().contains(lost));
        QVERIFY(lost.contains(QStringLiteral("may no longer be protected")));
        QCOMPARE(receiver.closed.size(), 1); // "Status: Connected" no longer stands beside it

        // Back again, it confirms the route is gone: the window says so, the desktop not twice.
        QVERIFY(e.startSim());
        QTRY_COMPARE_WITH_TIMEOUT(shownAlertText(e.window),
                                  i18n::tr.ornet.route.invisible_access_stopped_without_you_asking(), kWait);
        QCOMPARE(criticalCount(receiver), 1);
    }

    void aRebuildWithoutTheKillSwitchSaysTrafficIsUnprotected()
    {
        NotificationReceiver receiver;
        QVERIFY(receiver.start());
        EndToEnd e;
        InvisibleAccessPage *page =
            signedInOnInvisibleAccess(e, {QStringLiteral("--reconnect-delay-ms"), QStringLiteral("4000")});
        QVERIFY(page);
        auto &holder = InvisibleAccessProvider::instance();
        QTest::mouseClick(page->panel()->autoRetryCheckbox(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(holder.autoRetry(), kWait);
        QVERIFY(!holder.killSwitch());
        QTest::qWait(100);
        QTest::mouseClick(page->panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(holder.status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        const auto route = GlobalProvider::instance().getPrivacyRoute();
        QVERIFY(route);
        receiver.shown.clear();

        QVERIFY(SimLauncher::ctl({QStringLiteral("drop-route"), QString::number(route->id)}).exitCode == 0);
        const QString expected = QStringLiteral("Status: Reconnecting... ") +
                                 i18n::tr.ornet.route.retrying_traffic_is_not_protected();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.bodies().contains(expected), kWait);
    }
};

QUELVANE_TEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
