#pragma once

#include "quelvane_models/auto_retry_params.h"
#include "quelvane_models/json_reader.h"
#include "quelvane_models/quelvane_entity.h"
#include "quelvane_models/quelvane_node.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <string>
#include <vector>

class RPCClient;

// The Invisible Access route as the window's panel shows it: its status and hops, the country it
// exits in, the hops as chosen and the two switches.
struct InvisibleAccessReport {
    std::optional<QuelvaneRoute> route;  // the privacy route the service runs, if any
    QuelvaneRouteConstraint choice;      // as stored in the service (all automatic when none is)
    AutoRetryParams switches;            // as they run: off where the plan does not allow them
    std::vector<QuelvaneNode> holoNodes; // to tell the country of an exit address

    UserRouteStatus status() const;
    // The exit's country: the connected Holonode's, else the pinned one, else none (automatic).
    std::optional<std::string> exitCountry() const;
    std::optional<std::string> exitAddress() const;

    std::vector<std::string> lines() const;
    Json toJson() const;
};

// Whether the plan of `account` allows auto retry and the kill switch on the Invisible Access
// route: below Monra the window's panel shows both off and starts the route without them.
bool planAllowsRouteSwitches(const QuelvaneEntity &account);

// The privacy route among the service's routes: the first that runs; none when none does.
std::optional<QuelvaneRoute> runningPrivacyRoute(const std::vector<QuelvaneRoute> &routes);

// What the service keeps, with the switches as `account`'s plan lets them run.
QCoro::Task<InvisibleAccessReport> readInvisibleAccess(RPCClient &client, const QuelvaneEntity &account);
