#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_models/user_route_status.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

// The records the route-table holders' tests hand to the scripted service.

// A destination filter rule: tcp to any address, every port but 80.
Json tcpRule();

// A stored platform route; `routeId` links it to a started route with `status`.
Json platformRecord(std::int64_t key, const std::string &name, std::optional<std::int64_t> routeId = {},
                    UserRouteStatus status = UserRouteStatus::ROUTE_ACTIVE, bool startOnBoot = false);
// The answer of get_platform_route_constraint with these records.
Json platformTable(std::initializer_list<Json> records);

// A service of the account (online unless `active` is false).
Json serviceJson(const std::string &id, bool active = true);
Json automaticHops();
// `hops` with hop `hop` pinned to `choice`.
Json pinnedHops(const std::string &hop, const Json &choice, Json hops = automaticHops());
// A stored route of service `id`; `routeId` links it to a started route.
Json serviceRecord(const std::string &id, std::optional<std::int64_t> routeId = {}, bool active = true);
// The answer of get_ap_service_route_constraint with these records.
Json serviceTable(std::initializer_list<std::pair<std::string, Json>> records);
