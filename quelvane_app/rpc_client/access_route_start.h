#pragma once

#include "quelvane_models/auto_retry_params.h"
#include "quelvane_models/quelvane_route_constraint.h"
#include "quelvane_models/route_start_response.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <string>

class RPCClient;

// The start of the Invisible Access route as the service expects it, the same from the window's
// Connect button and from `quelvane connect`: the application mode saved, the hops the caller
// holds checked for a node used twice (nothing more is sent then), auto retry and the kill switch
// sent as the route's connection settings, the constraint the service stores read (the route
// starts with it, with the held one when none is stored), the route started.
struct AccessRouteStart {
    QuelvaneRouteConstraint held; // the hops the caller shows, or read from the service
    AutoRetryParams switches;     // what the route runs with
    // Called once the mode is saved: the window shows it at once.
    std::function<void()> modeSaved;
    // Called with the constraint the service stores, when it stores one, right before the start.
    std::function<void(const QuelvaneRouteConstraint &)> storedRead;
};

struct AccessRouteStartOutcome {
    enum class Result { started, duplicatedNodes, refused };
    Result result = Result::refused;
    RouteStartResponse answer; // started: the route's id
    std::string refusal;       // refused: why the platform or the service refused the start
};

// Any other failure (the link lost, the mode or the settings refused) is thrown as it comes.
// `start` is taken by value: a caller that does not wait need not keep its own.
QCoro::Task<AccessRouteStartOutcome> startAccessRoute(RPCClient &client, AccessRouteStart start);
