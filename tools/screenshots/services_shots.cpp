/*
 * Edits one service's route, starts another's, and photographs the service table and the route
 * editor in both languages. The edit goes through the provider without opening the editor, so the
 * table and the editor pictures that follow already show the saved hops. Page, first fetch and
 * provider must all be ready before anything is changed, and a failed edit or start ends the
 * function early. The started route is stopped at the end.
 */
#include "services_shots.h"

#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_advanced.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"
#include "quelvane_app/screens/anonymization_services/anonymise_service_advanced.h"
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_i18n/catalogue.h"
#include "shot_support.h"

namespace {
// Saves a route for svc-mail with a chosen country and continent, a refresh period and start on
// boot. The steps work on the provider's shared editing state, so their order matters: load the
// stored constraints, select the route, change single hops, save.
bool pinHops(QWidget *screen)
{
    const auto *entry = AnonymizationServiceProvider::instance().route("svc-mail");
    // An unknown service gives a null entry; leaving here avoids dereferencing it below.
    if (!entry)
        return false;
    // Starts from the stored constraints, so that the hops not touched below go into the save as
    // they were.
    AnonymizationServiceProvider::instance().setEditConstraints(*entry->tunnelRouteConstraint,
                                                                *entry->quelvaneRouteConstraint);
    AnonymizationServiceProvider::instance().showRouteDetails("svc-mail");
    // Each constraint fills a single field: the country for pu1 in the tunnel part, the continent
    // for holo in the privacy part. The last argument decides which of the two parts is changed.
    QuelvaneNodeConstraint country;
    country.country = "Germany";
    AnonymizationServiceProvider::instance().setTempNodeConstraint(NodeRole::pu1, country,
                                                                   RouteConstraintType::tunnel);
    QuelvaneNodeConstraint continent;
    continent.continent = "Europe";
    AnonymizationServiceProvider::instance().setTempNodeConstraint(NodeRole::holo, continent,
                                                                   RouteConstraintType::privacy);
    AnonymizationServiceProvider::instance().setRefreshPeriod("1h", "svc-mail");
    AnonymizationServiceProvider::instance().setStartOnBoot(true);
    // Shared with the coroutine, which may outlive the wait. A save that answers false looks the
    // same as one still running, so either is reported only when the time limit is reached.
    auto saved = std::make_shared<bool>(false);
    [](QWidget *screen, std::shared_ptr<bool> saved) -> QCoro::Task<void> {
        // A local of the coroutine lives in its frame, so the key stays valid across the co_await
        // even if it is taken by reference.
        const std::string key = "svc-mail";
        *saved = co_await AnonymizationServiceProvider::instance().editandSaveRoute(key, screen);
    }(screen, saved);
    return waitUntil([saved] { return *saved; });
}
} // namespace

void takeServicesShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(1800, 1300);
    AppRouterProvider::instance().navigateTo(AppRoute::anonymizationServices);
    auto page = [window] { return window->findChild<AnonymisationServicePage *>(); };
    // The page is tested first, because its refresh driver can be asked only once the page exists.
    if (!waitUntil([&] {
            return page() && page()->refreshDriver()->completedFetches() > 0 &&
                   AnonymizationServiceProvider::instance().ready();
        })) {
        shots.fail("services screen");
        return;
    }
    QWidget *panel = page()->panel();
    if (!pinHops(panel)) {
        shots.fail("services edit");
        return;
    }
    // The status is polled only if the task ended without an exception; a failed start is
    // therefore reported without waiting a second time.
    if (!finish(AnonymizationServiceProvider::instance().connectOrDisconnect("svc-wiki", panel)) ||
        !waitUntil([] {
            return AnonymizationServiceProvider::instance().getRouteStatusByKey("svc-wiki") ==
                   UserRouteStatus::ROUTE_ACTIVE;
        })) {
        shots.fail("services route start");
        return;
    }
    settle();
    bothLanguages(shots, QStringLiteral("services_table"));

    for (const char *locale : {"en", "de"}) {
        i18n::Catalogue::instance().setLocaleRaw(QString::fromLatin1(locale));
        // The editor comes straight from the call that opens it, so no search by type can pick up
        // the previous language's editor.
        AnonymiseServiceAdvanced *editor = page()->panel()->openEditor("svc-mail");
        editor->routeEditor()->togglePanel(RouteConstraintType::tunnel);
        // Longer than the default pause, to give the tunnel part just opened time to take its
        // final layout.
        settle(400);
        shots.takeWith(QStringLiteral("services_editor") +
                           (QLatin1String(locale) == QLatin1String("de") ? QStringLiteral("_de") : QString()),
                       editor);
        editor->reject();
        settle(100);
    }
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
    finish(AnonymizationServiceProvider::instance().connectOrDisconnect("svc-wiki", panel));
    // The result is not checked: a route that is slow to stop delays the next screen but does not
    // count as a failed picture.
    waitUntil([] {
        return AnonymizationServiceProvider::instance().getRouteStatusByKey("svc-wiki") ==
               UserRouteStatus::ROUTE_INACTIVE;
    });
}
