#include "quelvane_app/screens/hop_section/feature_hop_editor.h"

#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/hop_section/route_feature.h"

FeatureHopEditor::FeatureHopEditor(std::unique_ptr<RouteFeature> feature, QWidget *parent)
    : RouteConstraintCustomization(parent), m_feature(std::move(feature))
{
    // The editor already follows the Invisible Access holder, the node cache.
    Provider *holder = &m_feature->holder();
    if (holder != &InvisibleAccessProvider::instance())
        connect(holder, &Provider::changed, this, &RouteConstraintCustomization::render);
}

FeatureHopEditor::~FeatureHopEditor() = default;

void FeatureHopEditor::setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice)
{
    m_feature->setHop(this, role, choice);
}

bool FeatureHopEditor::isRouteRunning() const
{
    return m_feature->isRunning();
}

std::optional<std::string> FeatureHopEditor::connectedAddress(NodeRole role) const
{
    // A route that ended may stay listed for a while with its hops; it is not connected.
    if (!isRouteRunning())
        return std::nullopt;
    return m_feature->connectedNodeIP(role);
}

#include "moc_feature_hop_editor.cpp"
