#pragma once

#include "quelvane_models/json_reader.h"

#include <string>

// Action-log snapshots ("id", "name", "data_source", ...) of the stored route definitions
// of each feature, and the display text of one hop constraint.
namespace route_snapshots {

Json access(const Json &routeConstraint);
Json platform(const std::string &key, const Json &definition);
Json apService(const std::string &key, const Json &definition);
Json brimwall(const Json &definition);
Json tenantService(const Json &service);

// "Automatic", or the set parts "IP: ", "Country: ", "Continent: " joined with ", ".
std::string hopDisplay(const Json &hopConstraint);
// The route constraint without its start-on-boot member (null stays null).
Json plainConstraint(const Json &routeConstraint);

} // namespace route_snapshots
