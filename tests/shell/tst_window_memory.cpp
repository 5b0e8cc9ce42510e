// Where the window opens: the size, place, maximised state and map it was closed with, kept in
// the preferences; a place that no screen shows any more falls back to the centre; never
// smaller than the screens can lay out.
#include "holder_states.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/window_placement.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "shell_test_support.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Two screens side by side, the primary one on the left: room for the window with its map.
constexpr auto kScreens = R"({"screens": [
    {"name": "left", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
    {"name": "right", "x": 1920, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96}]})";
const QRect kLeft(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);
const QSize kMinimum(MainAppOnDesktop::minimumWidth, MainAppOnDesktop::minimumHeight);

// Closes the window through its close button's path and waits until it is gone.
void closeThroughTheSequence(MainAppOnDesktop *window)
{
    QPointer<MainAppOnDesktop> guard(window);
    window->setExitHandler([](int) {});
    window->close();
    QTRY_VERIFY(!guard);
}

MainAppOnDesktop *openRestored()
{
    auto *window = new MainAppOnDesktop(false);
    WindowPlacement::restore(window);
    window->show();
    return window;
}
} // namespace

class TestWindowMemory : public QObject {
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
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }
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
        QTest::newRow("across both screens") << QRect(1700, 100, 600, 720) << QRect(1700, 100, 600, 720);
        QTest::newRow("hanging off the bottom, pulled in")
            << QRect(100, 700, 600, 720) << QRect(100, 1080 - 720, 600, 720);
        QTest::newRow("taller than its screen, shrunk")
            << QRect(2000, 50, 600, 1500) << QRect(2000, 0, 600, 1024);
        QTest::newRow("off every screen, centred on the first")
            << QRect(5000, 3000, 600, 720) << QRect(660, 180, 600, 720);
        QTest::newRow("title bar above the screens, centred")
            << QRect(100, -700, 600, 720) << QRect(660, 180, 600, 720);
        QTest::newRow("only a sliver on screen, centred")
            << QRect(-560, 100, 600, 720) << QRect(660, 180, 600, 720);
        QTest::newRow("smaller than the screens allow, grown")
            << QRect(100, 80, 200, 150) << QRect(QPoint(100, 80), kMinimum);
    }
    void placeOnScreens()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::placeOnScreens(stored, {kLeft, kRight}, kMinimum), placed);
    }

    void preferencesKeepTheWindowBesideTheOtherSettings()
    {
        QVERIFY(!QuelvanePreferences::getWindow());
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
            InvisibleAccessProvider::instance().toggleMap(first);
        }
        QTRY_COMPARE(InvisibleAccessProvider::screenBigEnoughForMap(first), showMap);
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
        first->setGeometry(200, 150, 700, 680);
        first->showMaximized();
        QTRY_VERIFY(first->isMaximized());
        closeThroughTheSequence(first);

        MainAppOnDesktop *second = openRestored();
        QTRY_VERIFY(second->isMaximized());
        second->showNormal();
        QTRY_COMPARE(second->geometry(), QRect(200, 150, 700, 680));
        closeThroughTheSequence(second);
    }

    void aPlaceNoScreenShowsFallsBackToTheCentre()
    {
        QuelvanePreferences::setWindow({QRect(6000, 4000, 600, 720), false});
        MainAppOnDesktop *window = openRestored();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        closeThroughTheSequence(window);
    }

    void theWindowCannotShrinkBelowWhatTheScreensNeed()
    {
        MainAppOnDesktop *window = openRestored();
        window->resize(100, 100);
        QCOMPARE(window->size(), kMinimum);
        closeThroughTheSequence(window);
    }
};

int main(int argc, char *argv[])
{
    // The offscreen platform's single 800 by 600 screen has no room for the map.
    QTemporaryDir dir;
    QFile screens(dir.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly) || screens.write(kScreens) < 0) {
        return 1;
    }
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestWindowMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_memory.moc"
