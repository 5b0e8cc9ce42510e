// Desktop notifications on a private session bus with a notification service of the test's own:
// routine status texts replace one another at normal urgency, a loss of protection stands alone
// as critical, texts are never read as markup, a desktop without the service gets tray messages;
// against the stand-in service, connecting and disconnecting Invisible Access raise the status
// texts and a data-consumption event shows its alert.
#include "notification_receiver.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_runtime/notification_desktop.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"

#include <QTest>

namespace {
constexpr int kWait = 10000;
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
        QCOMPARE(shown[3].replaces, shown[1].id);
        QCOMPARE(shown[0].urgency, 1);
        QCOMPARE(shown[1].urgency, 1);
        QCOMPARE(shown[2].urgency, 2);
        QCOMPARE(shown[2].expireTimeout, 0); // stays until read
        QCOMPARE(shown[3].urgency, 1);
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
        QVERIFY(e.startSim());
        e.openWindow();
        e.window->resize(1200, 720);
        QVERIFY(signInWithPassword(e, QStringLiteral("alice@quelvane.example"), kWait));
        auto *page = e.window->findChild<InvisibleAccessPage *>();
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([page] { return page->refreshDriver()->completedFetches() > 0; }, kWait));
        QTest::qWait(200);
        receiver.shown.clear();

        auto &holder = InvisibleAccessProvider::instance();
        QTest::mouseClick(page->panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(holder.status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(receiver.bodies().contains(QStringLiteral("Status: Connected")), kWait);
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
};

QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
