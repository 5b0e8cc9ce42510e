#pragma once

#include "quelvane_app/screens/route_constraint/route_constraint_customization.h"

// The route constraint editor of Invisible Access: hop choices go to the Invisible Access
// holder, and a connected hop shows its address with the node's country.
class InvAccessAdvancedCustomization : public RouteConstraintCustomization {
    Q_OBJECT
public:
    explicit InvAccessAdvancedCustomization(QWidget *parent = nullptr);

    QString getNodeDisplayConstraint(NodeRole role) const override;

protected:
    void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice) override;
    bool isRouteRunning() const override;
    std::optional<std::string> connectedAddress(NodeRole role) const override;
};
