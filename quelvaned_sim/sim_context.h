#pragma once

#include "quelvane_models/json_reader.h"

#include <functional>
#include <string>

class ActionLogBook;
class FaultInjector;
class RouteEngine;
class SessionManager;
class SimLog;
class TrafficRecorder;
struct Scenario;
struct SimState;
struct SimTimings;

// What the procedure handlers work with.
struct SimContext {
    const Scenario &scenario;
    SimState &state;
    const SimTimings &timings;
    SimLog &log;
    SessionManager &session;
    RouteEngine &routes;
    ActionLogBook &actionLog;
    TrafficRecorder &traffic;
    FaultInjector &faults;

    std::function<void()> markDirty; // the state file must be written
    std::function<void(const Json &)> sendEvent;
    std::function<void()> applyConfig;     // the service configuration changed
    std::function<void()> restartService;  // after the answer to do_restart_service
    std::function<void()> shutdownService; // after the answer to shutdown
    std::function<std::string()> ssoRedirectBase;
    // Whether adding and deleting local users is allowed now: while the web endpoints are served,
    // only with an administrator signed in on them.
    std::function<bool()> localUserManagementAllowed;
};
