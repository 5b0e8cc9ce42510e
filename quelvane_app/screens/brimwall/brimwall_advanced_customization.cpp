/*
 * Joins the shared hop editor to the Brimwall feature and words each hop from two parts, the
 * stored choice and the address of the connected node.
 */
#include "quelvane_app/screens/brimwall/brimwall_advanced_customization.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/screens/brimwall/brimwall_route_feature.h"
#include "quelvane_app/screens/hop_section/route_feature.h"

BrimwallAdvancedCustomization::BrimwallAdvancedCustomization(QWidget *parent)
    : FeatureHopEditor(brimwallRouteFeature(), parent)
{
    setObjectName(QStringLiteral("brimwall.editor"));
    // Called here because virtual calls made during the base constructor would not reach this
    // class's override.
    build();
}

QString BrimwallAdvancedCustomization::getNodeDisplayConstraint(NodeRole role) const
{
    return hopTextWithCurrentAddress(feature().hop(role), connectedAddress(role));
}

#include "moc_brimwall_advanced_customization.cpp"
