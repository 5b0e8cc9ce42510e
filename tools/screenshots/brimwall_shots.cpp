/*
 * Photographs one screen in two states, before and after its route is connected. The settings
 * shown in the first picture are chosen through the providers rather than by clicks, and the route
 * is then started and stopped with the same toggling call.
 */
#include "brimwall_shots.h"

#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/brimwall/brimwall_left.h"
#include "quelvane_app/screens/brimwall/brimwall_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "shot_support.h"

void takeBrimwallShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(700, 1150);
    AppRouterProvider::instance().navigateTo(AppRoute::brimwall);
    auto page = [window] { return window->findChild<BrimwallPage *>(); };
    if (!waitUntil([&] {
            // The page is looked up again at each poll, so it may appear some time after the
            // navigation. Waiting for a non-empty source list is what makes front() valid below.
            return page() && page()->refreshDriver()->completedFetches() > 0 &&
                   !BrimwallProvider::instance().dataSources().empty();
        })) {
        shots.fail("brimwall screen");
        return;
    }
    BrimwallLeft *panel = page()->panel();
    BrimwallProvider::instance().setDataSourceConstarint(BrimwallProvider::instance().dataSources().front());
    BrimwallProvider::instance().setRouterTrafficCapture(true);
    QuelvaneNodeConstraint country;
    country.country = "Germany";
    finish(BrimwallProvider::instance().setNodeConstraint(NodeRole::holo, country));
    settle();
    bothLanguages(shots, QStringLiteral("brimwall_off"));

    // The wait for the active route runs only when the request itself gave a true result;
    // otherwise the failure is recorded at once.
    if (!finish(BrimwallProvider::instance().connectOrDisconnect(panel)) || !waitUntil([] {
            return BrimwallProvider::instance().getRouteStatus() == UserRouteStatus::ROUTE_ACTIVE;
        })) {
        shots.fail("brimwall on");
        return;
    }
    // The editor's open state belongs to the Invisible Access provider, and toggling flips it. The
    // check keeps an editor that is already open from being closed here, and lets the plain toggle
    // after the picture close it.
    if (!InvisibleAccessProvider::instance().showCustomNodes())
        InvisibleAccessProvider::instance().toggleCustomNodes();
    settle(400);
    bothLanguages(shots, QStringLiteral("brimwall_on"));
    InvisibleAccessProvider::instance().toggleCustomNodes();
    finish(BrimwallProvider::instance().connectOrDisconnect(panel));
    waitUntil(
        [] { return BrimwallProvider::instance().getRouteStatus() == UserRouteStatus::ROUTE_INACTIVE; });
}
