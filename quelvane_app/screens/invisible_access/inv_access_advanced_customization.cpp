/*
 * Ties the shared node editor to the Invisible Access feature and words each hop from two sources:
 * the constraint chosen for it and, when it is connected, its address with the country.
 */
#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/invisible_access/inv_access_route_feature.h"

InvAccessAdvancedCustomization::InvAccessAdvancedCustomization(QWidget *parent)
    : FeatureHopEditor(invAccessRouteFeature(), parent)
{
    setObjectName(QStringLiteral("invisibleAccess.editor"));
    build();
}

QString InvAccessAdvancedCustomization::getNodeDisplayConstraint(NodeRole role) const
{
    const auto address = connectedAddress(role);
    // Stays empty for a hop without a connected address, so hopTextWithCountry() then has only the
    // choice to go by.
    std::optional<QString> current;
    if (address) {
        current = currentHopWithCountry(role, *address);
    }
    return hopTextWithCountry(feature().hop(role), current);
}

#include "moc_inv_access_advanced_customization.cpp"
