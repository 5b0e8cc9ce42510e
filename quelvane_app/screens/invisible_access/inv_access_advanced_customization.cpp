#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/providers/invisible_access_provider.h"

InvAccessAdvancedCustomization::InvAccessAdvancedCustomization(QWidget *parent)
    : RouteConstraintCustomization(parent)
{
    setObjectName(QStringLiteral("invisibleAccess.editor"));
    build();
}

QString InvAccessAdvancedCustomization::getNodeDisplayConstraint(NodeRole role) const
{
    const auto address = connectedAddress(role);
    std::optional<QString> current;
    if (address) {
        current = currentHopWithCountry(role, *address);
    }
    return hopTextWithCountry(InvisibleAccessProvider::instance().routeConstraint().hop(role), current);
}

void InvAccessAdvancedCustomization::setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice)
{
    InvisibleAccessProvider::instance().setNodeConstraint(role, choice);
}

bool InvAccessAdvancedCustomization::isRouteRunning() const
{
    return InvisibleAccessProvider::instance().status() != UserRouteStatus::ROUTE_INACTIVE;
}

std::optional<std::string> InvAccessAdvancedCustomization::connectedAddress(NodeRole role) const
{
    // A route that ended may stay listed for a while with its hops; it is not connected.
    if (!isRouteRunning()) {
        return std::nullopt;
    }
    return InvisibleAccessProvider::instance().getConnectedNodeIP(role);
}
