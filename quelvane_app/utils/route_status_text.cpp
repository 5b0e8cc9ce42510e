/*
 * Maps route statuses to the texts, button labels and indicator states shown to the user. The
 * functions keep no state and work from their arguments and the current translations.
 * routeStatusText supplies the base wording, which the other status texts reuse or replace for
 * particular statuses.
 */
#include "quelvane_app/utils/route_status_text.h"

#include "quelvane_i18n/translations.h"
#include "quelvane_models/model_texts.h"

QString routeStatusText(UserRouteStatus status)
{
    return QString::fromStdString(model_texts::routeStatus(status));
}

bool isReconnecting(UserRouteStatus status)
{
    return status == UserRouteStatus::RECONNECTING || status == UserRouteStatus::RECONNECTING_WITH_KILLSW ||
           status == UserRouteStatus::PENDING_RECONNECTION;
}

QString connectButtonLabel(UserRouteStatus status, bool waitingToConnect)
{
    // Tested first, so waiting wins over whatever status the route still has.
    if (waitingToConnect) {
        return i18n::tr.status.waiting();
    }
    switch (status) {
    case UserRouteStatus::ROUTE_ACTIVE:
        return i18n::tr.common.disconnect();
    case UserRouteStatus::ROUTE_INACTIVE:
        return i18n::tr.common.connect();
    // Neither connected nor disconnected: the button names what is under way instead of an action.
    default:
        return routeStatusText(status);
    }
}

QVStatusIndicatorState indicatorStateFor(UserRouteStatus status)
{
    switch (status) {
    case UserRouteStatus::ROUTE_ACTIVE:
        return QVStatusIndicatorState::active;
    case UserRouteStatus::ROUTE_INACTIVE:
        return QVStatusIndicatorState::inactive;
    default:
        return QVStatusIndicatorState::loading;
    }
}

QString multiRouteStatusText(UserRouteStatus status)
{
    if (status == UserRouteStatus::PENDING_RECONNECTION)
        return i18n::tr.anonymisation_platform.retrying();
    return routeStatusText(status);
}

QString multiRouteButtonLabel(MultirouteSelectionStatus status)
{
    const auto &texts = i18n::tr.anonymisation_platform;
    switch (status) {
    case MultirouteSelectionStatus::connectAll:
        return texts.connect_all();
    case MultirouteSelectionStatus::disconnectAll:
        return texts.disconnect_all();
    case MultirouteSelectionStatus::connectSelected:
        return texts.connect_selected();
    case MultirouteSelectionStatus::disconnectSelected:
        return texts.disconnect_selected();
    }
    // Reached only by a value outside the four enumerators above.
    return QStringLiteral("Unknown state");
}

// RECONNECTING_WITH_KILLSW blocks whatever the switch says, and plain RECONNECTING does not block
// even with `killSwitch` true. Only the pending status depends on the switch.
bool retryBlocksTraffic(UserRouteStatus status, bool killSwitch)
{
    return status == UserRouteStatus::RECONNECTING_WITH_KILLSW ||
           (status == UserRouteStatus::PENDING_RECONNECTION && killSwitch);
}

QString statusNotificationText(UserRouteStatus status, bool killSwitch)
{
    QString text = i18n::tr.status.status_status(routeStatusText(status));
    // For PENDING_RECONNECTION the warning is added with `killSwitch` false and left out with it
    // true.
    if (isReconnecting(status) && !retryBlocksTraffic(status, killSwitch))
        text += u' ' + i18n::tr.ornet.route.retrying_traffic_is_not_protected();
    return text;
}
