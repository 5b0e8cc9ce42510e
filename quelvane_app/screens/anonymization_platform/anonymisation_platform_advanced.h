#pragma once

#include "quelvane_app/screens/route_constraint/route_constraint_customization.h"

#include <cstdint>
#include <optional>

// The route constraint editor inside the platform's route editor: the hops are those of the
// route being created or edited, kept in the platform holder until Save or Create. The hops of
// a stored route are locked while that route runs.
class AnonymisationPlatformAdvanced : public RouteConstraintCustomization {
    Q_OBJECT
public:
    explicit AnonymisationPlatformAdvanced(std::optional<std::int64_t> routeKey, QWidget *parent = nullptr);

    QString getNodeDisplayConstraint(NodeRole role) const override;

protected:
    void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice) override;
    bool isRouteRunning() const override;
    std::optional<std::string> connectedAddress(NodeRole role) const override;
    bool hopsLocked() const override;

private:
    std::optional<std::int64_t> m_routeKey;
};
