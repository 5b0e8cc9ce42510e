#pragma once

#include "quelvane_app/screens/route_constraint/route_constraint_customization.h"
#include "quelvane_models/route_constraint_type.h"

#include <string>

// The hops of one part of a service route in the route editor: the tunnel part (Pu1, Pu2, Slave,
// Master) or the privacy part (all five). Choices stay in the services holder's editor until
// Save; the hops are locked while the row's route runs.
class ServiceHopCustomization : public RouteConstraintCustomization {
    Q_OBJECT
public:
    ServiceHopCustomization(std::string serviceKey, RouteConstraintType type, QWidget *parent = nullptr);

    RouteConstraintType type() const { return m_type; }
    QString getNodeDisplayConstraint(NodeRole role) const override;

protected:
    void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice) override;
    bool isRouteRunning() const override;
    std::optional<std::string> connectedAddress(NodeRole role) const override;
    bool hopsLocked() const override;
    bool showsRole(NodeRole role) const override;

private:
    std::string m_serviceKey;
    RouteConstraintType m_type;
};
