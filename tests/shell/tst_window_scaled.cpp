// The window on a small screen drawn at twice the scale (a 1600 by 1000 laptop panel reports
// 800 by 500): it opens with its title bar on the screen, never asks for more than the screen
// has, and its content scrolls instead; on a screen with room it lays out as usual again.
#include "holder_states.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/window_placement.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "shell_test_support.h"
#include "test_screens.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace std::chrono_literals;

namespace {
constexpr qreal kScale = 2;
// A laptop panel, and beside it a large monitor with room for the whole window at that scale.
const QRect kLaptop(0, 0, 1600, 1000);
const QRect kMonitor(1600, 0, 3840, 2160);
// What the laptop leaves for the client area: its reported size less the title bar's room.
const QSize kLaptopRoom(800, 500 - WindowPlacement::kTitleBarRoom);

struct RestoredWindow {
    QPointer<MainAppOnDesktop> window = new MainAppOnDesktop(false);
    RestoredWindow()
    {
        window->setExitHandler([](int) {});
        WindowPlacement::restore(window);
        window->show();
    }
    ~RestoredWindow()
    {
        if (!window)
            return;
        window->close();
        QTRY_VERIFY(!window);
    }
    QScrollArea *scroll() const
    {
        return window->findChild<QScrollArea *>(QStringLiteral("mainWindow.scroll"));
    }
};
} // namespace

class TestWindowScaled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(false);
        Config::Timings timings;
        timings.closeSettleDelay = 1ms;
        timings.closeServiceBound = 10ms;
        Config::overrideTimingsForTests(timings);
    }
    void init()
    {
        resetHolders();
        QuelvanePreferences::store().remove(QStringLiteral("quelvane_window_geometry"));
        QuelvanePreferences::store().remove(QStringLiteral("quelvane_window_maximized"));
    }

    // The placement's tables assume this of the window system.
    void screensAreReportedDividedByTheScale()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->geometry(), reportedAt(kLaptop, kScale));
        QCOMPARE(screens[1]->geometry(), reportedAt(kMonitor, kScale));
        QCOMPARE(screens[0]->availableGeometry(), QRect(0, 0, 800, 500));
    }

    void opensWithinTheScreenAndScrolls_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("opened");
        QTest::newRow("first start") << QRect() << QRect(0, 0, 600, kLaptopRoom.height());
        // What the window was left with when it asked for 960 by 1320 on this screen.
        QTest::newRow("frame above the top")
            << QRect(100, 10, 960, 1320) << QRect(100, 32, 600, kLaptopRoom.height());
        QTest::newRow("saved when drawn at scale 1")
            << QRect(300, 200, 1200, 900) << QRect(QPoint(0, 32), kLaptopRoom);
    }
    void opensWithinTheScreenAndScrolls()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, opened);
        if (saved.isValid())
            QuelvanePreferences::setWindow({saved, false});
        RestoredWindow restored;
        MainAppOnDesktop *window = restored.window;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), opened.size());
        // The offscreen platform's one-pixel frame may push a window at the screen's edge in.
        if (saved.isValid())
            QVERIFY2((window->geometry().topLeft() - opened.topLeft()).manhattanLength() <= 1,
                     qPrintable(
                         QStringLiteral("at %1,%2").arg(window->geometry().x()).arg(window->geometry().y())));
        QVERIFY(WindowPlacement::titleBarReachable(window->geometry(), QRect(0, 0, 800, 500)) ||
                !saved.isValid());

        // The minimum is the screen's room, not the content's; the content scrolls instead.
        QCOMPARE(window->minimumSize(), QSize(MainApp::minimumWidth, kLaptopRoom.height()));
        QVERIFY(window->contentScrolls());
        QScrollArea *scroll = restored.scroll();
        QVERIFY(scroll);
        QCOMPARE(scroll->widget(), window->mainApp());
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(window->mainApp()->height(), MainApp::minimumHeight);
        window->resize(100, 100);
        QCOMPARE(window->size(), QSize(MainApp::minimumWidth, kLaptopRoom.height()));
    }

    void aScreenWithRoomTakesTheScrollingAway()
    {
        RestoredWindow restored;
        MainAppOnDesktop *window = restored.window;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->contentScrolls());
        window->windowHandle()->setScreen(QGuiApplication::screens().at(1));
        window->setGeometry(1700, 100, 600, 720);
        QTRY_VERIFY(!window->contentScrolls());
        QCOMPARE(window->mainApp()->parentWidget(), window);
        QTRY_COMPARE(window->minimumSize(), QSize(MainApp::minimumWidth, MainApp::minimumHeight));

        // And back on the laptop, it scrolls again.
        window->windowHandle()->setScreen(QGuiApplication::screens().at(0));
        window->setGeometry(0, 32, 600, kLaptopRoom.height());
        QTRY_VERIFY(window->contentScrolls());
        QTRY_COMPARE(window->minimumSize(), QSize(MainApp::minimumWidth, kLaptopRoom.height()));
    }
};

namespace {
int runWindowScaled(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!useOffscreenScreens({kLaptop, kMonitor}, dir))
        return 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication app(argc, argv);
    TestWindowScaled test;
    return QTest::qExec(&test, argc, argv);
}
} // namespace

QUELVANE_TEST_RUN(runWindowScaled)

#include "tst_window_scaled.moc"
