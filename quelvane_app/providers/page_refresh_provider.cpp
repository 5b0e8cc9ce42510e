/*
 * Turns the refresh choice of the menu into a number of seconds and runs a one-time fetch for the
 * screen on show. The choice and its period are kept as a pair in one process-wide instance, and
 * listeners hear of a change once both are set. The fetch itself is left to the holder of the
 * current route's feature.
 */
#include "quelvane_app/providers/page_refresh_provider.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_runtime/log_desktop.h"

PageRefreshProvider &PageRefreshProvider::instance()
{
    static PageRefreshProvider provider;
    return provider;
}

const QStringList &PageRefreshProvider::refreshPeriodTexts()
{
    static const QStringList texts = {"Off", "Auto", "10s", "30s", "1m", "5m", "10m", "20m"};
    return texts;
}

std::chrono::seconds PageRefreshProvider::periodOf(const QString &text)
{
    // "Auto" counts as 30 seconds, the same value the fields start with.
    if (text == QLatin1String("Auto"))
        return std::chrono::seconds(30);
    const bool seconds = text.endsWith(QLatin1Char('s'));
    const bool minutes = text.endsWith(QLatin1Char('m'));
    // "Off" ends in neither unit letter, so it leaves here with zero.
    if (!seconds && !minutes)
        return std::chrono::seconds(0);
    QString number = text;
    // The unit letter goes before the conversion, as toInt refuses trailing text: "5m" becomes "5"
    // and gives 300 seconds, "30s" gives 30.
    number.remove(seconds ? QLatin1Char('s') : QLatin1Char('m'));
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok || value < 0)
        return std::chrono::seconds(0);
    return std::chrono::seconds(seconds ? value : value * 60);
}

void PageRefreshProvider::updateSelectedRefreshPeriod(const QString &text)
{
    m_selected = text;
    m_period = periodOf(text);
    notifyListeners();
}

QCoro::Task<void> PageRefreshProvider::handleDurationZeroCase()
{
    try {
        switch (AppRouterProvider::instance().current()) {
        case AppRoute::invisibleAccess:
            co_await InvisibleAccessProvider::instance().fetchData();
            break;
        case AppRoute::invisibleServices:
            co_await InvisibleServiceProvider::instance().fetchData();
            break;
        case AppRoute::anonymizationPlatform:
            co_await AnonymizationPlatformProvider::instance().fetchData();
            break;
        case AppRoute::anonymizationServices:
            co_await AnonymizationServiceProvider::instance().fetchData();
            break;
        case AppRoute::brimwall:
            co_await BrimwallProvider::instance().fetchData();
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        // A failed fetch ends in the log and does not reach the caller.
        logger().error(std::string("Exception on updating node list ") + e.what());
    }
}

#include "moc_page_refresh_provider.cpp"
