// Invisible Services against the real stand-in service: Carol sees her two services, connects one
// through its own route, opens it and disconnects it; the other one stays as it was.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/invisible_service/inv_serv_left.h"
#include "quelvane_app/screens/invisible_service/invisible_service_page.h"
#include "quelvane_app/screens/invisible_service/service_card.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QLabel>
#include <QTest>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

InvisibleServiceProvider &holder()
{
    return InvisibleServiceProvider::instance();
}

// A signed-in window on the Invisible Services screen with the services loaded; links that reach
// the desktop are recorded instead of opened.
struct Session : EndToEnd {
    // Holds the links in the order they reached the desktop. The test compares the whole list, so
    // an extra launch fails it just as a missing one does.
    QList<QUrl> opened;

    // Gives up with false at the first step that fails, so call it inside QVERIFY. The order
    // counts: the service must run before the window signs in, and the sign-in must succeed before
    // the router is sent to the services screen.
    bool begin(const QString &email)
    {
        if (!startSim())
            return false;
        // The lambda keeps a pointer to this Session, so the object must stay where it was built
        // until the destructor replaces the opener. Returning true tells the caller that the link
        // was opened.
        setDesktopUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
        openWindow();
        window->resize(900, 900);
        if (!signInWithPassword(*this, email, kWait))
            return false;
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleServices);
        // page() is null until the screen exists, so it is tested before the refresh driver is
        // asked. A finished fetch and a ready provider are both required, since the tests read the
        // cards straight after this.
        return QTest::qWaitFor(
            [this] { return page() && page()->refreshDriver()->completedFetches() > 0 && holder().ready(); },
            kWait);
    }
    // Runs before `opened` and the base class are destroyed, so a late link cannot be written into
    // a list that is gone.
    ~Session() { setDesktopUrlOpener({}); }

    // Searches the window on each call and gives null while there is no such page. panel() and
    // card() dereference the result unchecked, so use them only after begin() has returned true.
    InvisibleServicePage *page() const { return window->findChild<InvisibleServicePage *>(); }
    InvServLeft *panel() const { return page()->panel(); }
    ServiceCard *card(const std::string &id) const { return panel()->card(id); }
    // A missing card gives an empty string, so a comparison fails or keeps polling instead of
    // dereferencing null.
    QString status(const std::string &id) const
    {
        return card(id) ? card(id)->statusText()->text() : QString();
    }
};
} // namespace

class TestInvisibleServicesEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Takes the shared end-to-end timings and changes one value in the copy, which has to
        // happen before the copy is handed to prepareEndToEndRun().
        Config::Timings timings = endToEndTimings();
        timings.waitingStatus = 3s;
        prepareEndToEndRun(timings);
    }

    void carolConnectsOpensAndDisconnectsAService()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("carol@quelvane.example")));
        // The count together with the two ids below proves that these two cards are there and no
        // third one.
        QCOMPARE(s.panel()->cardCount(), 2);
        QVERIFY(s.card("svc-wiki") && s.card("svc-mail"));
        QVERIFY(!s.panel()->emptyNote()->isVisible());
        QCOMPARE(s.card("svc-wiki")->nameText()->text(), QStringLiteral("Team wiki"));
        QCOMPARE(s.status("svc-wiki"), QStringLiteral("Disconnected"));
        QVERIFY(!s.card("svc-wiki")->openButton()->isEnabled());

        // Waiting for the first status: a second press cannot start another route.
        QTest::mouseClick(s.card("svc-wiki")->connectButton(), Qt::LeftButton);
        // Checked without polling: the wait must already be set when the click returns, or a quick
        // second press could get through.
        QVERIFY(holder().isWaitingToConnect("svc-wiki"));
        QCOMPARE(s.card("svc-wiki")->connectButton()->label(), QStringLiteral("Waiting..."));
        QVERIFY(!s.card("svc-wiki")->connectButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-wiki"), QStringLiteral("Connected"), kWait);
        // The status text and the wait flag are polled one after the other because they need not
        // change together; the label check that follows needs both to have settled.
        QTRY_VERIFY_WITH_TIMEOUT(!holder().isWaitingToConnect("svc-wiki"), kWait);
        QCOMPARE(s.card("svc-wiki")->connectButton()->label(), QStringLiteral("Disconnect"));
        QCOMPARE(s.status("svc-mail"), QStringLiteral("Disconnected"));
        // One route in total shows that connecting the wiki started nothing for the mail service.
        // The cast gives QCOMPARE the same type on both sides.
        QCOMPARE(GlobalProvider::instance().getServiceRoutes().size(), std::size_t(1));
        QVERIFY(GlobalProvider::instance().applicationMode() == ApplicationMode::invisibleServices);
        // Leaving while the service's route runs is refused.
        QVERIFY_THROWS_EXCEPTION(NavigateError,
                                 AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess));

        QVERIFY(s.card("svc-wiki")->openButton()->isEnabled());
        QTest::mouseClick(s.card("svc-wiki")->openButton(), Qt::LeftButton);
        // The expected URL comes from the provider itself, so its host is first checked against a
        // fixed name; otherwise a wrong link could match itself in the comparison with `opened`.
        const QUrl wiki(QString::fromStdString(holder().service("svc-wiki")->launchLink().link));
        QCOMPARE(wiki.host(), QStringLiteral("wiki.northwind.internal"));
        QCOMPARE(s.opened, QList<QUrl>{wiki});

        // The details dialog names the service as text.
        QVModal *info = s.card("svc-wiki")->showServiceInfoDialog();
        QVERIFY(info);
        QStringList lines;
        for (QLabel *line : info->findChildren<QLabel *>())
            lines << line->text();
        // contains() on a string list matches whole entries, so each of these texts must be the
        // complete text of one label.
        QVERIFY(lines.contains(QStringLiteral("Organization: Northwind Labs")));
        QVERIFY(lines.contains(QStringLiteral("Status: Online")));
        info->reject();

        // The same button now reads "Disconnect", so this press ends the route instead of starting
        // one.
        QTest::mouseClick(s.card("svc-wiki")->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-wiki"), QStringLiteral("Disconnected"), kWait);
        QVERIFY(!s.card("svc-wiki")->openButton()->isEnabled());
        // Neither the refused navigation nor the disconnect may have left an alert showing.
        QVERIFY(shownAlertText(s.window).isEmpty());
    }

    void aRefreshKeepsTheWaitOfAStartInProgress()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("carol@quelvane.example")));
        // Delays the route start alone, which leaves time for a complete refresh while the start
        // is still pending.
        QVERIFY(SimLauncher::ctl(
                    {QStringLiteral("latency"), QStringLiteral("600"), QStringLiteral("do_route_start")})
                    .exitCode == 0);
        QTest::mouseClick(s.card("svc-mail")->connectButton(), Qt::LeftButton);
        QVERIFY(holder().isWaitingToConnect("svc-mail"));
        // Returns only once the fetch has finished, so the repeated check of the wait sees the
        // state after the refresh.
        syncAwait(holder().fetchData(false));
        QVERIFY(holder().isWaitingToConnect("svc-mail"));
        QVERIFY(!s.card("svc-mail")->connectButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-mail"), QStringLiteral("Connected"), kWait);
        QCOMPARE(GlobalProvider::instance().getServiceRoutes().size(), std::size_t(1));
        QVERIFY(SimLauncher::ctl({QStringLiteral("clear-faults")}).exitCode == 0);
        QTest::mouseClick(s.card("svc-mail")->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-mail"), QStringLiteral("Disconnected"), kWait);
    }

    void aRefusedStartEndsTheWaitWithAnAlert()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("carol@quelvane.example")));
        // Asks for a single failure, which the one press below uses up.
        QVERIFY(SimLauncher::ctl({QStringLiteral("fail"), QStringLiteral("do_route_start"),
                                  QStringLiteral("sdk"), QStringLiteral("3"), QStringLiteral("no tunnel"),
                                  QStringLiteral("--times"), QStringLiteral("1")})
                    .exitCode == 0);
        QTest::mouseClick(s.card("svc-mail")->connectButton(), Qt::LeftButton);
        // Only the prefix is compared, so the wording of the rest may change freely.
        QTRY_VERIFY_WITH_TIMEOUT(shownAlertText(s.window).startsWith(QStringLiteral("Error: ")), kWait);
        // No polling from here on: once the alert is visible, the wait must be over and the button
        // usable again for another try.
        QVERIFY(!holder().isWaitingToConnect("svc-mail"));
        QVERIFY(s.card("svc-mail")->connectButton()->isEnabled());
        QCOMPARE(s.status("svc-mail"), QStringLiteral("Disconnected"));
    }
};

QUELVANE_TEST_MAIN(TestInvisibleServicesEndToEnd)
#include "tst_invisible_services_end_to_end.moc"
