// The per-hop route editor in its Invisible Access variant: the hop labels for every kind of
// choice, connected or not, the locked buttons, the two choice dialogs per hop and the link that
// closes the editor.
#include "inv_access_test_support.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/select_list_view.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/shell/client_metatypes.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

// Lets a NodeRole travel in the QVariants behind addColumn and QFETCH. It has to stand outside any
// namespace and before the first use as a column type.
Q_DECLARE_METATYPE(NodeRole)

namespace {

// The editor in a window, over a service that answered the holder's fetch.
struct Editor {
    // The order of the members matters: they are destroyed in reverse, so the window goes before
    // the link whose service the editor works over.
    InvAccessLink link;
    TestWindow window;
    InvAccessAdvancedCustomization *editor = nullptr;

    Editor()
    {
        // Fetched before the editor is made, so that the editor is built when the node lists have
        // already been answered.
        link.fetch();
        // A plain pointer is enough, since the screen widget is the editor's parent through the
        // layout and deletes it.
        editor = new InvAccessAdvancedCustomization(window.screen);
        (new QVBoxLayout(window.screen))->addWidget(editor);
        editor->show();
    }
    // Looks the dialog up anew on each call. The same expression can give the first dialog, then
    // the second, and null once none is open, so a test that needs one particular dialog has to
    // keep the pointer.
    QVModal *dialog() { return openSelectDialog(&window.window); }
};

// Sets one field at most. A kind of "country" with "Chile" fills the country and leaves continent
// and ip unset, while an empty kind sets nothing, which is what an automatic hop looks like.
QuelvaneNodeConstraint choice(const QString &kind, const QString &value)
{
    QuelvaneNodeConstraint c;
    if (kind == QLatin1String("country")) {
        c.country = value.toStdString();
    } else if (kind == QLatin1String("continent")) {
        c.continent = value.toStdString();
    } else if (kind == QLatin1String("ip")) {
        c.ip = value.toStdString();
    }
    return c;
}
} // namespace

class TestRouteConstraintEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(false);
    }
    void init()
    {
        // The providers outlive each test, so a choice or a route left by one row would show up in
        // the next row's labels.
        resetInvisibleAccess();
        AppRouterProvider::instance().navigateTo(AppRoute::signin, true);
    }

    void titlesAndExplanations()
    {
        Editor e;
        QCOMPARE(e.editor->roleTitle(NodeRole::pu1), QStringLiteral("Select Pu1 Node"));
        QCOMPARE(e.editor->roleTitle(NodeRole::pu2), QStringLiteral("Select Pu2 Node"));
        QCOMPARE(e.editor->roleTitle(NodeRole::slave), QStringLiteral("Select Slave Node"));
        QCOMPARE(e.editor->roleTitle(NodeRole::master), QStringLiteral("Select Master Node"));
        QCOMPARE(e.editor->roleTitle(NodeRole::holo), QStringLiteral("Select Holonode"));
        // A language chosen after the editor was made reaches the dialogs' titles too.
        i18n::Catalogue::instance().setLocale(i18n::AppLocale::de);
        // The result is kept and checked only after English is back. A failing check returns from
        // the function at once, which would leave German set for the tests that follow.
        const bool followed = QTest::qWaitFor(
            [&] { return e.editor->roleTitle(NodeRole::holo) == QStringLiteral("Holonode auswählen"); });
        i18n::Catalogue::instance().setLocale(i18n::AppLocale::en);
        QVERIFY2(followed, qPrintable(e.editor->roleTitle(NodeRole::holo)));
        // The way back is waited for as well, because a change of language reaches the titles
        // through the event loop.
        QTRY_COMPARE(e.editor->roleTitle(NodeRole::holo), QStringLiteral("Select Holonode"));
        // Hops in route order, each under its explanation.
        int previousTop = -1;
        // Written out instead of looping over kAllNodeRoles, since this order is itself what is
        // being tested. Starting at -1 lets the first button sit at the very top.
        for (NodeRole role :
             {NodeRole::pu1, NodeRole::pu2, NodeRole::slave, NodeRole::master, NodeRole::holo}) {
            QVButton *button = e.editor->hopButton(role);
            QCOMPARE(button->type(), QVButtonType::select);
            QCOMPARE(button->height(), 44);
            QCOMPARE(button->width(), e.editor->width());
            QVERIFY(button->geometry().top() > previousTop);
            previousTop = button->geometry().top();
        }
    }

    // Every row of the Invisible Access column; the hop is the Holonode, connected to Canada's
    // first node when connected.
    void displayText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("connected"); // empty: not connected
        QTest::addColumn<QString>("text");
        const QString canada = testnet::holoCanada;
        const QString current = QStringLiteral("Current: 10.0.2.1 (Canada)");
        QTest::newRow("automatic") << ""
                                   << ""
                                   << ""
                                   << "Automatic";
        QTest::newRow("automatic, connected") << ""
                                              << "" << canada << "Automatic (" + current + ")";
        QTest::newRow("country") << "country"
                                 << "Brazil"
                                 << ""
                                 << "Brazil";
        // For a chosen country, the current node replaces the choice completely and the country's
        // name is seen just as part of the node.
        QTest::newRow("country, connected") << "country"
                                            << "Canada" << canada << current;
        QTest::newRow("node") << "ip" << testnet::holoBrazil << ""
                              << "10.0.2.2 (Brazil)";
        // An address that is in none of the hop's nodes is still shown, with "unknown" where the
        // country would be.
        QTest::newRow("unknown node") << "ip" << testnet::nowhere << ""
                                      << "198.51.100.7 (unknown)";
        // The choice is the node in Brazil but the route runs over the one in Canada. What is in
        // use wins over what was chosen.
        QTest::newRow("node, connected") << "ip" << testnet::holoBrazil << canada << current;
        QTest::newRow("continent") << "continent"
                                   << "South America"
                                   << ""
                                   << "South America";
        // A continent differs from a country here: the choice stays visible, in square brackets
        // after the current node.
        QTest::newRow("continent, connected") << "continent"
                                              << "North America" << canada << current + " [North America]";
        // The connected node is looked up in the hop's own pool only.
        QTest::newRow("connected outside the pool")
            << ""
            << "" << testnet::puGermany << "Automatic (Current: 10.0.0.1 ())";
    }
    void displayText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, connected);
        QFETCH(QString, text);
        Editor e;
        // Set after the editor was made, so the label can be right only if the button follows the
        // provider's changes.
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::holo, choice(kind, value));
        // Rows without an address leave the route as the reset left it, so they show the text for
        // a route that is not running.
        if (!connected.isEmpty()) {
            setPrivacyRoute(UserRouteStatus::ROUTE_ACTIVE, {}, connected.toStdString());
        }
        QCOMPARE(e.editor->getNodeDisplayConstraint(NodeRole::holo), text);
        QCOMPARE(e.editor->hopButton(NodeRole::holo)->label(), text);
        // The choice and the connection belong to the Holonode, so neither may show up in another
        // hop's label.
        QCOMPARE(e.editor->hopButton(NodeRole::pu1)->label(), QStringLiteral("Automatic"));
    }

    void anEndedRouteIsNotConnected()
    {
        Editor e;
        // The address is the one the connected rows use, but the status is inactive. The status
        // decides whether "Current" appears, not the presence of an address.
        setPrivacyRoute(UserRouteStatus::ROUTE_INACTIVE, {}, testnet::holoCanada);
        QCOMPARE(e.editor->getNodeDisplayConstraint(NodeRole::holo), QStringLiteral("Automatic"));
    }

    void hopsLockWhileTheRouteRuns_data()
    {
        QTest::addColumn<UserRouteStatus>("status");
        QTest::addColumn<bool>("platformRouteStarted");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("inactive") << UserRouteStatus::ROUTE_INACTIVE << false << true;
        // The hops lock as soon as a start is pending and stay locked while reconnecting, not just
        // while the route is active.
        QTest::newRow("starting") << UserRouteStatus::PENDING_START << false << false;
        QTest::newRow("active") << UserRouteStatus::ROUTE_ACTIVE << false << false;
        QTest::newRow("reconnecting") << UserRouteStatus::RECONNECTING << false << false;
        // A started platform route lifts the lock, even though the privacy route is as active as
        // in the row above.
        QTest::newRow("active, platform route started") << UserRouteStatus::ROUTE_ACTIVE << true << true;
    }
    void hopsLockWhileTheRouteRuns()
    {
        QFETCH(UserRouteStatus, status);
        QFETCH(bool, platformRouteStarted);
        QFETCH(bool, enabled);
        Editor e;
        GlobalProvider::instance().setPlatformRouteStarted(platformRouteStarted);
        setPrivacyRoute(status, {}, testnet::holoCanada);
        for (NodeRole role : kAllNodeRoles) {
            QCOMPARE(e.editor->hopButton(role)->isEnabled(), enabled);
        }
    }

    void choiceLists_data()
    {
        QTest::addColumn<NodeRole>("role");
        // Counted from 0 in the list "Automatic", "By continent", "By country", "By node IP", so 3
        // leads to single nodes. The rows leave out 0, which opens no second dialog.
        QTest::addColumn<int>("kind"); // entry of the first dialog
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("chosenKind");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("holonode by node")
            << NodeRole::holo << 3
            << QStringList{"10.0.2.1 (Canada)", "10.0.2.2 (Brazil)", "10.0.2.3 (Canada)"} << 2 << "ip"
            << testnet::holoCanada2;
        QTest::newRow("slave by node: pu-capable nodes")
            << NodeRole::slave << 3
            << QStringList{"10.0.0.1 (Germany)", "10.0.0.2 (France)", "10.0.0.3 (Japan)", "10.0.0.4 (Chile)"}
            << 0 << "ip" << testnet::puGermany;
        // The node in Chile stands in this list and in the one for the slave hop, so one node can
        // serve in both places. Entry 1 picks it here.
        QTest::newRow("master by node: masters only")
            << NodeRole::master << 3
            << QStringList{"10.0.1.1 (Sweden)", "10.0.0.4 (Chile)", "10.0.1.2 (Norway)"} << 1 << "ip"
            << testnet::puChile;
        QTest::newRow("pu2 by country, once each")
            << NodeRole::pu2 << 2 << QStringList{"Germany", "France", "Japan", "Chile"} << 3 << "country"
            << "Chile";
        // Three masters give two entries, because Sweden and Norway fall together under Europe.
        QTest::newRow("master by continent")
            << NodeRole::master << 1 << QStringList{"Europe", "South America"} << 0 << "continent"
            << "Europe";
        // This row has a repeated country: two of the three nodes are in Canada, which is listed
        // once, at the place where it first appears.
        QTest::newRow("holonode by country")
            << NodeRole::holo << 2 << QStringList{"Canada", "Brazil"} << 1 << "country"
            << "Brazil";
    }
    void choiceLists()
    {
        QFETCH(NodeRole, role);
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        QFETCH(int, picked);
        QFETCH(QString, chosenKind);
        QFETCH(QString, chosen);
        Editor e;
        QTest::mouseClick(e.editor->hopButton(role), Qt::LeftButton);
        // Guarded: the second dialog may be made where the first one was.
        QPointer<QVModal> first = e.dialog();
        QVERIFY(first);
        QCOMPARE(first->title(), e.editor->roleTitle(role));
        QCOMPARE(dialogEntries(first),
                 QStringList({"Automatic", "By continent", "By country", "By node IP"}));
        // No entry is marked, not even "Automatic", although the hop has no choice yet.
        QCOMPARE(dialogMarkedEntry(first), -1);
        pickDialogEntry(first, kind);

        // The second dialog opens from the event loop after the first has been answered, so this
        // waits until a dialog is open that is not the first one.
        QTRY_VERIFY(e.dialog() && e.dialog() != first);
        QVModal *second = e.dialog();
        QCOMPARE(second->title(), e.editor->roleTitle(role));
        QCOMPARE(dialogEntries(second), entries);
        QCOMPARE(dialogMarkedEntry(second), -1);
        pickDialogEntry(second, picked);
        // The whole constraint is compared, so a choice by country must not leave an address or a
        // continent behind.
        QCOMPARE(InvisibleAccessProvider::instance().routeConstraint().hop(role), choice(chosenKind, chosen));
        // The choice is saved in the service too.
        QTRY_VERIFY(!e.link.service.requestsFor("do_set_access_route_constraint").empty());
    }

    // The second dialogs filter as one types: by what they show, by country codes and cities.
    void secondDialogsFilter_data()
    {
        QTest::addColumn<NodeRole>("role");
        QTest::addColumn<int>("kind"); // entry of the first dialog
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("node by city") << NodeRole::holo << 3 << "ottawa" << QStringList{"10.0.2.1 (Canada)"};
        // The accent may be left out when typing: the plain "brasilia" still finds the city.
        QTest::newRow("node by a city with an accent")
            << NodeRole::holo << 3 << "brasilia" << QStringList{"10.0.2.2 (Brazil)"};
        QTest::newRow("node by country code")
            << NodeRole::slave << 3 << "JP" << QStringList{"10.0.0.3 (Japan)"};
        QTest::newRow("node by address")
            << NodeRole::holo << 3 << "10.0.2.3" << QStringList{"10.0.2.3 (Canada)"};
        QTest::newRow("node by country") << NodeRole::master << 3 << "chi" << QStringList{"10.0.0.4 (Chile)"};
        // A lower-case "fr" finds France, as the upper-case "JP" finds Japan above, so the case of
        // a code does not matter.
        QTest::newRow("country by code") << NodeRole::pu2 << 2 << "fr" << QStringList{"France"};
        QTest::newRow("continent") << NodeRole::master << 1 << "SOUTH" << QStringList{"South America"};
        QTest::newRow("nothing found") << NodeRole::pu1 << 2 << "atlantis" << QStringList{};
    }
    void secondDialogsFilter()
    {
        QFETCH(NodeRole, role);
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Editor e;
        // Opens the first dialog directly, without a click on the hop's button; choiceLists covers
        // that way in.
        e.editor->selectConstraint(role);
        QPointer<QVModal> first = e.dialog();
        QVERIFY(first);
        // Four kinds of choice need no filter.
        QVERIFY(!qobject_cast<SelectDialog *>(first.data())->filterField());
        pickDialogEntry(first, kind);
        QTRY_VERIFY(e.dialog() && e.dialog() != first);
        auto *second = qobject_cast<SelectDialog *>(e.dialog());
        QVERIFY(second && second->filterField());
        second->filterField()->setText(typed);
        QStringList texts;
        // Read from the view's own model, so these are the rows left after filtering, in the order
        // shown. They are read straight after setText, without waiting.
        QAbstractItemModel *model = second->view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, 0).data().toString();
        }
        QCOMPARE(texts, shown);
        // Closes the dialog without a choice, so that it does not stay open beyond the row.
        second->reject();
    }

    void automaticClearsTheHop()
    {
        Editor e;
        // Gives the hop something to lose; on an automatic hop the checks below would pass without
        // any effect of the dialog.
        InvisibleAccessProvider::instance().setNodeConstraint(
            NodeRole::pu1, choice(QStringLiteral("country"), QStringLiteral("France")));
        QCOMPARE(e.editor->hopButton(NodeRole::pu1)->label(), QStringLiteral("France"));
        e.editor->selectConstraint(NodeRole::pu1);
        pickDialogEntry(e.dialog(), 0);
        QVERIFY(InvisibleAccessProvider::instance().routeConstraint().hop(NodeRole::pu1).isAutomatic());
        QCOMPARE(e.editor->hopButton(NodeRole::pu1)->label(), QStringLiteral("Automatic"));
        // The other kinds open their second dialog a little later through the event loop, so its
        // absence means something only after a wait.
        QTest::qWait(80);
        QVERIFY(!e.dialog()); // no second dialog
    }

    void closingTheDialogChangesNothing()
    {
        Editor e;
        InvisibleAccessProvider::instance().setNodeConstraint(
            NodeRole::slave, choice(QStringLiteral("country"), QStringLiteral("Japan")));
        e.editor->selectConstraint(NodeRole::slave);
        // Rejecting the first dialog has to end the whole choice: no second dialog follows, and
        // Japan, set before, is kept.
        e.dialog()->reject();
        QTest::qWait(80);
        QVERIFY(!e.dialog());
        QCOMPARE(InvisibleAccessProvider::instance().routeConstraint().hop(NodeRole::slave).country,
                 std::optional<std::string>("Japan"));
    }

    void twoHopsOnOneNodeAreNotRefusedHere()
    {
        Editor e;
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::pu1,
                                                              choice(QStringLiteral("ip"), testnet::puChile));
        // Goes straight to the list of nodes and skips the dialog that asks for the kind of
        // choice.
        e.editor->selectConstraintByIP(NodeRole::master);
        pickDialogEntry(e.dialog(), 1);
        QCOMPARE(InvisibleAccessProvider::instance().routeConstraint().hop(NodeRole::master).ip,
                 std::optional<std::string>(testnet::puChile));
        // The editor stores the pair as chosen, and the clash can be seen only by asking the
        // constraint. Whoever uses the constraint has to ask before relying on distinct nodes.
        QVERIFY(InvisibleAccessProvider::instance().routeConstraint().hasDuplicatedNodes());
    }

    void hideLinkOnlyOnItsScreens_data()
    {
        QTest::addColumn<AppRoute>("screen");
        QTest::addColumn<bool>("shown");
        QTest::newRow("invisible access") << AppRoute::invisibleAccess << true;
        QTest::newRow("brimwall") << AppRoute::brimwall << true;
        QTest::newRow("anonymisation platform") << AppRoute::anonymizationPlatform << false;
    }
    void hideLinkOnlyOnItsScreens()
    {
        QFETCH(AppRoute, screen);
        QFETCH(bool, shown);
        Editor e;
        // Counted before navigating, since the holder's fetch may already have made such requests.
        // Waiting for one more than this number singles out the reload caused by entering the
        // screen.
        const std::size_t reloads = e.link.service.requestsFor("get_inv_access_auto_retry").size();
        AppRouterProvider::instance().navigateTo(screen, true);
        // Limited to this screen because the other rows expect no reload here, and waiting for one
        // would run into the time limit.
        if (screen == AppRoute::invisibleAccess) {
            // Entering the screen reloads the switches and closes the editor; let that finish.
            QTRY_COMPARE(e.link.service.requestsFor("get_inv_access_auto_retry").size(), reloads + 1);
            QTest::qWait(20);
        }
        QCOMPARE(e.editor->hideLink()->isVisible(), shown);
        if (shown) {
            QCOMPARE(e.editor->hideLink()->label(), QStringLiteral("Hide node customizations"));
            // A toggle, so it opens the editor only if it was closed before. The check below makes
            // sure of that; otherwise the click on the link would have nothing to close.
            InvisibleAccessProvider::instance().toggleCustomNodes();
            QVERIFY(InvisibleAccessProvider::instance().showCustomNodes());
            QTest::mouseClick(e.editor->hideLink(), Qt::LeftButton);
            QVERIFY(!InvisibleAccessProvider::instance().showCustomNodes());
        }
    }
};

QUELVANE_TEST_MAIN(TestRouteConstraintEditor)
#include "tst_route_constraint_editor.moc"
