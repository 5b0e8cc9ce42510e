/*
 * Runs a page's fetches from its first appearance until it is destroyed. The first show event
 * leads to onFirstFrame(), which follows the provider's period; restart() and the timer's ticks
 * both go through startFetching(), where m_fetching keeps a second fetch from starting.
 * fetchUntilSettled() repeats a refused fetch and reports the other results to the page's
 * callbacks. It may outlive the driver, so it looks at a guarded pointer after each wait.
 */
#include "quelvane_app/screens/main_page/page_refresh_driver.h"

#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

using namespace std::chrono_literals;

namespace {
// Long enough for the next page to have taken over, short enough to feel immediate.
constexpr auto kDisposeDelay = 10ms;
} // namespace

PageRefreshDriver::PageRefreshDriver(QWidget *page, AppRoute screen, Fetch fetch)
    : QObject(page), m_screen(screen), m_fetch(std::move(fetch))
{
    // The timer is both a member and a child. Members are destroyed before QObject deletes its
    // children, so the timer has left the child list by then and is not deleted twice.
    m_timer.setParent(this);
    connect(&m_timer, &QTimer::timeout, this, &PageRefreshDriver::onTick);
    page->installEventFilter(this);
}

PageRefreshDriver::~PageRefreshDriver()
{
    m_timer.stop();
    if (m_onDisposed && QCoreApplication::instance()) {
        // The action is copied and tied to the application, since this object is gone when it
        // runs; it must therefore not use the page or the driver.
        QTimer::singleShot(kDisposeDelay, QCoreApplication::instance(), m_onDisposed);
    }
}

QString PageRefreshDriver::unknownErrorText()
{
    return i18n::tr.ornet.app.application_encountered_an_unknown_error();
}

bool PageRefreshDriver::eventFilter(QObject *watched, QEvent *event)
{
    // Only the page's first show counts; showing it again later starts nothing.
    if (!m_started && event->type() == QEvent::Show && watched == parent()) {
        m_started = true;
        // The page is painted once before anything is fetched.
        QTimer::singleShot(0, this, &PageRefreshDriver::onFirstFrame);
    }
    return QObject::eventFilter(watched, event);
}

void PageRefreshDriver::onFirstFrame()
{
    PageRefreshProvider &periods = PageRefreshProvider::instance();
    // Connected before the period is read and acted upon, so a change signalled from then on
    // reaches restart().
    connect(&periods, &PageRefreshProvider::changed, this, [this] {
        m_ticksShowLoading = true;
        restart(PageRefreshProvider::instance().period());
    });
    if (periods.period() == 0s) {
        startDetached(periods.handleDurationZeroCase(), "Single fetch with refreshing off");
        return;
    }
    restart(periods.period());
}

void PageRefreshDriver::restart(std::chrono::seconds period)
{
    m_timer.stop();
    // Stored before the early return, because a fetch waiting to retry reads it and ends when it
    // is zero.
    m_period = period;
    if (period == 0s) {
        return;
    }
    m_fetchShowsLoading = true;
    startFetching();
    if (AppRouterProvider::instance().current() == m_screen) {
        m_timer.start(period);
    }
}

void PageRefreshDriver::onTick()
{
    m_fetchShowsLoading = m_ticksShowLoading;
    startFetching();
}

void PageRefreshDriver::startFetching()
{
    if (m_fetching) {
        // The fetch still running (or waiting to retry) serves this turn: fetches never overlap, so
        // a slow service cannot pile them up.
        logger().debug("Refresh skipped: the page's last fetch has not ended");
        return;
    }
    // Not awaited: the coroutine carries on by itself, and m_fetching marks it as running.
    fetchUntilSettled();
}

QCoro::Task<void> PageRefreshDriver::fetchUntilSettled()
{
    QPointer<PageRefreshDriver> self(this);
    m_fetching = true;
    // The closure outlives the driver if the page goes away mid-fetch.
    const Fetch fetch = m_fetch;
    const auto retryDelay = Config::timings().fetchRetryDelay;
    for (;;) {
        // The wait stands outside the handlers, as C++ allows no co_await inside a catch block;
        // this flag carries the decision out.
        bool retry = false;
        try {
            co_await fetch();
            if (self) {
                // Cleared before the callback, so that a fetch started from there is not skipped.
                self->m_fetching = false;
                ++self->m_completedFetches;
                if (self->m_onFetched) {
                    self->m_onFetched();
                }
            }
            co_return;
        } catch (const QuelvaneAPIException &e) {
            logger().warning("Quelvane API error: " + e.message + ". Retrying in 5 seconds.");
            retry = true;
        } catch (const std::exception &e) {
            logger().error(std::string("Fetching the page's data failed: ") + e.what());
        }
        if (!retry) {
            if (self) {
                self->m_fetching = false;
                if (self->m_onFailed) {
                    self->m_onFailed();
                }
            }
            co_return;
        }
        co_await QCoro::sleepFor(retryDelay);
        // Retries end with the page, and when refreshing has been switched off meanwhile.
        if (!self || self->m_period == 0s) {
            if (self) {
                self->m_fetching = false;
            }
            co_return;
        }
    }
}

#include "moc_page_refresh_driver.cpp"
