#pragma once

#include "quelvane_models/quelvane_route.h"

#include <cstdint>

// Puts the state holders back to a fresh start, as a reboot does, with nobody signed in.
void resetHolders();

// A route of the table: a privacy route (with a holonode address) or a service route.
QuelvaneRoute testRoute(std::int64_t id, UserRouteStatus status, bool privacy = true);
