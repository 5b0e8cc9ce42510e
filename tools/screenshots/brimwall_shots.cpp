#include "brimwall_shots.h"

#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/brimwall/brimwall_left.h"
#include "quelvane_app/screens/brimwall/brimwall_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "shot_support.h"

namespace {
BrimwallProvider &holder()
{
    return BrimwallProvider::instance();
}
} // namespace

void takeBrimwallShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(700, 1150);
    AppRouterProvider::instance().navigateTo(AppRoute::brimwall);
    auto page = [window] { return window->findChild<BrimwallPage *>(); };
    if (!waitUntil([&] {
            return page() && page()->refreshDriver()->completedFetches() > 0 &&
                   !holder().dataSources().empty();
        })) {
        shots.fail("brimwall screen");
        return;
    }
    BrimwallLeft *panel = page()->panel();
    holder().setDataSourceConstarint(holder().dataSources().front());
    holder().setRouterTrafficCapture(true);
    QuelvaneNodeConstraint country;
    country.country = "Germany";
    finish(holder().setNodeConstraint(NodeRole::holo, country));
    settle();
    bothLanguages(shots, QStringLiteral("brimwall_off"));

    if (!finish(holder().connectOrDisconnect(panel)) ||
        !waitUntil([] { return holder().getRouteStatus() == UserRouteStatus::ROUTE_ACTIVE; })) {
        shots.fail("brimwall on");
        return;
    }
    if (!InvisibleAccessProvider::instance().showCustomNodes())
        InvisibleAccessProvider::instance().toggleCustomNodes();
    settle(400);
    bothLanguages(shots, QStringLiteral("brimwall_on"));
    InvisibleAccessProvider::instance().toggleCustomNodes();
    finish(holder().connectOrDisconnect(panel));
    waitUntil([] { return holder().getRouteStatus() == UserRouteStatus::ROUTE_INACTIVE; });
}
