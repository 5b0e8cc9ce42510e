#pragma once

#include "quelvane_app/screens/route_constraint/route_constraint_customization.h"

// The route constraint editor of Brimwall: hop choices go to the Brimwall holder, and a connected
// hop shows its address after the choice.
class BrimwallAdvancedCustomization : public RouteConstraintCustomization {
    Q_OBJECT
public:
    explicit BrimwallAdvancedCustomization(QWidget *parent = nullptr);

    QString getNodeDisplayConstraint(NodeRole role) const override;

protected:
    void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice) override;
    bool isRouteRunning() const override;
    std::optional<std::string> connectedAddress(NodeRole role) const override;
};
