#include "quelvane_app/screens/hop_section/route_feature.h"

#include "quelvane_app/utils/route_status_text.h"

// While the feature is switched the label says what is under way; a start that waits for its
// first status reads "Waiting...".
QString RouteFeature::connectLabel() const
{
    const UserRouteStatus now = status();
    if (isSwitching() && !isReconnecting(now))
        return routeStatusText(isRunning() ? UserRouteStatus::PENDING_STOP : UserRouteStatus::PENDING_START);
    return connectButtonLabel(now, isWaitingToConnect());
}

bool RouteFeature::connectBlocked() const
{
    return status() == UserRouteStatus::PENDING_STOP || isWaitingToConnect() || isSwitching();
}
