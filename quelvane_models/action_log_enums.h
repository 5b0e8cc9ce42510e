#pragma once

#include <optional>
#include <string>
#include <string_view>

// The level of an action-log entry (not the client's own logger levels).
enum class ActionLogLevel { info, warning, error };
std::string toString(ActionLogLevel level);              // "INFO", "WARNING", "ERROR"
ActionLogLevel actionLogLevelFromText(std::string_view); // any case; anything else is info

enum class LogStatus { success, failed, partial };
std::string toString(LogStatus status);        // "SUCCESS", "FAILED", "PARTIAL"
LogStatus logStatusFromText(std::string_view); // any case; anything else is success

// The order is the index the log screens use.
enum class LogAction {
    routeCreated,
    routeDeleted,
    routeEdited,
    routeStarted,
    routeConnected,
    routeStopped,
    routeFailed,
    routeReconnecting,
    routeRefreshing,
};
std::string toString(LogAction action); // "ROUTE_CREATED" ...
// Exact; throws JsonParseError "Unknown action: <text>" for anything else.
LogAction logActionFromText(const std::string &text);
std::string displayLabel(LogAction action); // "Created" ...

// Which feature family an action-log entry belongs to.
enum class ConnectionMode { access, services };
std::string toString(ConnectionMode mode);                                   // "access", "services"
std::optional<ConnectionMode> connectionModeFromName(std::string_view name); // exact
std::string displayLabel(ConnectionMode mode);                               // "Access", "Services"
