#pragma once

#include "quelvane_models/json_reader.h"

struct SimState;

// The stored definitions that link to a route (platform and service route definitions,
// the gateway definition) follow that route's status, so that a definition read back
// shows the route as it stands.
void syncStoredRoutes(SimState &state, const Json &route);
