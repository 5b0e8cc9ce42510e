// The Anonymisation Services against the real stand-in service: each account sees its own
// services; a row's hops are edited in the two-panel editor, the route started, opened and
// stopped; a cancelled edit leaves the service's records as they were. What it shares with the
// Anonymisation Platform is in tests/route_tables.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_advanced.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"
#include "quelvane_app/screens/anonymization_services/anonymise_service_advanced.h"
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"
#include "quelvane_app/screens/anonymization_services/service_hop_customization.h"
#include "quelvane_app/screens/anonymization_services/service_route_row.h"
#include "quelvane_app/screens/anonymization_services/service_route_table.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_models/quelvane_entity.h"
#include "tests/route_tables/route_table_session.h"
#include "tests/sim/json_compare.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

// Tests share this one provider through instance(), so each waits for its own account's rows
// before it counts or compares routes.
AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}

// The service routes the signed-in account stored, as the service itself reports them.
Json storedServiceRoutes()
{
    // Runs the ctl command afresh on every call, so a QTRY macro that names this function polls
    // the service itself and not a copy. A non-zero exit code gives a null Json.
    const SimLauncher::CtlResult result = SimLauncher::ctl({QStringLiteral("service-routes")});
    return result.exitCode == 0 ? Json::parse(result.out.toStdString()) : Json();
}

// The services' screen, with the links it opens caught and the select dialogs of its editor answered.
struct Session : RouteTableSession<ServiceScreens> {
    // Links in the order the screen opened them. The test compares the whole list, so a click that
    // opened the same link twice would fail too.
    QList<QUrl> opened;

    Session()
    {
        setDesktopUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    // The opener holds a pointer to this session. A destructor's body runs before the members go,
    // so the opener is replaced while `opened` still exists.
    ~Session() { setDesktopUrlOpener({}); }

    // The row for `key` must already be on show; callers wait for it first. The editor is polled
    // for both existence and visibility, as it may appear some time after the click.
    bool openEditor(const std::string &key)
    {
        QTest::mouseClick(row(key)->editButton(), Qt::LeftButton);
        return QTest::qWaitFor([this] { return editor() && editor()->isVisible(); }, kWait);
    }

    // Picks entry `index` of the select dialog that opens next (not `previous`, held weakly: a
    // new dialog may take the address of one already deleted).
    bool pick(int index, const QPointer<QVModal> &previous = {})
    {
        // Set anew by the lambda at each poll, so after a successful wait it is the dialog that
        // met the condition.
        SelectDialog *dialog = nullptr;
        // Just after an entry is clicked, the answered dialog can still be the one that is found;
        // comparing with `previous` turns it down. Once that dialog is deleted the weak pointer
        // reads null, and whichever dialog is open is accepted.
        const auto newDialogShown = [&] {
            dialog = openSelectDialog(window);
            return dialog && (previous.isNull() || dialog != previous.data());
        };
        if (!QTest::qWaitFor(newDialogShown, kWait))
            return false;
        return clickSelectEntry(dialog, index);
    }
};
} // namespace

// Each test function builds its own Session on the stack, so the link opener is put back even when
// a failed QVERIFY returns early.
class TestAnonymizationServicesEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Starts from the shared end-to-end timings and replaces the waiting-status time alone;
        // this has to happen before prepareEndToEndRun() is given the set.
        Config::Timings timings = endToEndTimings();
        timings.waitingStatus = 3s;
        prepareEndToEndRun(timings);
    }
    // The flag belongs to the table class, not to one table, so a value left by one test function
    // would carry over to the next.
    void init() { ServiceRouteTable::setSelectAll(false); }

    void carolEditsConnectsOpensAndDisconnectsHerServices()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("carol@quelvane.example")));
        // The checks that follow compare once, without retrying, so both rows must be there first.
        QTRY_VERIFY_WITH_TIMEOUT(s.row("svc-wiki") && s.row("svc-mail"), kWait);
        QCOMPARE(holder().routes().size(), std::size_t(2));
        QCOMPARE(s.row("svc-wiki")->keyText()->text(), QStringLiteral("...wiki"));
        QVERIFY(s.row("svc-mail")->serviceInfoText()->text().startsWith(QStringLiteral("Name: Webmail")));
        QVERIFY(!s.row("svc-wiki")->openButton()->isEnabled());

        // The tunnel's first hop pinned to a country through the two-panel editor.
        QVERIFY(s.openEditor("svc-wiki"));
        // Borrowed from the editor, as is `tunnel` below; neither is used after Save, when
        // editor() turns null.
        AnonymisationServiceAdvanced *panels = s.editor()->routeEditor();
        QVERIFY(!panels->isPanelOpen(RouteConstraintType::tunnel));
        QTest::mouseClick(panels->panelHeader(RouteConstraintType::tunnel), Qt::LeftButton);
        QVERIFY(panels->isPanelOpen(RouteConstraintType::tunnel));
        ServiceHopCustomization *tunnel = panels->hopEditor(RouteConstraintType::tunnel);
        // The panel counts as open at once, but its hop buttons may take longer to show, hence the
        // retry. The check after it relies on this wait: a hidden holo button means something only
        // once the panel's other buttons are visible.
        QTRY_VERIFY_WITH_TIMEOUT(tunnel->hopButton(NodeRole::pu1)->isVisible(), kWait);
        QVERIFY(!tunnel->hopButton(NodeRole::holo)->isVisible());
        QTest::mouseClick(tunnel->hopButton(NodeRole::pu1), Qt::LeftButton);
        // Taken before the first pick, so that the second pick can tell the country dialog from
        // this one.
        const QPointer<QVModal> first = openSelectDialog(s.window);
        QVERIFY(s.pick(2)); // by country
        QVERIFY(s.pick(0, first));
        // Entry 0 was picked, so the first country of the pool is expected. Reading the pool here
        // keeps the test free of a fixed country.
        const std::string country = InvisibleAccessProvider::instance().getCountryPool(NodeRole::pu1).front();
        QTRY_COMPARE_WITH_TIMEOUT(holder().editTunnelConstraint().hop(NodeRole::pu1).country,
                                  std::optional<std::string>(country), kWait);
        // Opening the privacy panel closes the tunnel's.
        QTest::mouseClick(panels->panelHeader(RouteConstraintType::privacy), Qt::LeftButton);
        QVERIFY(!panels->isPanelOpen(RouteConstraintType::tunnel));
        // Until Save the choice lives in editTunnelConstraint(); the route's own first hop is
        // still automatic.
        QVERIFY(holder().route("svc-wiki")->tunnelRouteConstraint->hop(NodeRole::pu1).isAutomatic());
        QTest::mouseClick(s.editor()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor(), kWait);
        // The closed editor does not prove that the service has the new record, so the record
        // itself is polled.
        QTRY_COMPARE_WITH_TIMEOUT(
            QString::fromStdString(
                storedServiceRoutes()["svc-wiki"]["tunnelRouteConstraint"]["pu1"].value("country", "")),
            QString::fromStdString(country), kWait);

        // Connected, then opened in the desktop's browser.
        QTest::mouseClick(s.row("svc-wiki")->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-wiki"), QStringLiteral("Connected"), kWait);
        // The same button starts and stops the route, so its label must have changed before the
        // later click can count as a disconnect.
        QTRY_COMPARE_WITH_TIMEOUT(s.row("svc-wiki")->connectButton()->label(), QStringLiteral("Disconnect"),
                                  kWait);
        QVERIFY(s.row("svc-wiki")->tunnelText()->text().contains(QStringLiteral("Current: ")));
        QVERIFY(s.row("svc-wiki")->openButton()->isEnabled());
        QTest::mouseClick(s.row("svc-wiki")->openButton(), Qt::LeftButton);
        // The expected link comes from the provider's record. Its host is also checked against a
        // literal, so an empty or wrong record cannot pass by matching itself.
        const QUrl wiki(
            QString::fromStdString(holder().route("svc-wiki")->quelvaneServices.launchLink().link));
        QCOMPARE(wiki.host(), QStringLiteral("wiki.northwind.internal"));
        QCOMPARE(s.opened, QList<QUrl>{wiki});
        // The service's record is linked to the route the row shows.
        QCOMPARE(storedServiceRoutes()["svc-wiki"]["Route"]["id"], Json(*holder().getRouteId("svc-wiki")));

        QTest::mouseClick(s.row("svc-wiki")->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-wiki"), QStringLiteral("Disconnected"), kWait);
    }

    void aCancelledEditChangesNothing()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("carol@quelvane.example")));
        QTRY_VERIFY_WITH_TIMEOUT(s.row("svc-mail"), kWait);
        // Both snapshots, the service's and the provider's, must be taken before the editor opens.
        const Json before = storedServiceRoutes();
        const Json rowBefore = holder().route("svc-mail")->toJson(true);

        QVERIFY(s.openEditor("svc-mail"));
        QComboBox *period = s.editor()->refreshPeriodBox();
        period->setCurrentIndex(period->findText(QStringLiteral("1h")));
        // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the
        // signal is sent by hand.
        emit period->activated(period->currentIndex());
        // Shows that the edit reached the provider; otherwise Cancel would have nothing to undo
        // and the comparisons below would prove little.
        QCOMPARE(holder().refreshPeriod(), std::string("1h"));
        QuelvaneNodeConstraint pin;
        pin.country = InvisibleAccessProvider::instance().getCountryPool(NodeRole::holo).front();
        // Sets the pin straight in the provider's editing state, without the dialogs that the
        // first test goes through.
        holder().setTempNodeConstraint(NodeRole::holo, pin, RouteConstraintType::privacy);
        QTest::mouseClick(s.editor()->startOnBootCheckbox(), Qt::LeftButton);
        QTest::mouseClick(s.editor()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!s.editor(), kWait);

        QCOMPARE(holder().route("svc-mail")->toJson(true), rowBefore);
        QCOMPARE(storedServiceRoutes(), before);
        // Started as it was stored, not as it was being edited.
        QTest::mouseClick(s.row("svc-mail")->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-mail"), QStringLiteral("Connected"), kWait);
        const Json stored = storedServiceRoutes()["svc-mail"];
        QCOMPARE(stored["refreshPeriod"], Json("Off"));
        // The default is null, so a missing country and an explicit null both count as no pin.
        QVERIFY(stored["quelvaneRouteConstraint"]["pr"].value("country", Json(nullptr)).is_null());
        QTest::mouseClick(s.row("svc-mail")->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status("svc-mail"), QStringLiteral("Disconnected"), kWait);
    }

    void daveSeesOneService()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("dave@quelvane.example")));
        QTRY_VERIFY_WITH_TIMEOUT(s.row("svc-wiki"), kWait);
        // The count comes from the provider and the missing row from the table, so a service of
        // another account would be noticed in either place.
        QCOMPARE(holder().routes().size(), std::size_t(1));
        QVERIFY(!s.row("svc-mail"));
    }
};

QUELVANE_TEST_MAIN(TestAnonymizationServicesEndToEnd)
#include "tst_anonymization_services_end_to_end.moc"
