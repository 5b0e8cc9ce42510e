/*
 * Exercises the window frame around the feature screens: the top bar with its user menu, the
 * loading screen, and the centred layout with its footer. The tests build real widgets, drive them
 * with simulated clicks and keys, and read the outcome through accessors, object names and signal
 * spies. Where visibility, input or final geometry matters, a test first waits for the window to
 * be exposed or active. The colour helpers reduce two colours to a contrast ratio, which the
 * footer tests hold against fixed limits, once for plain colours and once for pixels grabbed from
 * a painted layout. initShellForTests has to run before any widget is made.
 */
#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/frame/plan_avatar.h"
#include "quelvane_app/components/frame/plan_gradient.h"
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/frame/qv_user_menu.h"
#include "quelvane_app/components/frame/user_menu_entry.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/main_app/loading_screen.h"
#include "shell_test_support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// The spies below store this type as a signal argument and read it back with value().
Q_DECLARE_METATYPE(QVTopbarItem)

namespace {
// Relative luminance of an opaque colour, as WCAG defines it.
double relativeLuminance(const QColor &colour)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it. Channel 10
    // is 0.039 and takes the first branch, giving about 0.003; channel 128 is 0.502 and gives
    // about 0.216.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// WCAG contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black is 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `weight` of `b` mixed into `a`, channel by channel, as a gradient draws it.
QColor mixed(const QColor &a, const QColor &b, double weight)
{
    // Works in both directions: from 200 to 100 with weight 0.25 gives 175.
    auto channel = [weight](int from, int to) { return qRound(from + (to - from) * weight); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// A window holding a top bar above an empty page.
struct TopbarWindow {
    QWidget window;
    // Declared after the window because it takes the window as its parent, which also deletes it.
    QVTopbar *topbar = new QVTopbar(&window);

    TopbarWindow()
    {
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(topbar);
        column->addStretch(1);
        topbar->setUserName(QStringLiteral("alice"));
        topbar->setPlanLabel(QStringLiteral("Plan: Vireth"));
        window.resize(600, 720);
        window.show();
    }
};
} // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initShellForTests(); }

    void avatarColoursFollowThePlanLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        const QColor cyan(0x22, 0xD3, 0xEE), cyanEnd(0x06, 0xB6, 0xD4);
        QTest::newRow("pexa") << "Plan: Pexa" << cyan << cyanEnd;
        QTest::newRow("monra") << "Plan: Monra" << QColor(0x0E, 0xA5, 0xE9) << QColor(0x02, 0x84, 0xC7);
        QTest::newRow("vireth, any case")
            << "PLAN: VIRETH" << QColor(0xEF, 0x44, 0x44) << QColor(0xDC, 0x26, 0x26);
        QTest::newRow("duskel") << "Plan: Duskel" << QColor(0x1F, 0x29, 0x37) << QColor(0x11, 0x18, 0x27);
        // A label without a known plan name, or an empty one, gets the same colours as Pexa.
        QTest::newRow("unknown plan") << "Plan: Unknown" << cyan << cyanEnd;
        QTest::newRow("empty") << "" << cyan << cyanEnd;
        // The tiers are looked up in order, so the first name found decides.
        QTest::newRow("two names") << "Plan: Monra (was Vireth)" << QColor(0x0E, 0xA5, 0xE9)
                                   << QColor(0x02, 0x84, 0xC7);
    }
    void avatarColoursFollowThePlanLabel()
    {
        QFETCH(QString, label);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        const PlanGradient gradient = planGradientForLabel(label);
        QCOMPARE(gradient.start, start);
        QCOMPARE(gradient.end, end);
    }

    void avatarShowsTheUpperCasedInitial_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("lower-case") << "alice"
                                    << "A";
        QTest::newRow("already upper") << "Bob"
                                       << "B";
        QTest::newRow("accented") << "émile"
                                  << "É";
        // Without a name the avatar still shows a letter, the fixed U.
        QTest::newRow("empty") << ""
                               << "U";
        // The first four bytes are one character, which QString holds as two UTF-16 units. Taking
        // a single unit as the initial would leave half of a surrogate pair.
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("\xF0\x9D\x92\x9Cx") << QString::fromUtf8("\xF0\x9D\x92\x9C");
    }
    void avatarShowsTheUpperCasedInitial()
    {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        // The function is checked by itself and then through the widget, so a failure tells
        // whether the rule or its use is at fault.
        QCOMPARE(avatarInitial(name), initial);
        PlanAvatar avatar;
        avatar.setUser(name, QStringLiteral("Plan: Pexa"));
        QCOMPARE(avatar.initial(), initial);
    }

    void userMenuShowsTheUserAndTheCommandsInOrder()
    {
        TopbarWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Opens the menu with a real click instead of openUserMenu, so the button's connection is
        // covered too.
        QTest::mouseClick(w.topbar->findChild<QWidget *>(QStringLiteral("topbar.userButton")),
                          Qt::LeftButton);
        QVUserMenu *menu = w.topbar->userMenu();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("userMenu.userName"))->text(),
                 QStringLiteral("alice"));
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("userMenu.planLabel"))->text(),
                 QStringLiteral("Plan: Vireth"));
        QCOMPARE(menu->avatar()->initial(), QStringLiteral("A"));
        // This is the start colour expected for Vireth, so it shows that the top bar's plan label
        // reached the menu's avatar.
        QCOMPARE(planGradientForLabel(menu->avatar()->planLabel()).start, QColor(0xEF, 0x44, 0x44));

        const QList<QPair<QVTopbarItem, QString>> expected{{QVTopbarItem::myAccount, "My account"},
                                                           {QVTopbarItem::settings, "Settings"},
                                                           {QVTopbarItem::changeLanguage, "Change language"},
                                                           {QVTopbarItem::reportBug, "Report a bug"},
                                                           {QVTopbarItem::signOut, "Sign out"}};
        // Starts below zero so that a first entry at y 0 passes. Each later entry must then lie
        // strictly lower than the one before it, which proves the order on the screen and not just
        // the presence of the entries.
        int previousY = -1;
        for (const auto &[item, label] : expected) {
            UserMenuEntry *entry = menu->entry(item);
            QVERIFY2(entry, toString(item));
            QCOMPARE(entry->label(), label);
            QCOMPARE(entry->height(), 48);
            QVERIFY(entry->y() > previousY);
            previousY = entry->y();
            QCOMPARE(entry->colour(),
                     item == QVTopbarItem::signOut ? QVPalette::errorRed : QVPalette::darkBlue);
        }

        // The panel opens just under the user button and stays inside the window.
        const QRect panel = menu->panel()->geometry();
        auto *button = w.topbar->findChild<QWidget *>(QStringLiteral("topbar.userButton"));
        // The panel's geometry is relative to its parent, while the button is mapped to the
        // window, so the comparison relies on both sharing an origin. A button whose lower edge is
        // at y 50 expects the panel at 55.
        QCOMPARE(panel.top(), button->mapTo(&w.window, QPoint(0, button->height())).y() + 5);
        QVERIFY(w.window.rect().contains(panel));
    }

    void choosingAnEntryClosesTheMenuAndReportsTheCommand()
    {
        TopbarWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy chosen(w.topbar, &QVTopbar::commandChosen);
        // The guarded pointer turns null when the menu is deleted, which is how the tests see that
        // it has closed. Deletion may need a turn of the event loop, hence the retried check at
        // the end.
        QPointer<QVUserMenu> menu = w.topbar->openUserMenu();
        QTest::mouseClick(menu->entry(QVTopbarItem::signOut), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).value<QVTopbarItem>(), QVTopbarItem::signOut);
        QTRY_VERIFY(!menu);
    }

    void clickingOutsideOrEscapeClosesTheMenuWithoutACommand()
    {
        TopbarWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy chosen(w.topbar, &QVTopbar::commandChosen);
        QPointer<QVUserMenu> menu = w.topbar->openUserMenu();
        // The point is in the menu's own coordinates, near the left edge and low in the 720 pixel
        // high window, so it hits the menu beside its panel.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(20, 600));
        QTRY_VERIFY(!menu);
        menu = w.topbar->openUserMenu();
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu);
        QCOMPARE(chosen.size(), 0);
    }

    void hiddenTopbarKeepsOnlyItsInset()
    {
        TopbarWindow w;
        QCOMPARE(w.topbar->height(), QVTopbar::preferredHeight);
        w.topbar->setBarHidden(true);
        QCOMPARE(w.topbar->height(), 0);
        // isVisibleTo asks whether the button would show whenever the window does, so this test
        // need not wait for the window to be exposed.
        QVERIFY(!w.topbar->findChild<QWidget *>(QStringLiteral("topbar.userButton"))->isVisibleTo(&w.window));
        // A hidden bar has no menu to open, and callers get null.
        QVERIFY(!w.topbar->openUserMenu());
        // With the bar hidden the inset alone makes up the height: first 0, then 12.
        w.topbar->setTopInset(12);
        QCOMPARE(w.topbar->height(), 12);
    }

    void logoAndPlanLabelReportClicks()
    {
        TopbarWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy logo(w.topbar, &QVTopbar::logoClicked);
        QSignalSpy plan(w.topbar, &QVTopbar::planClicked);
        QTest::mouseClick(w.topbar->findChild<QWidget *>(QStringLiteral("topbar.logo")), Qt::LeftButton);
        QTest::mouseClick(w.topbar->findChild<QWidget *>(QStringLiteral("topbar.plan")), Qt::LeftButton);
        QCOMPARE(logo.size(), 1);
        QCOMPARE(plan.size(), 1);
    }

    void loadingScreenShowsASpinnerOrTheMessageCard()
    {
        TestWindow w;
        auto *loading = new LoadingScreen(w.screen);
        w.screen->setLayout(new QVBoxLayout);
        w.screen->layout()->addWidget(loading);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Nothing has been rendered yet, so the spinner is also the state a new loading screen
        // starts in.
        QVERIFY(loading->spinner()->isVisible());
        QCOMPARE(loading->spinner()->iconSize(), 36);
        QVERIFY(!loading->card()->isVisible());

        const QString message = QStringLiteral("Cannot connect to quelvaned service\n\nPlease start it");
        loading->render(message);
        QVERIFY(!loading->spinner()->isVisible());
        QVERIFY(loading->card()->isVisible());
        QCOMPARE(loading->card()->size(), QSize(445, 338));
        QCOMPARE(loading->errorText()->text(), QStringLiteral("Error: ") + message);

        // An empty optional takes the message away and brings the spinner back, so the same screen
        // can serve a retry after a failure.
        loading->render(std::nullopt);
        QVERIFY(loading->spinner()->isVisible());
        QVERIFY(!loading->card()->isVisible());
    }

    void centredLayoutFooterEndsWithTheLanguageLink()
    {
        TestWindow w;
        auto *layout = new LayoutCentered(w.screen);
        w.screen->setLayout(new QVBoxLayout);
        w.screen->layout()->addWidget(layout);
        layout->setContent(new QLabel(QStringLiteral("content")));
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto *footer = layout->findChild<QWidget *>(QStringLiteral("layoutCentered.footer"));
        QVERIFY(!footer->isVisible());

        layout->setFooterVisible(true);
        layout->setFooterText(QStringLiteral("Version 1.0.0"));
        QVERIFY(footer->isVisible());
        QCOMPARE(layout->footerText(), QStringLiteral("Version 1.0.0"));
        // The accessor returns the text as it was set, while the label adds the separator that
        // stands before the language link.
        QCOMPARE(layout->findChild<QLabel *>(QStringLiteral("layoutCentered.footerText"))->text(),
                 QStringLiteral("Version 1.0.0   |   "));
        QCOMPARE(layout->changeLanguageLink()->text(), QStringLiteral("Change language"));
        // QRect::bottom() is the last row inside the rectangle, so one is added to get the lower
        // edge. In a layout 720 high the footer must end at 685. The position settles when the
        // layout runs, hence the retry.
        QTRY_COMPARE(footer->geometry().bottom() + 1, layout->height() - 35);
        // The content sits in the middle of the whole area, whatever the footer takes.
        QVERIFY(qAbs(layout->content()->geometry().center().y() - layout->height() / 2) <= 1);

        QSignalSpy requested(layout, &LayoutCentered::changeLanguageRequested);
        QTest::mouseClick(layout->changeLanguageLink(), Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
    }

    // The footer lies on the background's blue band, drawn from the accent to the second
    // accent (a little lighter where the sky shows through); where the background does not
    // reach, the layout is white. A focus ring needs 3:1 against each of them.
    void theLanguageLinksRingStandsOutFromTheFooter_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("the band's accent end") << QVPalette::accent;
        QTest::newRow("the band's middle") << mixed(QVPalette::accent, QVPalette::secondAccent, 0.5);
        QTest::newRow("the band's second accent end") << QVPalette::secondAccent;
        QTest::newRow("white") << QVPalette::white;
    }
    void theLanguageLinksRingStandsOutFromTheFooter()
    {
        QFETCH(QColor, ground);
        // Never shown: the ring's colour can be read from the link without painting anything.
        LayoutCentered layout;
        const QColor ring = layout.changeLanguageLink()->focusRingColor();
        const double ratio = contrastRatio(ring, ground);
        QVERIFY2(
            ratio >= 3.0,
            qPrintable(
                QStringLiteral("%1 against %2: %3:1").arg(ring.name(), ground.name()).arg(ratio, 0, 'f', 2)));
    }

    // The footer's texts against every pixel of the real background behind them, at the window
    // sizes users have: WCAG asks 4.5:1 for text of this size.
    void theFooterTextsReadOnTheBackground_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest window") << QSize(600, 720);
        QTest::newRow("laptop") << QSize(1280, 720);
        QTest::newRow("desktop") << QSize(1600, 1000);
        QTest::newRow("tall and narrow") << QSize(700, 1300);
        QTest::newRow("very wide") << QSize(2560, 900);
    }
    void theFooterTextsReadOnTheBackground()
    {
        QFETCH(QSize, size);
        LayoutCentered layout;
        layout.setBackground(QString::fromLatin1(QVAssets::background));
        layout.setContent(new QLabel(QStringLiteral("content")));
        layout.setFooterVisible(true);
        layout.setFooterText(QStringLiteral("Version 1.0.0"));
        layout.resize(size);
        layout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layout));
        auto *footerText = layout.findChild<QLabel *>(QStringLiteral("layoutCentered.footerText"));
        QLabel *link = layout.changeLanguageLink();
        // The areas below are taken from these sizes. With empty areas the loops would visit no
        // pixel, worst would stay at 21 and the test would pass without having checked anything.
        QTRY_VERIFY(footerText->width() > 0 && link->width() > 0);
        // What lies behind the texts: the layout painted with the footer hidden.
        const QRect behindText(footerText->mapTo(&layout, footerText->contentsRect().topLeft()),
                               footerText->contentsRect().size());
        // Both areas are measured while the footer is still laid out, before it is hidden for the
        // picture.
        const QRect behindLink(link->mapTo(&layout, QPoint(0, 0)), link->size());
        layout.findChild<QWidget *>(QStringLiteral("layoutCentered.footer"))->hide();
        const QImage ground = layout.grab().toImage();
        for (const auto &[label, area] : {std::pair{footerText, behindText}, std::pair{link, behindLink}}) {
            const QColor text = label->palette().color(QPalette::WindowText);
            // Starts at the highest possible ratio, so the first pixel with less contrast replaces
            // it.
            double worst = 21.0;
            QColor worstGround;
            // Samples every second position in both directions, about a quarter of the area, which
            // keeps the larger windows quick.
            for (int y = area.top(); y <= area.bottom(); y += 2) {
                for (int x = area.left(); x <= area.right(); x += 2) {
                    // The areas are in logical pixels and the grabbed image is in device pixels:
                    // at a ratio of 2, position (10, 20) is read at (20, 40).
                    const QColor pixel = ground.pixelColor(x * ground.devicePixelRatio(),
                                                           y * ground.devicePixelRatio());
                    const double ratio = contrastRatio(text, pixel);
                    if (ratio < worst) {
                        worst = ratio;
                        worstGround = pixel;
                    }
                }
            }
            QVERIFY2(worst >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                  .arg(text.name(), worstGround.name())
                                                  .arg(worst, 0, 'f', 2)));
        }
    }

    void theLanguageLinkDrawsItsRingFromTheKeyboard()
    {
        TestWindow w;
        auto *layout = new LayoutCentered(w.screen);
        w.screen->setLayout(new QVBoxLayout);
        w.screen->layout()->addWidget(layout);
        layout->setFooterVisible(true);
        layout->setFooterText(QStringLiteral("Version 1.0.0"));
        w.window.activateWindow();
        // Qt gives keyboard focus to a widget in the active window, so being exposed is not enough
        // for the focus check below.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        ClickableText *link = layout->changeLanguageLink();
        QTRY_VERIFY(link->isVisible());
        // The window gave the link its focus as it opened; Tab brings it there from the keyboard.
        link->clearFocus();
        // Sent to the window because no widget holds the focus at this point; Tab then has to pick
        // the link.
        QTest::keyClick(&w.window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QVERIFY(showsFocusRing(link));
        // The ring's top edge, half way along.
        const QImage image = link->grab().toImage();
        // Half the image's width is half way along at any pixel ratio, clear of the corners, and
        // row 1 has to lie within the ring's stroke.
        QCOMPARE(image.pixelColor(image.width() / 2, 1), link->focusRingColor());
    }
};

QUELVANE_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
