#pragma once

#include "quelvane_models/quelvane_constraint_base.h"
#include "quelvane_models/quelvane_platform_destination_constraints.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The definition of one platform route.
struct QuelvanePlatformRouteConstraint : QuelvaneConstraintBase {
    std::int64_t id = 1; // "Id"
    std::optional<std::string> filterName;
    std::vector<QuelvanePlatformDestinationConstraints> destinationFilters;

    // Only the service's stored definitions carry a route worth reading (`decodeRoute`);
    // an editor's form or an imported file never does.
    static QuelvanePlatformRouteConstraint fromJson(const Json &json, bool decodeRoute = false);
    Json toJson(bool encodeRoute = false) const;
};
