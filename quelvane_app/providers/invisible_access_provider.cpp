#include "quelvane_app/providers/invisible_access_provider.h"

InvisibleAccessProvider &InvisibleAccessProvider::instance()
{
    static InvisibleAccessProvider provider;
    return provider;
}

void InvisibleAccessProvider::clearReadyState() {}

void InvisibleAccessProvider::setWaitingToConnect(bool waiting)
{
    m_waitingToConnect = waiting;
    notifyListeners();
}

void InvisibleAccessProvider::onStatusChanged()
{
    m_waitingToConnect = false;
    notifyListeners();
}

void InvisibleAccessProvider::clearInvisibleAccess()
{
    m_waitingToConnect = false;
    notifyListeners();
}

void InvisibleAccessProvider::setCanToggleMap(bool canToggle)
{
    m_canToggleMap = canToggle;
    notifyListeners();
}

QCoro::Task<void> InvisibleAccessProvider::fetchData() { co_return; }

void InvisibleAccessProvider::reset() { m_waitingToConnect = false; }
