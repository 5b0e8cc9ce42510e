#pragma once

#include "quelvane_models/quelvane_constraint_base.h"

#include <optional>

// The definition of the route of one of the user's services: the base's route constraint
// is its privacy part, `tunnelRouteConstraint` its tunnel part.
struct QuelvaneAnonServiceConstraint : QuelvaneConstraintBase {
    QuelvaneTenantAccess quelvaneServices;
    std::optional<QuelvaneRouteConstraint> tunnelRouteConstraint = QuelvaneRouteConstraint();

    static QuelvaneAnonServiceConstraint fromJson(const Json &json);
    Json toJson(bool encodeRoute = false) const;
};
