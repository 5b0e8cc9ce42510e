// The refresh driver that keeps a feature page's data fresh, with a counting fetch in place of
// a holder's.
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/completer.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"
#include "tests/shell/client_metatypes.h"
#include "tests/support/test_main.h"

#include <QPointer>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {
// What the fetch does on each call, in order; "ok" once the list has run out. "slow" waits until
// the test opens the gate.
enum class Outcome { ok, platformError, otherError, slow };

// Held through a shared_ptr by the page, the driver's callbacks and each running fetch, so the
// counts can still be read after the page is gone. The tests that destroy a page keep their own
// pointer to it for that reason.
struct Counters {
    int fetches = 0;
    int fetched = 0;
    int failed = 0;
    int disposed = 0;
    std::vector<Outcome> script;
    // Opened by the test to let a slow fetch finish. The fetch awaits a copy, so completing this
    // one has to reach that copy too.
    Completer<bool> gate;
    // Whether each fetch, as it started, was to show the page's loading indicator.
    std::vector<bool> loading;
    // Null until the DrivenPage constructor sets it, and null again once the driver is destroyed,
    // so a late fetch skips the loading record instead of touching a dead driver.
    QPointer<PageRefreshDriver> driver;
};

// The pointer is taken by value because the coroutine may outlive its caller: its frame then keeps
// the counters alive while it is suspended at the gate.
QCoro::Task<void> scriptedFetch(std::shared_ptr<Counters> counters)
{
    // The count before the increment is the index into the script. With two platform errors
    // scripted, calls 0 and 1 throw and call 2 lies past the end, which means ok, so the count
    // ends at 3.
    const std::size_t call = static_cast<std::size_t>(counters->fetches++);
    // Read before anything can suspend or throw, so failing fetches are recorded too and entry n
    // belongs to call n.
    if (counters->driver) {
        counters->loading.push_back(counters->driver->fetchShowsLoading());
    }
    const Outcome outcome = call < counters->script.size() ? counters->script[call] : Outcome::ok;
    if (outcome == Outcome::platformError) {
        throw QuelvaneAPIException(QuelvaneAPIError::ERR_NETWORK, "no network");
    }
    if (outcome == Outcome::otherError) {
        throw std::runtime_error("broken answer");
    }
    if (outcome == Outcome::slow) {
        const Completer<bool> gate = counters->gate;
        co_await gate;
    }
    co_return;
}

// A page with a driver, shown in its own window.
struct DrivenPage {
    std::shared_ptr<Counters> counters = std::make_shared<Counters>();
    QPointer<QWidget> widget = new QWidget;
    PageRefreshDriver *driver;

    // The callbacks capture the shared counters rather than the page, since the disposal callback
    // runs after the DrivenPage has been destroyed. The script is filled before the driver exists,
    // so the first fetch finds it complete.
    explicit DrivenPage(std::vector<Outcome> script = {})
    {
        counters->script = std::move(script);
        driver = new PageRefreshDriver(widget, AppRoute::invisibleAccess,
                                       [c = counters] { return scriptedFetch(c); });
        counters->driver = driver;
        driver->setOnFetched([c = counters] { ++c->fetched; });
        driver->setOnFailed([c = counters] { ++c->failed; });
        driver->setOnDisposed([c = counters] { ++c->disposed; });
    }
    // Destroying the widget is how a test closes the page; the driver gets no separate call and
    // has to notice this by itself. The QPointer makes the delete harmless if the widget has
    // already gone.
    ~DrivenPage() { delete widget; }
    void show() { widget->show(); }
};

// One tick of the page's periodic timer, as when its period has passed.
bool tick(PageRefreshDriver *driver)
{
    // Emits the timer's timeout by name, so nobody has to wait 30 s for it. In the same thread the
    // connected slots run before this returns. The result is false when there is no active timer,
    // so a test can't tick a driver that has stopped refreshing.
    auto *timer = driver->findChild<QTimer *>();
    return timer && timer->isActive() && QMetaObject::invokeMethod(timer, "timeout");
}

void goTo(AppRoute route)
{
    // Resetting first gives every test the same starting point whatever route the previous one
    // left. Passing loading means staying in the state the reset leaves, with no navigation.
    AppRouterProvider::instance().reset();
    if (route != AppRoute::loading) {
        AppRouterProvider::instance().navigateTo(route, true);
    }
}
} // namespace

class TestPageRefreshDriver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        logger().setStandardOutputEnabled(false);
        Config::Timings timings;
        // Short enough for retries to happen within a test. The later waits are measured against
        // it: 60 ms covers three delays and 80 ms covers four.
        timings.fetchRetryDelay = 20ms;
        Config::overrideTimingsForTests(timings);
    }
    void init()
    {
        // The providers are singletons and keep their values between tests. Sign-in is not the
        // route the driver is made for, so a test that needs the periodic timer has to call goTo
        // first.
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("Auto"));
        goTo(AppRoute::signin);
    }

    void nothingIsFetchedBeforeTheFirstFrame()
    {
        DrivenPage page;
        // Runs the event loop without showing the widget, which gives a fetch that started too
        // early the chance to be counted.
        QTest::qWait(20);
        QCOMPARE(page.counters->fetches, 0);
        QVERIFY(!page.driver->isStarted());
        page.show();
        QTRY_COMPARE(page.counters->fetches, 1);
        QCOMPARE(page.counters->fetched, 1);
    }

    void periodicOnlyOnItsOwnScreen_data()
    {
        QTest::addColumn<AppRoute>("current");
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("fetches");
        QTest::addColumn<bool>("periodic");
        QTest::newRow("own screen") << AppRoute::invisibleAccess << "Auto" << 1 << true;
        QTest::newRow("other screen fetches once") << AppRoute::brimwall << "Auto" << 1 << false;
        // With refreshing off the zero-period handling runs instead; on this screen it fetches nothing.
        QTest::newRow("off") << AppRoute::signin << "Off" << 0 << false;
    }
    void periodicOnlyOnItsOwnScreen()
    {
        QFETCH(AppRoute, current);
        QFETCH(QString, period);
        QFETCH(int, fetches);
        QFETCH(bool, periodic);
        goTo(current);
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(period);
        DrivenPage page;
        page.show();
        // Waits for the start and not for a fetch, because the "Off" row expects no fetch at all
        // and would have nothing to wait for.
        QTRY_VERIFY(page.driver->isStarted());
        QTest::qWait(30);
        QCOMPARE(page.counters->fetches, fetches);
        QCOMPARE(page.driver->isPeriodicTimerActive(), periodic);
        if (periodic) {
            // On its own screen, "Auto" comes out as a 30 second interval.
            QCOMPARE(page.driver->periodicInterval(), std::chrono::milliseconds(30s));
        }
    }

    void aNewPeriodRestartsTheTimer()
    {
        goTo(AppRoute::invisibleAccess);
        DrivenPage page;
        page.show();
        QTRY_COMPARE(page.counters->fetches, 1);
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("10s"));
        // Compared without waiting: choosing a new period fetches at once, within the call, and
        // does not leave it to the first tick 10 s later.
        QCOMPARE(page.counters->fetches, 2);
        QCOMPARE(page.driver->periodicInterval(), std::chrono::milliseconds(10s));
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("Off"));
        QVERIFY(!page.driver->isPeriodicTimerActive());
        // Switching off stops the timer and, unlike the change to "10s", adds no fetch.
        QCOMPARE(page.counters->fetches, 2);
    }

    void ticksShowLoadingOnceThePeriodWasChanged()
    {
        goTo(AppRoute::invisibleAccess);
        DrivenPage page;
        page.show();
        QTRY_COMPARE(page.counters->fetches, 1);
        QVERIFY(tick(page.driver));
        QTRY_COMPARE(page.counters->fetches, 2);
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("10s"));
        QTRY_COMPARE(page.counters->fetches, 3);
        QVERIFY(tick(page.driver));
        QTRY_COMPARE(page.counters->fetches, 4);
        // In order: the first fetch shows loading, the tick under "Auto" does not, the fetch
        // caused by the new period does, and so does the tick after it.
        QCOMPARE(page.counters->loading, (std::vector<bool>{true, false, true, true}));
    }

    void failures_data()
    {
        QTest::addColumn<std::vector<Outcome>>("script");
        QTest::addColumn<int>("fetches");
        QTest::addColumn<int>("fetched");
        QTest::addColumn<int>("failed");
        // The two retried errors are not reported, so failed stays 0 and the third attempt counts
        // as the one success.
        QTest::newRow("platform errors are retried")
            << std::vector<Outcome>{Outcome::platformError, Outcome::platformError} << 3 << 1 << 0;
        QTest::newRow("other failures are reported")
            << std::vector<Outcome>{Outcome::otherError} << 1 << 0 << 1;
        // A retry is not protected from other errors: the second attempt throws one, which ends
        // the retrying and is reported once.
        QTest::newRow("retry ends in another failure")
            << std::vector<Outcome>{Outcome::platformError, Outcome::otherError} << 2 << 0 << 1;
    }
    void failures()
    {
        QFETCH(std::vector<Outcome>, script);
        QFETCH(int, fetches);
        QFETCH(int, fetched);
        QFETCH(int, failed);
        // The route is still sign-in here, so no periodic timer adds fetches to the attempts being
        // counted.
        DrivenPage page(script);
        page.show();
        // Either callback ends the run, so the sum reaches 1 in every row, whichever outcome the
        // row expects.
        QTRY_COMPARE(page.counters->fetched + page.counters->failed, 1);
        QTest::qWait(60); // no further attempt follows
        QCOMPARE(page.counters->fetches, fetches);
        QCOMPARE(page.counters->fetched, fetched);
        QCOMPARE(page.counters->failed, failed);
    }

    void fetchesNeverOverlap()
    {
        goTo(AppRoute::invisibleAccess);
        // Just the first call waits at the gate; the script then runs out and later calls are ok.
        DrivenPage page({Outcome::slow});
        page.show();
        QTRY_COMPARE(page.counters->fetches, 1);
        QVERIFY(page.driver->isFetching());
        // Neither a tick nor a new period starts a second fetch while the first one runs.
        QVERIFY(tick(page.driver));
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("10s"));
        QVERIFY(tick(page.driver));
        QCOMPARE(page.counters->fetches, 1);
        // The timer goes on running during a fetch; it is the fetch that a tick leaves out.
        QVERIFY(page.driver->isPeriodicTimerActive());

        page.counters->gate.complete(true);
        QTRY_COMPARE(page.counters->fetched, 1);
        QVERIFY(!page.driver->isFetching());
        QVERIFY(tick(page.driver));
        // Exactly 2 shows that the requests made during the slow fetch were dropped and not
        // queued: only the tick after it counts.
        QCOMPARE(page.counters->fetches, 2);
        QTRY_COMPARE(page.counters->fetched, 2);
    }

    void retriesStopWhenRefreshingIsSwitchedOff()
    {
        goTo(AppRoute::invisibleAccess);
        // A hundred errors 20 ms apart last about two seconds, so the script can't run out into a
        // success while the test watches.
        DrivenPage page(std::vector<Outcome>(100, Outcome::platformError));
        page.show();
        QTRY_VERIFY(page.counters->fetches >= 2);
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("Off"));
        QTRY_VERIFY(!page.driver->isFetching());
        // Taken once the driver reports that it is no longer fetching, so a retry that was still
        // pending can't change the number compared below.
        const int fetches = page.counters->fetches;
        QTest::qWait(80);
        QCOMPARE(page.counters->fetches, fetches);
    }

    void retriesStopWithThePage()
    {
        auto counters = std::make_shared<Counters>();
        {
            DrivenPage page(std::vector<Outcome>(100, Outcome::platformError));
            // Replaces the placeholder with the page's own counters, which then survive the end of
            // the block.
            counters = page.counters;
            page.show();
            QTRY_VERIFY(counters->fetches >= 2);
        }
        const int fetches = counters->fetches;
        QTest::qWait(80);
        // One more attempt is allowed, as a retry may already have been under way when the page
        // was destroyed. Four retry delays would show a loop that had gone on.
        QVERIFY(counters->fetches <= fetches + 1);
        QCOMPARE(counters->fetched + counters->failed, 0);
    }

    void disposalCleansUpShortlyAfter()
    {
        auto counters = std::make_shared<Counters>();
        {
            DrivenPage page;
            counters = page.counters;
            page.show();
            QTRY_COMPARE(counters->fetched, 1);
        }
        // The clean-up does not run inside the widget's destructor. It needs the event loop, which
        // the next line runs while it waits.
        QCOMPARE(counters->disposed, 0);
        QTRY_COMPARE(counters->disposed, 1);
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("10s"));
        QCOMPARE(counters->fetches, 1); // no longer listening
    }
};

QUELVANE_TEST_MAIN(TestPageRefreshDriver)
#include "tst_page_refresh_driver.moc"
