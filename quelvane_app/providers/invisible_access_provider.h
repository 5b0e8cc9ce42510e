#pragma once

#include <QCoro/QCoroTask>

#include "quelvane_app/providers/provider.h"

// The device-wide privacy route's state; also the client's node cache.
class InvisibleAccessProvider : public Provider {
    Q_OBJECT

public:
    static InvisibleAccessProvider &instance();

    bool isWaitingToConnect() const { return m_waitingToConnect; }
    void setWaitingToConnect(bool waiting);
    void clearReadyState();
    void onStatusChanged();
    void clearInvisibleAccess();
    void setCanToggleMap(bool canToggle);
    bool canToggleMap() const { return m_canToggleMap; }
    QCoro::Task<void> fetchData();
    void reset();

private:
    bool m_waitingToConnect = false;
    bool m_canToggleMap = true;
};
