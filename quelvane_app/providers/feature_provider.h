#pragma once

#include "quelvane_app/providers/provider.h"
#include "quelvane_app/providers/start_press_guard.h"
#include "quelvane_models/quelvane_route.h"

#include <QCoro/QCoroTask>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QTimer;

// What every feature holder with routes of its own offers the shell: its route-start
// waiting flags (keyed by the feature's own route key), its reaction to a route status
// change, and reloading its data.
class FeatureProvider : public Provider {
    Q_OBJECT

public:
    FeatureProvider();
    ~FeatureProvider() override;

    bool isAnyWaitingToConnect() const;
    bool isWaitingToConnect(const std::string &key) const;
    void setWaitingToConnect(const std::string &key, bool waiting);

    virtual QCoro::Task<void> onStatusChanged(std::optional<QuelvaneRoute> route);
    virtual QCoro::Task<void> fetchRouteConstraints();
    virtual QCoro::Task<void> fetchData();
    virtual void reset();

protected:
    // A start of `key` waits for its first status: the flag is set and the key's one-shot timer
    // (re)started; when the timer fires first it clears the flag and notifies.
    void beginWaiting(const std::string &key);
    // The flag cleared and the timer stopped, without notifying.
    void endWaiting(const std::string &key);

    std::map<std::string, bool> m_waiting;
    // The connect buttons' start presses, so the second press of a double click stops nothing.
    StartPressGuard m_startPresses;

private:
    std::map<std::string, std::unique_ptr<QTimer>> m_waitingTimers;
};
