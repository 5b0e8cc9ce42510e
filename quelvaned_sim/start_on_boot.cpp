/*
 * Walks the stored definitions that belong to the current application mode and starts those
 * flagged for boot, doing nothing without a usable token. Starts go through startLinked, which
 * creates the route, writes it into its stored definition when there is one, launches it and marks
 * the state dirty. Standard exceptions stay inside startLinked, so one definition that fails does
 * not hold back those after it.
 */
#include "quelvaned_sim/start_on_boot.h"

#include "quelvaned_sim/json_flag.h"
#include "quelvaned_sim/route_engine.h"
#include "quelvaned_sim/route_specs.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"

namespace {

// Starts one route and links the definition to it; a definition that cannot start is
// logged and left as it was.
void startLinked(SimContext &ctx, const std::string &what,
                 RouteSpec (*makeSpec)(const SimContext &, const Json &), const Json &source,
                 Json *definition, const char *linkKey)
{
    try {
        const auto id = ctx.routes.create(makeSpec(ctx, source));
        // The link is written before the launch: syncStoredRoutes refreshes only a definition that
        // already holds a route with the same id.
        if (definition)
            (*definition)[linkKey] = ctx.routes.find(id)->toJson();
        ctx.routes.launch(id);
        ctx.log.info("Started on boot: " + what + " (route " + std::to_string(id) + ")");
    } catch (const std::exception &e) {
        ctx.log.warning("Could not start " + what + " on boot: " + e.what());
    }
    ctx.markDirty();
}

} // namespace

void startRoutesOnBoot(SimContext &ctx)
{
    if (!ctx.session.tokenIsUsable())
        return;
    SimState &s = ctx.state;
    if (s.applicationMode == "invisibleAccess" && isFlagSet(s.accessRouteConstraint, "start_on_boot")) {
        // There is no definition to link here, so the null key is never used.
        startLinked(ctx, "Invisible Access", route_specs::privacySpec, s.accessRouteConstraint, nullptr,
                    nullptr);
    } else if (s.applicationMode == "anonymisationPlatform") {
        // startLinked changes a member inside the definition, not the container being walked, so
        // the iterator stays valid.
        for (auto it = s.platformRoutes.begin(); it != s.platformRoutes.end(); ++it) {
            if (isFlagSet(it.value(), "startOnBoot"))
                startLinked(ctx, "platform route " + it.key(), route_specs::platformSpec, it.value(),
                            &it.value(), "Route");
        }
    } else if (s.applicationMode == "anonymisationServices" && ctx.session.currentAccount()) {
        // Service routes are kept per account, hence the check for a current account in the
        // condition.
        Json &routes = s.serviceRoutesOf(ctx.session.currentAccount()->id);
        for (auto it = routes.begin(); it != routes.end(); ++it) {
            if (isFlagSet(it.value(), "startOnBoot"))
                startLinked(ctx, "service route " + it.key(), route_specs::serviceConstraintSpec, it.value(),
                            &it.value(), "Route");
        }
    } else if (s.applicationMode == "brimwall" && isFlagSet(s.brimwallRoute, "startOnBoot") &&
               s.brimwallRoute.value("quelvaneRouteConstraint", Json(nullptr)).is_object()) {
        // The condition has established that the constraint is an object, so the lookup below
        // finds it and inserts nothing.
        s.brimwallModeOn = true;
        startLinked(ctx, "gateway route", route_specs::privacySpec,
                    s.brimwallRoute["quelvaneRouteConstraint"], &s.brimwallRoute, "quelvaneRoute");
    }
}
