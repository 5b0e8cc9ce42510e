#include "quelvane_app/providers/feature_provider.h"

#include <algorithm>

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
    m_waiting.clear();
    notifyListeners();
    co_return;
}

QCoro::Task<void> FeatureProvider::fetchRouteConstraints() { co_return; }
QCoro::Task<void> FeatureProvider::fetchData() { co_return; }
void FeatureProvider::reset() { m_waiting.clear(); }

InvisibleServiceProvider &InvisibleServiceProvider::instance()
{
    static InvisibleServiceProvider provider;
    return provider;
}

AnonymizationServiceProvider &AnonymizationServiceProvider::instance()
{
    static AnonymizationServiceProvider provider;
    return provider;
}

BrimwallProvider &BrimwallProvider::instance()
{
    static BrimwallProvider provider;
    return provider;
}

WebAuthenticationProvider &WebAuthenticationProvider::instance()
{
    static WebAuthenticationProvider provider;
    return provider;
}
