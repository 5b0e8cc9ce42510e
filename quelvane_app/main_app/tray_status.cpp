/*
 * Decides which picture the tray icon shows and what its tooltip says, from the route's status and
 * the recorded loss alone, without keeping any state. In both, a loss counts only while the route
 * is inactive.
 */
#include "quelvane_app/main_app/tray_status.h"

#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/word_wrap.h"

#include <QStringList>

namespace {

// A tray's tooltip is plain text and does not wrap on its own.
constexpr qsizetype kTrayTipColumns = 60;

} // namespace

TrayState trayStateOf(UserRouteStatus status, bool waitingToConnect, ProtectionLoss loss)
{
    if (status == UserRouteStatus::ROUTE_ACTIVE)
        return TrayState::connected;
    // Any status other than active and inactive counts as under way. An inactive route does too
    // while a connection is awaited, so a past loss does not show at that time.
    if (status != UserRouteStatus::ROUTE_INACTIVE || waitingToConnect)
        return TrayState::connecting;
    return loss == ProtectionLoss::none ? TrayState::disconnected : TrayState::stoppedUnasked;
}

QString trayToolTip(const QString &title, UserRouteStatus status, const QString &exitCountry,
                    ProtectionLoss loss)
{
    QStringList lines{title, i18n::tr.status.status_status(routeStatusText(status)),
                      i18n::tr.invisible_access.country() + QLatin1Char(' ') + exitCountry};
    if (status == UserRouteStatus::ROUTE_INACTIVE) {
        // A loss of any other kind adds no line, and the tooltip then has three.
        if (loss == ProtectionLoss::routeEnded)
            lines << wordWrapped(i18n::tr.ornet.route.invisible_access_stopped_without_you_asking(), kTrayTipColumns);
        else if (loss == ProtectionLoss::serviceLost)
            lines << wordWrapped(i18n::tr.ornet.route.lost_the_service_while_routes_ran(), kTrayTipColumns);
    }
    return lines.join(QLatin1Char('\n'));
}
