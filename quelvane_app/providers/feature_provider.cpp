/*
 * Keeps one waiting flag per route key. beginWaiting() raises it, and endWaiting(), a status
 * change, reset() or the key's one-shot timer lowers it.
 */
#include "quelvane_app/providers/feature_provider.h"

#include "quelvane_config/config.h"

#include <QTimer>
#include <algorithm>

FeatureProvider::FeatureProvider() = default;
FeatureProvider::~FeatureProvider() = default;

bool FeatureProvider::isAnyWaitingToConnect() const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(), [](const auto &entry) { return entry.second; });
}

bool FeatureProvider::isWaitingToConnect(const std::string &key) const
{
    auto it = m_waiting.find(key);
    return it != m_waiting.end() && it->second;
}

void FeatureProvider::setWaitingToConnect(const std::string &key, bool waiting)
{
    m_waiting[key] = waiting;
    notifyListeners();
}

QCoro::Task<void> FeatureProvider::onStatusChanged(std::optional<QuelvaneRoute>)
{
    // Drops the flags of all keys, whatever the route. Their timers run on, but the callback finds
    // no raised flag and stays silent.
    m_waiting.clear();
    notifyListeners();
    co_return;
}

QCoro::Task<void> FeatureProvider::fetchRouteConstraints()
{
    co_return;
}
QCoro::Task<void> FeatureProvider::fetchData()
{
    co_return;
}
void FeatureProvider::reset()
{
    m_waiting.clear();
    // Destroying the timers means that none can fire after the reset.
    m_waitingTimers.clear();
    m_startPresses.clear();
}

void FeatureProvider::beginWaiting(const std::string &key)
{
    m_waiting[key] = true;
    // A new key yields a null pointer here; later starts reuse the key's timer and its connection.
    auto &timer = m_waitingTimers[key];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &QTimer::timeout, this, [this, key] {
            if (isWaitingToConnect(key)) {
                m_waiting[key] = false;
                notifyListeners();
            }
        });
    }
    // start() restarts a running timer, so a repeated start waits the full time again.
    timer->start(Config::TIMEOUT_FOR_WAITING_STATUS());
}

void FeatureProvider::endWaiting(const std::string &key)
{
    m_waiting[key] = false;
    if (const auto it = m_waitingTimers.find(key); it != m_waitingTimers.end())
        it->second->stop();
}

#include "moc_feature_provider.cpp"
