/*
 * Adapts the Invisible Access holder to the RouteFeature interface, so that code written for
 * routes in general can read and change this one. The adapter keeps no state of its own: getters
 * read the holder at the moment of the call, and setters pass the new value on to it. Connecting,
 * auto retry and the kill switch run as detached tasks, so those calls return without waiting for
 * the work and the outcome has to be read back from the holder.
 */
#include "quelvane_app/screens/invisible_access/inv_access_route_feature.h"

#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"
#include "quelvane_app/screens/main_page/plan_groups.h"
#include "quelvane_i18n/translations.h"

namespace {
InvisibleAccessProvider &access()
{
    return InvisibleAccessProvider::instance();
}

// A start waits for the route's first status ("Waiting..."). The holder shows a hop choice and
// start on boot at once and saves them in the background; the switches are sent to the service.
class InvAccessRoute : public RouteFeature {
public:
    Provider &holder() const override { return access(); }
    QString title() const override { return i18n::tr.ornet.app.invisible_access(); }
    UserRouteStatus status() const override { return access().status(); }
    bool isWaitingToConnect() const override { return access().isWaitingToConnect(); }
    // The holder gets the same call whether or not this is a retry; `retrying` just picks the
    // description given to startDetached.
    void connectOrDisconnect(QWidget *screen, bool retrying) const override
    {
        startDetached(access().connectOrDisconnect(screen),
                      retrying ? "Stopping the routes" : "Connecting or disconnecting");
    }

    const QuelvaneNodeConstraint &hop(NodeRole role) const override { return access().routeConstraint().hop(role); }
    std::optional<std::string> connectedNodeIP(NodeRole role) const override
    {
        return access().getConnectedNodeIP(role);
    }
    void setHop(QWidget *, NodeRole role, const QuelvaneNodeConstraint &choice) const override
    {
        access().setNodeConstraint(role, choice);
    }

    bool autoRetry() const override { return access().autoRetry(); }
    bool killSwitch() const override { return access().killSwitch(); }
    bool startOnBoot() const override { return access().routeConstraint().startOnBoot; }
    void setAutoRetry(QWidget *, bool value) const override
    {
        startDetached(access().setAutoRetry(value), "Changing auto retry");
    }
    void setKillSwitch(QWidget *, bool value) const override
    {
        startDetached(access().setKillSwitch(value), "Changing the kill switch");
    }
    void setStartOnBoot(QWidget *, bool value) const override { access().setStartOnBoot(value); }
    void applyPlanLimits(const QuelvaneEntity *account) const override
    {
        // Below Monra the switches read as off, whatever the service last said.
        if (!isMonraOrHigher(account))
            access().applyPlanLimits();
    }

    std::optional<QString> customizeNodesRefusal(const QuelvaneEntity *) const override { return std::nullopt; }
    // The editor belongs to its Qt parent; with a null parent the caller has to delete it.
    FeatureHopEditor *makeEditor(QWidget *parent) const override
    {
        return new InvAccessAdvancedCustomization(parent);
    }
};
} // namespace

// Each call makes a new adapter, yet all of them act on the one holder. The header merely declares
// RouteFeature, so code that destroys the returned pointer needs the full definition from
// route_feature.h.
std::unique_ptr<RouteFeature> invAccessRouteFeature()
{
    return std::make_unique<InvAccessRoute>();
}
