/*
 * Turns two signals of GlobalProvider into messages for the user. An ended route gets a text that
 * fits its kind, used for both the notification and the alert in the window; a lost service gets a
 * fixed text and a notification only.
 */
#include "quelvane_app/main_app/route_loss_notice.h"

#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/notification_desktop.h"

#include <QWidget>

RouteLossNotice::RouteLossNotice(QWidget *window) : QObject(window), m_window(window)
{
    connect(&GlobalProvider::instance(), &GlobalProvider::routeEndedUnasked, this, &RouteLossNotice::show);
    connect(&GlobalProvider::instance(), &GlobalProvider::protectionInDoubt, this, &RouteLossNotice::showServiceLost);
}

QString RouteLossNotice::textFor(const QuelvaneRoute &route)
{
    const auto &texts = i18n::tr.ornet.route;
    if (GlobalProvider::isPrivacyRoute(route))
        return texts.invisible_access_stopped_without_you_asking();
    // A service with an empty nickname and the id "db-7" is named "db-7"; a nickname wins over the
    // id when there is one.
    if (route.service) {
        const std::string &name =
            route.service->nickname.empty() ? route.service->id : route.service->nickname;
        return texts.the_route_to_service_stopped_without_you_asking(QString::fromStdString(name));
    }
    return texts.a_route_stopped_without_you_asking();
}

void RouteLossNotice::show(const QuelvaneRoute &route, bool toldAlready)
{
    const QString text = textFor(route);
    // The one kind of notification that is critical: the user is no longer protected.
    if (!toldAlready)
        PushNotification().send(text, NotificationUrgency::critical);
    // Runs even when toldAlready skipped the notification. showAlert may give no bar, hence the
    // check.
    if (AlertBar *alert = showAlert(m_window, text))
        alert->keepUntilDismissed();
}

void RouteLossNotice::showServiceLost()
{
    PushNotification().send(i18n::tr.ornet.route.lost_the_service_while_routes_ran(), NotificationUrgency::critical);
}

#include "moc_route_loss_notice.cpp"
