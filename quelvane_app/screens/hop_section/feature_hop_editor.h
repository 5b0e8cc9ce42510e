#pragma once

#include "quelvane_app/screens/route_constraint/route_constraint_customization.h"

#include <memory>

class RouteFeature;

// The node editor of a feature that runs one five-hop route: hop choices go to the feature's
// holder, and the hops lock while its route runs. Each feature's variant names itself, says how
// a hop's choice reads, and calls build() at the end of its constructor.
class FeatureHopEditor : public RouteConstraintCustomization {
    Q_OBJECT
public:
    FeatureHopEditor(std::unique_ptr<RouteFeature> feature, QWidget *parent);
    ~FeatureHopEditor() override;

protected:
    const RouteFeature &feature() const { return *m_feature; }
    void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice) override;
    bool isRouteRunning() const override;
    std::optional<std::string> connectedAddress(NodeRole role) const override;

private:
    std::unique_ptr<RouteFeature> m_feature;
};
