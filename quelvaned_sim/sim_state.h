#pragma once

#include "quelvane_models/json_reader.h"

#include <cstdint>
#include <optional>
#include <string>

struct Scenario;

// Everything the service keeps across client runs and its own restarts. Feature records
// are kept as the client sent them, so that they come back unchanged.
struct SimState {
    // Session with the platform.
    std::optional<std::string> token;
    bool tokenValid = true;
    Json issuedTokens = Json::array();   // {"sha256", "accountId"} of tokens handed out at sign-in
    Json planOverrides = Json::object(); // account identifier -> plan text
    Json announcedPlan = Json::object(); // last set_quelvane_plan

    // Feature definitions and settings.
    std::string applicationMode = "invisibleAccess";
    Json accessRouteConstraint = nullptr;
    Json platformRoutes = Json::object(); // decimal key -> platform route constraint
    // Account identifier -> (service identifier -> service route constraint): one account's
    // settings for a service it shares with another account stay its own.
    Json apServiceRoutes = Json::object();
    Json brimwallRoute = nullptr;
    Json invAccessAutoRetry = Json{{"autoRetry", false}, {"killSwitch", false}};
    Json platformAutoRetry = Json{{"autoRetry", false}, {"killSwitch", false}};
    Json apServiceAutoRetry = Json{{"autoRetry", false}, {"killSwitch", false}};
    Json connectionSettings = Json{{"autoReconnect", false}, {"killSwitch", false}};
    bool brimwallModeOn = false;
    // What the gateway mode captures while it is on, as the client named it.
    Json brimwallDataSources = Json::array();

    // The service's own configuration.
    Json sdkConfig = Json{{"logLevel", "Info"},
                          {"sdkNodePort", nullptr},
                          {"reconnectCount", 5},
                          {"isEnableDatetimeLog", false}};
    std::string dnsServer;
    std::string refreshPeriod = "Auto";
    bool ipv6Enabled = true;
    bool ipv6ManualMode = true;
    bool trafficLogsEnabled = true;
    std::string actionLogFilePath;

    // Local users of the web mode and the logs.
    Json authUsers = Json::array();
    Json actionLogs = Json::array();
    Json trafficEntries = Json::array();

    std::int64_t nextRouteId = 1;

    // The service routes of one account; empty when it has stored none.
    Json &serviceRoutesOf(const std::string &accountId);

    static SimState fresh(const Scenario &scenario);
    // Throws JsonParseError when the document is not a state of this service.
    static SimState fromJson(const Json &json);
    Json toJson() const;
};
