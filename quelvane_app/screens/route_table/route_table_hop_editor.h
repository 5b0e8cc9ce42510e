#pragma once

#include "quelvane_app/screens/route_constraint/route_constraint_customization.h"
#include "quelvane_models/route_constraint_type.h"

#include <optional>
#include <string>

class RouteTableHolder;

// The hops of the route a route table's editor edits: its privacy part (all five hops) or its
// tunnel part (no Holonode), kept in the holder until the editor saves. While the row being
// edited runs, its hops are locked and show the nodes they are connected to.
class RouteTableHopEditor : public RouteConstraintCustomization {
    Q_OBJECT
public:
    // `row` is none for a route being created.
    RouteTableHopEditor(RouteTableHolder &holder, std::optional<std::string> row, RouteConstraintType type,
                        QWidget *parent = nullptr);

    RouteConstraintType type() const { return m_type; }
    QString getNodeDisplayConstraint(NodeRole role) const override;

protected:
    void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice) override;
    bool isRouteRunning() const override;
    std::optional<std::string> connectedAddress(NodeRole role) const override;
    bool hopsLocked() const override { return isRouteRunning(); }
    bool showsRole(NodeRole role) const override;

private:
    RouteTableHolder &m_holder;
    std::optional<std::string> m_row;
    RouteConstraintType m_type;
};
