#include "quelvane_app/screens/brimwall/brimwall_route_feature.h"

#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/brimwall/brimwall_advanced_customization.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/main_page/plan_groups.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_entity.h"

namespace {
BrimwallProvider &brimwall()
{
    return BrimwallProvider::instance();
}

// Brimwall has no waiting state: while the gateway is switched on or off its choices lock and the
// connect button says what is under way. Auto retry and the kill switch live in the preferences;
// start on boot and the hops are saved in the stored definition, and a failed save shows an alert.
class BrimwallRoute : public RouteFeature {
public:
    Provider &holder() const override { return brimwall(); }
    QString title() const override { return i18n::tr.no_translate.brimwall(); }
    UserRouteStatus status() const override { return brimwall().getRouteStatus(); }
    bool isSwitching() const override { return brimwall().isSwitching(); }
    void connectOrDisconnect(QWidget *screen, bool) const override
    {
        startDetached(brimwall().connectOrDisconnect(screen), "Switching Brimwall");
    }

    const QuelvaneNodeConstraint &hop(NodeRole role) const override { return brimwall().getNodeConstraint(role); }
    std::optional<std::string> connectedNodeIP(NodeRole role) const override
    {
        return brimwall().getConnectedNodeIP(role);
    }
    void setHop(QWidget *screen, NodeRole role, const QuelvaneNodeConstraint &choice) const override
    {
        startWithFailureAlert(screen, brimwall().setNodeConstraint(role, choice), "Saving the Brimwall hop choice");
    }

    bool autoRetry() const override { return brimwall().autoRetry(); }
    bool killSwitch() const override { return brimwall().killSwitch(); }
    bool startOnBoot() const override { return brimwall().definition().startOnBoot; }
    void setAutoRetry(QWidget *, bool value) const override { brimwall().setAutoRetry(value); }
    void setKillSwitch(QWidget *, bool value) const override { brimwall().setKillSwitch(value); }
    void setStartOnBoot(QWidget *screen, bool value) const override
    {
        startWithFailureAlert(screen, brimwall().setStartOnBoot(value), "Saving Brimwall's start on boot");
    }
    void applyPlanLimits(const QuelvaneEntity *account) const override
    {
        // The Pexa plan has neither auto retry nor the kill switch, whatever was stored before.
        if (account && account->planType == QuelvanePlanType::Pexa)
            brimwall().applyPlanLimits();
    }

    std::optional<QString> customizeNodesRefusal(const QuelvaneEntity *account) const override
    {
        if (!isMonraOrHigher(account))
            return i18n::tr.invisible_access.this_feature_requires_monra_or_higher_plan();
        return std::nullopt;
    }
    FeatureHopEditor *makeEditor(QWidget *parent) const override
    {
        return new BrimwallAdvancedCustomization(parent);
    }
};
} // namespace

std::unique_ptr<RouteFeature> brimwallRouteFeature()
{
    return std::make_unique<BrimwallRoute>();
}
