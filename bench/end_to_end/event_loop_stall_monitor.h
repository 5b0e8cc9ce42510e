#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

// Measures how long the user-interface thread's event loop was kept from turning: a precise
// 1 ms timer notes the longest gap between two of its turns.
class EventLoopStallMonitor : public QObject {
public:
    EventLoopStallMonitor()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestNs = std::max(m_longestNs, now - m_lastNs);
            m_lastNs = now;
        });
        restart();
        m_timer.start();
    }
    void restart()
    {
        m_clock.start();
        m_lastNs = 0;
        m_longestNs = 0;
    }
    // The longest turn-to-turn gap since the last restart, in milliseconds.
    double longestStallMs() const { return static_cast<double>(m_longestNs) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};
