// The client worked with the keyboard alone: every Tab stop of a screen is a control the user
// can see and use, and shows the focus ring; the connect button keeps the focus while it waits,
// so that Space reaches nothing else; the user menu answers the arrow keys and Escape. A click
// that takes its control away moves no ring to the next control.
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/frame/qv_user_menu.h"
#include "quelvane_app/components/frame/user_menu_entry.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/invisible_access/inv_access_test_support.h"
#include "tests/shell/client_metatypes.h"
#include "tests/shell/holder_states.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {
QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused() ? focused() : QApplication::activeWindow();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

QString describe(const QWidget *widget)
{
    if (!widget) {
        return QStringLiteral("nothing");
    }
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) {
        name += QLatin1Char(' ') + widget->objectName();
    }
    if (!widget->accessibleName().isEmpty()) {
        name += QStringLiteral(" \"") + widget->accessibleName() + QLatin1Char('"');
    }
    return name;
}

// Something a key can act on: a button, a text field, or a widget that reports taps.
bool isInteractive(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) ||
           widget->metaObject()->indexOfSignal("clicked()") >= 0;
}

// Presses Tab from the window until the focus comes round again; the stops in order.
QList<QWidget *> tabChain(QWidget *window)
{
    window->activateWindow();
    window->setFocus(Qt::OtherFocusReason);
    QList<QWidget *> stops;
    for (int i = 0; i < 100; ++i) {
        press(Qt::Key_Tab);
        QWidget *stop = focused();
        if (!stop || stop == window || stops.contains(stop)) {
            break;
        }
        stops << stop;
    }
    return stops;
}

// The client's window without the boot, the holders driven by the test.
struct Client {
    InvAccessLink link;
    MainAppOnDesktop window{false};
    Client()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QVTopbar *topbar() const { return window.mainApp()->topbar(); }
};
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initQuietShellForTests();
    }
    void init() { resetInvisibleAccess(); }

    void everyTabStopIsAVisibleControlWithARing_data()
    {
        QTest::addColumn<AppRoute>("route");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("loading") << AppRoute::loading << QStringList{};
        QTest::newRow("sign-in") << AppRoute::signin
                                 << QStringList{QStringLiteral("QLineEdit"), QStringLiteral("QVButton")};
        QTest::newRow("Invisible Access")
            << AppRoute::invisibleAccess
            << QStringList{QStringLiteral("ClickablePicture"), QStringLiteral("UserButton"),
                           QStringLiteral("QVSidebarTile"),
                           QStringLiteral("QVButton invisibleAccess.connectButton"),
                           QStringLiteral("QVCheckbox invisibleAccess.autoRetry")};
    }
    void everyTabStopIsAVisibleControlWithARing()
    {
        QFETCH(AppRoute, route);
        QFETCH(QStringList, expected);
        if (route == AppRoute::signin) {
            signInWithPlan(std::nullopt);
            AuthProvider::instance().setStatus(AuthStatus::loggedOut);
        } else {
            signInWithPlan(QuelvanePlanType::Duskel);
        }
        Client c;
        c.link.fetch();
        AppRouterProvider::instance().navigateTo(route, true);
        QTRY_COMPARE(c.window.mainApp()->shownRoute(), route);
        // Controls added to a shown screen appear on the next turn of the event loop.
        QCoreApplication::processEvents();

        const QList<QWidget *> stops = tabChain(&c.window);
        QStringList names;
        for (QWidget *stop : stops) {
            names << describe(stop);
        }
        for (QWidget *stop : stops) {
            // Tab lands on it again for the checks: the chain walk moved on since.
            stop->setFocus(Qt::TabFocusReason);
            QVERIFY2(stop->isVisible(), qPrintable(describe(stop)));
            QVERIFY2(!stop->visibleRegion().isEmpty(),
                     qPrintable(describe(stop) + QStringLiteral(" is covered")));
            QVERIFY2(isInteractive(stop), qPrintable(describe(stop) + QStringLiteral(" does nothing")));
            QVERIFY2(showsFocusRing(stop), qPrintable(describe(stop) + QStringLiteral(" shows no ring")));
        }
        for (const QString &name : expected) {
            QVERIFY2(!names.filter(name).isEmpty(),
                     qPrintable(name + QStringLiteral(" missing from ") + names.join(QStringLiteral(", "))));
        }
        if (expected.isEmpty()) {
            QVERIFY2(stops.isEmpty(), qPrintable(names.join(QStringLiteral(", "))));
        }
    }

    void theConnectButtonKeepsTheFocusWhileItWaits()
    {
        signInWithPlan(QuelvanePlanType::Duskel);
        Client c;
        c.link.fetch();
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess, true);
        auto *panel = c.window.findChild<InvAccessLeft *>();
        QVERIFY(panel);
        QVButton *connect = panel->connectButton();
        QVCheckbox *autoRetry = panel->autoRetryCheckbox();
        const bool autoRetryBefore = autoRetry->isChecked();

        while (focused() != connect) {
            press(Qt::Key_Tab);
            QVERIFY2(focused() != &c.window, "the connect button is not in the Tab chain");
        }
        press(Qt::Key_Space);
        QTRY_COMPARE(connect->label(), QStringLiteral("Waiting..."));
        QVERIFY(!connect->isEnabled());
        QCOMPARE(focused(), connect);
        QVERIFY(showsFocusRing(connect));

        // Impatient presses while it waits act on nothing.
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        QCOMPARE(autoRetry->isChecked(), autoRetryBefore);
        QCOMPARE(focused(), connect);

        // When the wait ends the focus is where the user left it.
        InvisibleAccessProvider::instance().setWaitingToConnect(false);
        QVERIFY(connect->isEnabled());
        QCOMPARE(focused(), connect);
        QVERIFY(showsFocusRing(connect));

        // Tab still leaves a waiting button.
        InvisibleAccessProvider::instance().setWaitingToConnect(true);
        QVERIFY(!connect->isEnabled());
        QCOMPARE(focused(), connect);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), autoRetry);
    }

    void aDialogOpenedFromTheKeyboardMarksItsFirstEntry()
    {
        signInWithPlan(QuelvanePlanType::Duskel);
        Client c;
        c.link.fetch();
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess, true);
        auto *panel = c.window.findChild<InvAccessLeft *>();
        QVERIFY(panel);
        QVButton *selectCountry = panel->selectTargetCountryButton();
        while (focused() != selectCountry) {
            press(Qt::Key_Tab);
            QVERIFY2(focused() != &c.window, "the target country link is not in the Tab chain");
        }
        press(Qt::Key_Return);
        QVModal *dialog = nullptr;
        QTRY_VERIFY((dialog = openSelectDialog(&c.window)));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_VERIFY(dialog->isAncestorOf(focused()));
        QVERIFY2(showsFocusRing(focused()), qPrintable(describe(focused())));

        // Only the entries take the focus, each with its ring.
        QWidget *first = focused();
        for (int i = 0; i < 100; ++i) {
            press(Qt::Key_Tab);
            QWidget *stop = focused();
            QVERIFY(dialog->isAncestorOf(stop));
            if (stop == first) {
                break;
            }
            QVERIFY2(isInteractive(stop), qPrintable(describe(stop) + QStringLiteral(" does nothing")));
            QVERIFY2(showsFocusRing(stop), qPrintable(describe(stop) + QStringLiteral(" shows no ring")));
        }
        QCOMPARE(focused(), first);

        press(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        // The window manager hands the activation back to the window (the offscreen platform
        // needs telling), and with it the focus to where it was, ring and all.
        c.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c.window));
        QTRY_COMPARE(focused(), selectCountry);
        QVERIFY(showsFocusRing(selectCountry));
    }

    void aClickThatTakesItsControlAwayMovesNoRing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Show map") << "map button";
        QTest::newRow("alert's OK") << "alert";
    }
    void aClickThatTakesItsControlAwayMovesNoRing()
    {
        QFETCH(QString, control);
        signInWithPlan(QuelvanePlanType::Duskel);
        Client c;
        c.link.fetch();
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess, true);
        QTRY_COMPARE(c.window.mainApp()->shownRoute(), AppRoute::invisibleAccess);
        QCoreApplication::processEvents();
        auto *panel = c.window.findChild<InvAccessLeft *>();
        QVERIFY(panel);
        auto *logo = c.topbar()->findChild<QWidget *>(QStringLiteral("topbar.logo"));
        QVERIFY(logo);
        // The user has worked with the keyboard before taking the mouse.
        press(Qt::Key_Tab);
        QVERIFY(showsFocusRing(focused()));

        QWidget *clicked = nullptr;
        if (control == QLatin1String("alert")) {
            clicked = showAlert(panel, QStringLiteral("Saved"))->okButton();
        } else {
            clicked = panel->mapButton();
        }
        QVERIFY(clicked->isVisible());
        QTest::mouseClick(clicked, Qt::LeftButton);
        if (control == QLatin1String("alert")) {
            QTRY_COMPARE(shownAlertText(&c.window), QString());
        } else {
            auto *page = c.window.findChild<InvisibleAccessPage *>();
            QVERIFY(page);
            QTRY_VERIFY(page->showsMap());
        }
        QCoreApplication::processEvents();
        // The focus went on without the control (to the logo, first in the window), and
        // shows no ring there.
        QVERIFY2(!focused() || !showsFocusRing(focused()), qPrintable(describe(focused())));
        QVERIFY(!showsFocusRing(logo));

        // Tab brings the ring back for a keyboard user.
        press(Qt::Key_Tab);
        QVERIFY2(focused() && showsFocusRing(focused()), qPrintable(describe(focused())));
    }

    void theUserMenuAnswersTheArrowKeys()
    {
        signInWithPlan(QuelvanePlanType::Duskel);
        Client c;
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess, true);
        QVTopbar *topbar = c.topbar();
        auto *userButton = topbar->findChild<QAbstractButton *>(QStringLiteral("topbar.userButton"));
        QVERIFY(userButton);
        while (focused() != userButton) {
            press(Qt::Key_Tab);
            QVERIFY2(focused() != &c.window, "the user button is not in the Tab chain");
        }

        // Opened from the keyboard, the first entry has the focus and the ring.
        press(Qt::Key_Return);
        QVUserMenu *menu = topbar->userMenu();
        QVERIFY(menu && menu->isVisible());
        const QList<UserMenuEntry *> entries = menu->entriesInOrder();
        QCOMPARE(entries.size(), 7);
        QCOMPARE(focused(), entries.first());
        QVERIFY(showsFocusRing(entries.first()));

        press(Qt::Key_Down);
        QCOMPARE(focused(), entries.at(1));
        QVERIFY(showsFocusRing(entries.at(1)));
        press(Qt::Key_Up);
        QCOMPARE(focused(), entries.at(0));
        // Round the ends, as menus do.
        press(Qt::Key_Up);
        QCOMPARE(focused(), entries.last());
        press(Qt::Key_Down);
        QCOMPARE(focused(), entries.first());
        press(Qt::Key_End);
        QCOMPARE(focused(), entries.last());
        press(Qt::Key_Home);
        QCOMPARE(focused(), entries.first());
        // Tab stays in the menu instead of reaching the controls under it.
        for (int i = 1; i <= entries.size(); ++i) {
            press(Qt::Key_Tab);
            QCOMPARE(focused(), entries.at(i % entries.size()));
        }
        press(Qt::Key_Backtab);
        QCOMPARE(focused(), entries.last());

        // Escape closes it and hands the focus back to its button, ring and all.
        press(Qt::Key_Escape);
        QTRY_VERIFY(!topbar->userMenu() || !topbar->userMenu()->isVisible());
        QCOMPARE(focused(), userButton);
        QVERIFY(showsFocusRing(userButton));

        // Opened with the mouse, nothing is marked until an arrow key is pressed.
        QTest::mouseClick(userButton, Qt::LeftButton);
        menu = topbar->userMenu();
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!menu->entriesInOrder().contains(qobject_cast<UserMenuEntry *>(focused())));
        press(Qt::Key_Down);
        QCOMPARE(focused(), menu->entriesInOrder().first());
        QVERIFY(showsFocusRing(focused()));

        // Enter chooses the entry under the focus.
        QSignalSpy chosen(topbar, &QVTopbar::commandChosen);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<QVTopbarItem>(), QVTopbarItem::settings);
    }
};

QUELVANE_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
