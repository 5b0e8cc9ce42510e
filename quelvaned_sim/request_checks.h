#pragma once

#include "quelvane_models/json_reader.h"

// Checks of records that the client sends and the service keeps or acts on; each throws
// JsonParseError naming the offending member.
namespace request_checks {

// Five hop constraints, each with optional texts "country", "ip", "continent".
void checkRouteConstraint(const Json &constraint, const char *context);
// A member that is missing, null or a valid route constraint.
void checkOptionalConstraint(const Json &definition, const char *key);

} // namespace request_checks
