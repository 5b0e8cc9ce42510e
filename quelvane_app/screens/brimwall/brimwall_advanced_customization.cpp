#include "quelvane_app/screens/brimwall/brimwall_advanced_customization.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/utils/start_with_alert.h"

BrimwallAdvancedCustomization::BrimwallAdvancedCustomization(QWidget *parent)
    : RouteConstraintCustomization(parent)
{
    setObjectName(QStringLiteral("brimwall.editor"));
    build();
    connect(&BrimwallProvider::instance(), &Provider::changed, this, &RouteConstraintCustomization::render);
}

QString BrimwallAdvancedCustomization::getNodeDisplayConstraint(NodeRole role) const
{
    return hopTextWithCurrentAddress(BrimwallProvider::instance().getNodeConstraint(role),
                                     connectedAddress(role));
}

void BrimwallAdvancedCustomization::setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice)
{
    startWithFailureAlert(this, BrimwallProvider::instance().setNodeConstraint(role, choice),
                          "Saving the Brimwall hop choice");
}

bool BrimwallAdvancedCustomization::isRouteRunning() const
{
    return BrimwallProvider::instance().getRouteStatus() != UserRouteStatus::ROUTE_INACTIVE;
}

std::optional<std::string> BrimwallAdvancedCustomization::connectedAddress(NodeRole role) const
{
    // A route that ended may stay listed for a while with its hops; it is not connected.
    if (!isRouteRunning())
        return std::nullopt;
    return BrimwallProvider::instance().getConnectedNodeIP(role);
}
