/*
 * Photographs the service list with one service connected, then the info dialog of another
 * service. The route is started through the provider before the pictures and stopped by the same
 * toggling call at the end, so it must be inactive on entry. A failure to load or to start the
 * route is recorded and ends the function early.
 */
#include "invisible_services_shots.h"

#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/invisible_service/inv_serv_left.h"
#include "quelvane_app/screens/invisible_service/invisible_service_page.h"
#include "quelvane_app/screens/invisible_service/service_card.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_i18n/catalogue.h"
#include "shot_support.h"

void takeInvisibleServicesShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(700, 1150);
    AppRouterProvider::instance().navigateTo(AppRoute::invisibleServices);
    auto page = [window] { return window->findChild<InvisibleServicePage *>(); };
    if (!waitUntil([&] {
            // A finished fetch alone is not enough: the provider must also be ready before a card
            // or a route is used.
            return page() && page()->refreshDriver()->completedFetches() > 0 &&
                   InvisibleServiceProvider::instance().ready();
        })) {
        shots.fail("invisible services screen");
        return;
    }
    InvServLeft *panel = page()->panel();
    // The status is polled only after the request gave a true result, so a refused start fails
    // without waiting.
    if (!finish(InvisibleServiceProvider::instance().connectOrDisconnect(panel, "svc-wiki")) ||
        !waitUntil([] {
            return InvisibleServiceProvider::instance().statusOf("svc-wiki") == UserRouteStatus::ROUTE_ACTIVE;
        })) {
        shots.fail("invisible services route start");
        return;
    }
    settle();
    bothLanguages(shots, QStringLiteral("invisible_services"));

    for (const char *locale : {"en", "de"}) {
        i18n::Catalogue::instance().setLocaleRaw(QString::fromLatin1(locale));
        // Opened after the locale has been set, with a new call per language, so its texts are
        // built in the language of the picture.
        QVModal *info = panel->card("svc-mail")->showServiceInfoDialog();
        settle(300);
        shots.takeWith(QStringLiteral("invisible_services_info") +
                           (QLatin1String(locale) == QLatin1String("de") ? QStringLiteral("_de") : QString()),
                       info);
        // Closes the dialog before the locale changes again.
        info->reject();
        settle(100);
    }
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
    finish(InvisibleServiceProvider::instance().connectOrDisconnect(panel, "svc-wiki"));
    waitUntil([] {
        return InvisibleServiceProvider::instance().statusOf("svc-wiki") == UserRouteStatus::ROUTE_INACTIVE;
    });
}
