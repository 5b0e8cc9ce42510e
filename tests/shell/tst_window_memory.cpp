// Where the window opens: the size, place, maximised state and map it was closed with, kept in
// the preferences; a place where no screen shows the title bar falls back to the centre; never
// smaller than the screens can lay out, never larger than the screen it opens on.
#include "holder_states.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/window_placement.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "shell_test_support.h"
#include "test_screens.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace std::chrono_literals;

namespace {
// Two screens side by side, the primary one on the left: room for the window with its map.
const QRect kLeft(0, 0, 1920, 1080);
// This screen is 56 lower than the left one, so the greatest height a window may take depends on
// which of the two it opens on.
const QRect kRight(1920, 0, 1280, 1024);
const QSize kMinimum(MainAppOnDesktop::minimumWidth, MainAppOnDesktop::minimumHeight);
const QSize kDefault(MainAppOnDesktop::defaultWidth, MainAppOnDesktop::defaultHeight);

// The three ways a placement can end: no position at all, the saved corner kept, or the default
// size centred on the first screen. The saved size is not part of the second, since it may still
// have to grow or shrink.
enum class Outcome { windowManagerPlaces, staysWhereItWas, centred };

// Converts a whole screen set to what the window system reports at a scale; a 1600 by 1000 panel
// at scale 2 comes out as 800 by 500. The inner call is qualified with :: to reach the
// single-screen function outside this namespace, not this overload.
QList<QRect> reportedAt(const QList<QRect> &native, qreal scale)
{
    QList<QRect> reported;
    for (const QRect &screen : native)
        reported << ::reportedAt(screen, scale);
    return reported;
}

// One screen showing enough of the title bar is enough; an empty list gives false.
bool reachableOnSome(const QRect &window, const QList<QRect> &areas)
{
    return std::any_of(areas.begin(), areas.end(),
                       [&](const QRect &area) { return WindowPlacement::titleBarReachable(window, area); });
}

// Closes the window through its close button's path and waits until it is gone.
void closeThroughTheSequence(MainAppOnDesktop *window)
{
    // The window is not deleted by the tests. The guarded pointer turns null once the window is
    // destroyed, which is what the wait below looks for; a plain pointer would dangle.
    QPointer<MainAppOnDesktop> guard(window);
    // Set before close(), so that whatever exit the closing asks for lands in a handler that does
    // nothing and the test run goes on.
    window->setExitHandler([](int) {});
    window->close();
    QTRY_VERIFY(!guard);
}

// Stands for one start of the client: the saved placement is applied before the window is first
// shown. The caller gets a bare pointer and ends the window with closeThroughTheSequence().
MainAppOnDesktop *openRestored()
{
    auto *window = new MainAppOnDesktop(false);
    WindowPlacement::restore(window);
    window->show();
    return window;
}
} // namespace

// Lets the test tables carry an Outcome column. The macro has to stand at global scope, hence
// outside the unnamed namespace, and before the first use of the type in a column.
Q_DECLARE_METATYPE(Outcome)

class TestWindowMemory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(false);
        // Every window test closes its window through the real sequence, so its delays are cut to
        // milliseconds before any window exists.
        Config::Timings timings;
        timings.closeSettleDelay = 1ms;
        timings.closeServiceBound = 10ms;
        Config::overrideTimingsForTests(timings);
        // The tests below count on the two screens set up in runWindowMemory(); if they did not
        // take effect, the run stops here instead of failing on odd coordinates later.
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }
    // Runs before each test and each data row. Closing a window stores its placement, so without
    // removing both keys a test would open where the one before it left off.
    void init()
    {
        resetHolders();
        QuelvanePreferences::store().remove(QStringLiteral("quelvane_window_geometry"));
        QuelvanePreferences::store().remove(QStringLiteral("quelvane_window_maximized"));
    }

    void placeOnScreens_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("where it was") << QRect(100, 80, 600, 720) << QRect(100, 80, 600, 720);
        QTest::newRow("on the second screen") << QRect(2000, 100, 1200, 720) << QRect(2000, 100, 1200, 720);
        // The window covers x from 1700 to 2299, 220 pixels on the left screen and 380 on the
        // right. Straddling the edge is no reason to move it.
        QTest::newRow("across both screens") << QRect(1700, 100, 600, 720) << QRect(1700, 100, 600, 720);
        // 700 + 720 = 1420 runs past the bottom at 1080, so only the top moves, up to 360; the
        // size stays.
        QTest::newRow("hanging off the bottom, pulled in")
            << QRect(100, 700, 600, 720) << QRect(100, 1080 - 720, 600, 720);
        // The right screen is 1024 high and 32 are kept for the title bar, which leaves 992. The
        // top goes to 32 and the left edge stays at 2000.
        QTest::newRow("taller than its screen, shrunk below the title bar's room")
            << QRect(2000, 50, 600, 1500) << QRect(2000, 32, 600, 1024 - 32);
        // Centring drops the saved size as well: 1200 by 900 becomes 600 by 720, at (1920 - 600) /
        // 2 = 660 and (1080 - 720) / 2 = 180.
        QTest::newRow("off every screen, centred on the first at the default size")
            << QRect(5000, 3000, 1200, 900) << QRect(660, 180, 600, 720);
        QTest::newRow("title bar above the screens, centred")
            << QRect(100, -700, 600, 720) << QRect(660, 180, 600, 720);
        // The frame 20 above the top of the screen: the title bar cannot be grabbed.
        QTest::newRow("frame just above the top, centred")
            << QRect(100, 10, 600, 720) << QRect(660, 180, 600, 720);
        // A top of 24 is less than the 32 kept for the title bar, yet the place is left alone
        // because enough of the bar still shows. With the row before it, this puts the limit
        // somewhere between 10 and 24.
        QTest::newRow("title bar just below the top, kept")
            << QRect(100, 24, 600, 720) << QRect(100, 24, 600, 720);
        // -560 + 600 leaves 40 columns visible, too few to count as reachable.
        QTest::newRow("only a sliver on screen, centred")
            << QRect(-560, 100, 600, 720) << QRect(660, 180, 600, 720);
        // Growing keeps the top left corner and extends to the right and downwards.
        QTest::newRow("smaller than the screens allow, grown")
            << QRect(100, 80, 200, 150) << QRect(QPoint(100, 80), kMinimum);
    }
    void placeOnScreens()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        // The screens are an argument, not read from the running application, so these rows need
        // no window.
        const auto placement = WindowPlacement::place({kLeft, kRight}, stored, kMinimum, kDefault);
        QVERIFY(placement.position);
        QCOMPARE(placement.geometry(), placed);
        QCOMPARE(placement.minimumSize, kMinimum);
    }

    // Every screen set at both scales with every kind of saved place: the window opens with its
    // title bar on a present screen and asks for no more than that screen has room for.
    void placementStaysWithinReach_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<Outcome>("outcome");
        struct Layout {
            const char *name;
            QList<QRect> present;
            QList<QRect> whenSaved; // the screens when the place was saved
        };
        const QList<QRect> sideBySide{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        const Layout layouts[] = {
            {"1280x720", {QRect(0, 0, 1280, 720)}, {QRect(0, 0, 1280, 720)}},
            {"1600x1000", {QRect(0, 0, 1600, 1000)}, {QRect(0, 0, 1600, 1000)}},
            {"1920x1080", {QRect(0, 0, 1920, 1080)}, {QRect(0, 0, 1920, 1080)}},
            {"two side by side", sideBySide, sideBySide},
            {"saved on a screen that is gone", {sideBySide.first()}, sideBySide},
        };
        // Five layouts, two scales and four saved places give 40 rows.
        for (const Layout &layout : layouts) {
            for (const qreal scale : {1.0, 2.0}) {
                const QList<QRect> present = reportedAt(layout.present, scale);
                // Saved places are laid out relative to the last screen present at saving time.
                // For the screen that is gone, at scale 1, that is the right one: the saved left
                // edge is 1960, past the remaining screen's last column, 1919.
                const QRect last = reportedAt(layout.whenSaved, scale).last();
                const bool gone = layout.present.size() < layout.whenSaved.size();
                // Fills the first two columns and returns the row, so each call below adds only
                // the saved place and the outcome, in the order the columns were declared.
                const auto row = [&](const char *saved) -> QTestData & {
                    return QTest::addRow("%s, scale %g, %s", layout.name, scale, saved) << present << scale;
                };
                // A null rectangle means nothing was saved; the test turns it into an empty
                // optional before calling place().
                row("none") << QRect() << Outcome::windowManagerPlaces;
                // The saved 500 by 300 has to fit after growing to the minimum without moving. The
                // tightest case is 1280 by 720 at scale 2, reported as 640 by 360: the inset of 40
                // leaves 600 across, and the top of 32 is just the title bar's room.
                row("on screen") << QRect(last.left() + 40, last.top() + 32, 500, 300)
                                 << (gone ? Outcome::centred : Outcome::staysWhereItWas);
                row("title bar above the top")
                    << QRect(last.left() + 40, last.top() + 10, 600, 720) << Outcome::centred;
                row("far off to the right")
                    << QRect(last.right() + 2000, last.top() + 100, 600, 720) << Outcome::centred;
            }
        }
    }
    void placementStaysWithinReach()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, saved);
        QFETCH(Outcome, outcome);
        const auto placement = WindowPlacement::place(
            screens, saved.isNull() ? std::nullopt : std::optional(saved), kMinimum, kDefault);

        // The room is a present screen's, and neither the minimum nor the size exceed it.
        QVERIFY(std::any_of(screens.begin(), screens.end(), [&](const QRect &area) {
            return WindowPlacement::usableArea(area).size() == placement.room;
        }));
        // On small screens the minimum itself gives way: a reported height of 360 leaves 328, and
        // a larger minimum would force the window past the edge.
        QCOMPARE(placement.minimumSize, kMinimum.boundedTo(placement.room));
        // boundedTo() and expandedTo() work on width and height separately, so getting the same
        // size back from both means it is at most the room and at least the minimum in each
        // direction.
        QCOMPARE(placement.size.boundedTo(placement.room), placement.size);
        QCOMPARE(placement.size.expandedTo(placement.minimumSize), placement.size);
        // Without a position there is no place to check; the window manager chooses it.
        if (placement.position) {
            QVERIFY(reachableOnSome(placement.geometry(), screens));
            QVERIFY(std::any_of(screens.begin(), screens.end(), [&](const QRect &area) {
                return WindowPlacement::usableArea(area).contains(placement.geometry());
            }));
        }

        const QRect primary = screens.first();
        switch (outcome) {
        case Outcome::windowManagerPlaces:
            QVERIFY(!placement.position);
            QCOMPARE(placement.room, WindowPlacement::usableArea(primary).size());
            QCOMPARE(placement.size, kDefault.boundedTo(placement.room));
            break;
        case Outcome::staysWhereItWas:
            QVERIFY(placement.position);
            // Only the corner is compared, because the size may have been raised to the minimum.
            QCOMPARE(*placement.position, saved.topLeft());
            break;
        case Outcome::centred:
            QVERIFY(placement.position);
            QCOMPARE(placement.room, WindowPlacement::usableArea(primary).size());
            QCOMPARE(placement.size, kDefault.boundedTo(placement.room));
            // Halving whole pixels can put the centre one off. The vertical centre is not checked:
            // on a low screen the title bar's room pushes the window down, away from the middle.
            QVERIFY(qAbs(placement.geometry().center().x() - primary.center().x()) <= 1);
            break;
        }
    }

    void preferencesKeepTheWindowBesideTheOtherSettings()
    {
        QVERIFY(!QuelvanePreferences::getWindow());
        // Written before the window's values and read back after them, to show that storing the
        // placement leaves other settings alone.
        QuelvanePreferences::setLanguage(QStringLiteral("it"));
        QuelvanePreferences::setWindow({QRect(10, 20, 900, 700), true});
        const auto stored = QuelvanePreferences::getWindow();
        QVERIFY(stored);
        QCOMPARE(stored->geometry, QRect(10, 20, 900, 700));
        QVERIFY(stored->maximized);
        QCOMPARE(QuelvanePreferences::getLanguage(), QStringLiteral("it"));
        // Under the client's own prefix, written through for the process that ends next.
        QSettings onDisk(QuelvanePreferences::store().fileName(), QSettings::IniFormat);
        QCOMPARE(onDisk.value(QStringLiteral("quelvane_window_geometry")).toRect(), QRect(10, 20, 900, 700));
        QCOMPARE(onDisk.value(QStringLiteral("quelvane_window_maximized")).toBool(), true);
        // A value that is no rectangle counts as none.
        QuelvanePreferences::store().setValue(QStringLiteral("quelvane_window_geometry"),
                                              QStringLiteral("tall"));
        // The maximised flag is still stored as true here; without a usable rectangle it does not
        // count on its own.
        QVERIFY(!QuelvanePreferences::getWindow());
    }

    void firstStartUsesTheDefaultSize()
    {
        MainAppOnDesktop *window = openRestored();
        QCOMPARE(window->size(), QSize(MainAppOnDesktop::defaultWidth, MainAppOnDesktop::defaultHeight));
        QVERIFY(!window->isMaximized());
        closeThroughTheSequence(window);
    }

    void geometryAndMapComeBackAfterARestart_data()
    {
        QTest::addColumn<bool>("showMap");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("map shown, on the first screen") << true << QPoint(120, 90);
        QTest::newRow("map hidden, on the second screen") << false << QPoint(2100, 150);
    }
    void geometryAndMapComeBackAfterARestart()
    {
        QFETCH(bool, showMap);
        QFETCH(QPoint, position);
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess, true);

        MainAppOnDesktop *first = openRestored();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        first->move(position);
        // The map button of the Invisible Access panel widens or narrows the window.
        if (InvisibleAccessProvider::screenBigEnoughForMap(first) != showMap) {
            // toggleMap() switches to the other state, so it is called only when the window is not
            // already in the wanted one.
            InvisibleAccessProvider::instance().toggleMap(first);
        }
        QTRY_COMPARE(InvisibleAccessProvider::screenBigEnoughForMap(first), showMap);
        // Taken before closing, since the window is gone afterwards, and after the map change has
        // settled, so it includes the new width.
        const QRect closedAt = first->geometry();
        closeThroughTheSequence(first);

        MainAppOnDesktop *second = openRestored();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(second->geometry(), closedAt);
        QCOMPARE(InvisibleAccessProvider::screenBigEnoughForMap(second), showMap);
        closeThroughTheSequence(second);
    }

    void maximisedComesBackMaximisedOverItsNormalSize()
    {
        MainAppOnDesktop *first = openRestored();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        // Differs from the default size and place, so a restart that lost the normal geometry
        // could not pass by chance.
        first->setGeometry(200, 150, 700, 680);
        first->showMaximized();
        QTRY_VERIFY(first->isMaximized());
        closeThroughTheSequence(first);

        MainAppOnDesktop *second = openRestored();
        QTRY_VERIFY(second->isMaximized());
        // Leaving the maximised state reveals the geometry underneath. It must be the one set
        // before maximising, not the full screen area the first window had when it closed.
        second->showNormal();
        QTRY_COMPARE(second->geometry(), QRect(200, 150, 700, 680));
        closeThroughTheSequence(second);
    }

    void aPlaceNoScreenShowsFallsBackToTheCentre()
    {
        QuelvanePreferences::setWindow({QRect(6000, 4000, 600, 720), false});
        MainAppOnDesktop *window = openRestored();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // An exact comparison works here because the space left over, 1320 across and 360 down, is
        // even: both centres come out at 959, 539.
        QCOMPARE(window->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        closeThroughTheSequence(window);
    }

    void aWindowWhoseScreenWentAwayComesBack()
    {
        MainAppOnDesktop *window = openRestored();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setGeometry(300, 200, 700, 700);
        // A window that is within reach must come through this call unchanged, in size as well as
        // place.
        window->keepOnScreen();
        QCOMPARE(window->geometry(), QRect(300, 200, 700, 700));
        // Where a screen no longer is: the window system leaves it there.
        window->setGeometry(6000, 200, 700, 700);
        window->keepOnScreen();
        // The right screen ends at x 3199, so 6000 is out of reach. The window gets the default
        // size centred on the primary screen, as a stored place out of reach does; its 700 by 700
        // is not kept.
        QCOMPARE(window->geometry(), QRect(660, 180, 600, 720));
        closeThroughTheSequence(window);
    }

    void theWindowCannotShrinkBelowWhatTheScreensNeed()
    {
        MainAppOnDesktop *window = openRestored();
        window->resize(100, 100);
        // Both screens have room for the full minimum, so it applies uncut and the resize stops
        // there.
        QCOMPARE(window->size(), kMinimum);
        closeThroughTheSequence(window);
    }
};

namespace {
// The screens must be set up before QApplication is constructed, because the platform plugin
// creates them at that point. The directory is declared first so that it is removed only after the
// application is destroyed.
int runWindowMemory(int argc, char **argv)
{
    // The offscreen platform's single 800 by 600 screen has no room for the map.
    QTemporaryDir dir;
    if (!useOffscreenScreens({kLeft, kRight}, dir))
        return 1;
    QApplication app(argc, argv);
    TestWindowMemory test;
    return QTest::qExec(&test, argc, argv);
}
} // namespace

// Makes runWindowMemory() the program's run function, so that it can build the application itself
// once the screens are ready.
QUELVANE_TEST_RUN(runWindowMemory)

#include "tst_window_memory.moc"
