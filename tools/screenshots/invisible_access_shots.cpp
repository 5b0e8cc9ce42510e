/*
 * Walks the Invisible Access screen through its states and takes a picture of each, once per
 * language. takeIn() goes from idle to the editor, a connected route and a node card, then hands
 * over to takeRetryAndLoss(), which has the simulator drop the route twice. The providers hold the
 * state that these helpers share, so each stage puts back what the next one depends on: editor
 * closed, route inactive, hops unpinned. A failed stage is recorded and the walk goes on, except
 * when the screen or its nodes do not appear.
 */
#include "invisible_access_shots.h"

#include "quelvane_app/components/map/qv_map.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/inv_access_map.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/catalogue.h"
#include "shot_support.h"
#include "sim_process.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

namespace {
// Null until the window holds the page; takeIn() waits for it before it calls the helpers that use
// the result unchecked.
InvisibleAccessPage *page(QWidget *window)
{
    return window->findChild<InvisibleAccessPage *>();
}

// Returns once the page has followed the new width: 600 waits for the map to be gone, 1200 for it
// to be there. The wait is bounded by waitUntil(), whose result is not used here.
void resize(QWidget *window, int width)
{
    window->resize(width, 720);
    waitUntil([window, width] {
        InvisibleAccessPage *shown = page(window);
        return shown && shown->showsMap() == (width > 800);
    });
}

// The panel scrolled to its end, where the editor lies.
void scrollToEnd(QWidget *window)
{
    if (auto *scroll = page(window)->panel()->findChild<QScrollArea *>()) {
        // Gives the layout time to update the scroll range; the maximum read too early would be
        // that of the shorter content.
        settle(50);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    }
}

void scrollToTop(QWidget *window)
{
    if (auto *scroll = page(window)->panel()->findChild<QScrollArea *>()) {
        scroll->ensureVisible(0, 0);
    }
}

// Pins each hop to its own node inside the map's first view (the Gulf to South-East Asia), so
// that the connected picture shows the hop labels.
void pinHopsInView()
{
    std::vector<std::string> taken;
    for (NodeRole role : kAllNodeRoles) {
        for (const QuelvaneNode &node : InvisibleAccessProvider::instance().getNodePool(role)) {
            // Bounds in degrees, edges excluded: a node at lng 103, lat 1 is in view, one at lng
            // 8, lat 50 is not.
            const bool inView = node.lng > 45 && node.lng < 116 && node.lat > -10 && node.lat < 32;
            // An address already given to an earlier role is skipped, so two hops never share a
            // pin. A role without a free node in view gets no pin from this loop.
            if (inView && std::find(taken.begin(), taken.end(), node.address) == taken.end()) {
                taken.push_back(node.address);
                QuelvaneNodeConstraint pin;
                pin.ip = node.address;
                InvisibleAccessProvider::instance().setNodeConstraint(role, pin);
                // Each choice is merged into the stored route: let one land before the next.
                settle(80);
                // Ends the search for this role only; the outer loop goes on with the next.
                break;
            }
        }
    }
}

// Back to an all-automatic route for the next run.
void unpinHops()
{
    for (NodeRole role : kAllNodeRoles) {
        InvisibleAccessProvider::instance().setNodeConstraint(role, QuelvaneNodeConstraint());
        settle(80);
    }
}

// Taps the running route's Holonode on the map, which opens its card.
bool tapHolonode(QWidget *window)
{
    const std::vector<QuelvaneNode> hops = InvAccessMap::routeHops();
    InvAccessMap *map = page(window)->map();
    if (hops.empty() || !map)
        return false;
    MapView *view = map->map()->view();
    // The position is looked up by node id, and there is none to tap when the view gives no
    // position for it.
    const auto at = view->screenPositionOf(QString::fromStdString(hops.back().id));
    if (!at)
        return false;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A press reports the left button as held and a release reports none, as Qt does for a
        // real click.
        QMouseEvent event(type, *at, view->mapToGlobal(*at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // sendEvent() delivers before it returns, so the card can be checked straight after the
        // loop.
        QApplication::sendEvent(view, &event);
    }
    return map->map()->nodeCard()->isVisible();
}

// True means that a route was known and the command was sent, not that the route is down already;
// callers wait for the visible effect.
bool dropTheRoute(const SimProcess &sim)
{
    const auto route = GlobalProvider::instance().getPrivacyRoute();
    if (!route)
        return false;
    sim.ctl({QStringLiteral("drop-route"), QString::number(route->id)});
    return true;
}

// The requests run detached, so the pauses give each one time to land before the next step. A
// false killSwitch sends no kill switch request at all.
void setRetryFlags(bool autoRetry, bool killSwitch)
{
    startDetached(InvisibleAccessProvider::instance().setAutoRetry(autoRetry), "Screenshots: auto retry");
    settle(150);
    if (killSwitch) {
        startDetached(InvisibleAccessProvider::instance().setKillSwitch(true), "Screenshots: kill switch");
        settle(150);
    }
}

// A dropped route that retries behind the kill switch, then one lost for good without auto retry.
void takeRetryAndLoss(MainAppOnDesktop *window, Shots &shots, const SimProcess &sim, const QString &suffix)
{
    setRetryFlags(true, true);
    // Starts the route, so it must be inactive here. The conditions below run in order and stop at
    // the first failure: the route is dropped only once it is active, and the countdown is awaited
    // only after the drop.
    page(window)->panel()->connectButton()->click();
    if (waitUntil(
            [] { return InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_ACTIVE; }) &&
        dropTheRoute(sim) && waitUntil([window] {
            QVCountdownButton *countdown = page(window)->panel()->countdownButton();
            // Holds the picture until the label contains the digit 5, which places it at a chosen
            // moment of the countdown.
            return countdown && countdown->button()->label().contains(QLatin1Char('5'));
        })) {
        shots.take(QStringLiteral("invisible_access_retrying_kill_switch") + suffix);
        // Pressing the countdown's button ends the retrying; the next connection may start only
        // from an inactive route.
        page(window)->panel()->countdownButton()->button()->click();
        waitUntil(
            [] { return InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_INACTIVE; });
    } else {
        shots.fail("retrying behind the kill switch");
    }
    settle(200);

    setRetryFlags(false, false);
    page(window)->panel()->connectButton()->click();
    if (waitUntil(
            [] { return InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_ACTIVE; }) &&
        dropTheRoute(sim) && waitUntil([window] {
            AlertBar *alert = currentAlert(window);
            // Tells the lasting alert about the lost route from one that goes away by itself.
            return alert && alert->keptUntilDismissed();
        })) {
        settle(200);
        shots.take(QStringLiteral("invisible_access_route_lost") + suffix);
        currentAlert(window)->dismiss();
    } else {
        shots.fail("route lost alert");
    }
    // Runs after success and failure alike, so that the next language does not begin on a route
    // still closing.
    waitUntil([] { return InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_INACTIVE; });
}

void takeIn(MainAppOnDesktop *window, Shots &shots, const SimProcess &sim, const QString &suffix)
{
    resize(window, 600);
    if (!waitUntil(
            [window] { return page(window) && !InvisibleAccessProvider::instance().allNodes().empty(); })) {
        shots.fail("Invisible Access with its nodes");
        return;
    }
    shots.take(QStringLiteral("invisible_access_idle") + suffix);

    resize(window, 1200);
    shots.take(QStringLiteral("invisible_access_map") + suffix);

    // Toggling flips the state, so it is done only when the editor is closed.
    if (!InvisibleAccessProvider::instance().showCustomNodes()) {
        InvisibleAccessProvider::instance().toggleCustomNodes();
    }
    if (page(window)->panel()->editor()) {
        scrollToEnd(window);
        shots.take(QStringLiteral("invisible_access_editor") + suffix);
    } else {
        shots.fail("node editor");
    }

    // Pins are set before connecting, so that the new route is built from them.
    pinHopsInView();
    QVButton *connect = page(window)->panel()->connectButton();
    connect->click();
    if (waitUntil(
            [] { return InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_ACTIVE; })) {
        scrollToEnd(window);
        shots.take(QStringLiteral("invisible_access_editor_connected") + suffix);
        // Closes the editor again, since the next picture shows the connected panel from its top.
        InvisibleAccessProvider::instance().toggleCustomNodes();
        scrollToTop(window);
        shots.take(QStringLiteral("invisible_access_connected") + suffix);
        tapHolonode(window) ? shots.take(QStringLiteral("invisible_access_node_card") + suffix)
                            : shots.fail("node card");
        page(window)->map()->map()->closeNodeCard();
    } else {
        shots.fail("connected");
    }
    // Covers a failed connection, where the toggle above was not reached and the editor is still
    // open.
    if (InvisibleAccessProvider::instance().showCustomNodes()) {
        InvisibleAccessProvider::instance().toggleCustomNodes();
    }
    // Anything but inactive is stopped, including a route still on its way up after the wait gave
    // up.
    if (InvisibleAccessProvider::instance().status() != UserRouteStatus::ROUTE_INACTIVE) {
        page(window)->panel()->connectButton()->click();
        waitUntil(
            [] { return InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_INACTIVE; });
    }
    // Comes after the route has been stopped, so the pins are cleared for later connections and
    // not under a running one.
    unpinHops();
    takeRetryAndLoss(window, shots, sim, suffix);
    resize(window, 600);
}
} // namespace

// The first pass sets no locale, so the window must be in English on entry; its pictures carry no
// suffix.
void takeInvisibleAccessShots(MainAppOnDesktop *window, Shots &shots, const SimProcess &sim)
{
    takeIn(window, shots, sim, QString());
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("de"));
    takeIn(window, shots, sim, QStringLiteral("_de"));
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
}
