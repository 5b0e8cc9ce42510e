#pragma once

#include "quelvane_app/providers/app_route.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

class QWidget;

// Keeps a feature page's data fresh. After the page's first frame it fetches at once and then
// on every refresh period, the periodic part only while the page's screen is the current
// top-level screen; a new period restarts it. A fetch that the platform refuses is tried again
// after a short wait, without limit; any other failure is reported to the page. Fetches never
// overlap: a tick or a new period that comes while a fetch runs (or waits to retry) is skipped.
// When the page goes away the timer stops and, a moment later, the page's clean-up runs.
class PageRefreshDriver : public QObject {
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<void>()>;

    // The driver is a child of `page`; it goes with it.
    PageRefreshDriver(QWidget *page, AppRoute screen, Fetch fetch);
    ~PageRefreshDriver() override;

    // After every successful fetch.
    void setOnFetched(std::function<void()> action) { m_onFetched = std::move(action); }
    // After a failure that is not the platform's; the page shows unknownErrorText().
    void setOnFailed(std::function<void()> action) { m_onFailed = std::move(action); }
    // Runs 10 ms after the page went away.
    void setOnDisposed(std::function<void()> action) { m_onDisposed = std::move(action); }

    // What a feature page shows when its data could not be fetched.
    static QString unknownErrorText();

    bool isStarted() const { return m_started; }
    // Fetches that succeeded since the page was shown.
    int completedFetches() const { return m_completedFetches; }
    bool isPeriodicTimerActive() const { return m_timer.isActive(); }
    bool isFetching() const { return m_fetching; }
    // Whether the fetch being started shows the page's loading indicator: the first one of each
    // period does, and, once the period was changed on this page, every periodic one too.
    bool fetchShowsLoading() const { return m_fetchShowsLoading; }
    std::chrono::milliseconds periodicInterval() const { return m_timer.intervalAsDuration(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onFirstFrame();
    void restart(std::chrono::seconds period);
    void onTick();
    void startFetching();
    QCoro::Task<void> fetchUntilSettled();

    AppRoute m_screen;
    Fetch m_fetch;
    std::function<void()> m_onFetched;
    std::function<void()> m_onFailed;
    std::function<void()> m_onDisposed;
    QTimer m_timer;
    bool m_started = false;
    int m_completedFetches = 0;
    std::chrono::seconds m_period{0};
    bool m_fetching = false;
    bool m_fetchShowsLoading = true;
    bool m_ticksShowLoading = false;
};
