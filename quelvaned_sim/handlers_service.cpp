// Procedures of the service itself and its configuration.
#include "quelvane_config/config.h"
#include "quelvaned_sim/fault_injector.h"
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"

namespace {

using namespace json_reader;
using P = RPCProcedureName;

bool isIPv4(const std::string &text)
{
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        const auto dot = text.find('.', start);
        const std::string part =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The order of these tests matters: std::stoi throws on text without digits, so the
        // emptiness and digit checks must come first, and the limit of three digits keeps the
        // number far from overflow.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return parts == 4;
}

// Builds a fresh configuration from the four known keys, so other members sent by the client are
// dropped. A bad value throws before anything is returned, and the caller's stored configuration
// stays as it was.
Json checkedSdkConfig(const Json &data)
{
    // The parsed level serves the check alone; what gets stored below is the name the client sent.
    SimLog::Level level;
    if (!SimLog::levelFromName(requireString(data, "logLevel"), level))
        throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown log level " + data["logLevel"].dump());
    const auto port = optionalInt(data, "sdkNodePort");
    if (port && (*port < 1 || *port > 65535))
        throw SimError::sdk(QuelvaneSDKError::internal_error, "The connection port must be from 1 to 65535");
    const auto reconnectCount = optionalInt(data, "reconnectCount");
    if (reconnectCount && *reconnectCount < 0)
        throw SimError::sdk(QuelvaneSDKError::internal_error, "The reconnection count cannot be negative");
    // A port or count that was not given is stored as null, not left out, so readers find the key
    // but must be ready for a value that is not a number.
    return Json{{"logLevel", data["logLevel"]},
                {"sdkNodePort", port ? Json(*port) : Json(nullptr)},
                {"reconnectCount", reconnectCount ? Json(*reconnectCount) : Json(nullptr)},
                {"isEnableDatetimeLog", requireBool(data, "isEnableDatetimeLog")}};
}

// The comparison is exact and case-sensitive, so "Brimwall" is refused.
bool isApplicationMode(const std::string &name)
{
    for (const char *mode : {"invisibleAccess", "invisibleServices", "anonymisationPlatform",
                             "anonymisationServices", "brimwall"}) {
        if (name == mode)
            return true;
    }
    return false;
}

} // namespace

// The handlers hold ctx by reference, so it must outlive the table. Those that change settings
// check their input first, then store it and call markDirty(), which means a refused request
// changes nothing.
void registerServiceProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_service_info, [&ctx](const Json &) {
        Json data = Json::object();
        // The faults are read on each call, so a change to them shows in the next reply.
        data["preBootError"] = ctx.faults.preBootError ? Json(*ctx.faults.preBootError) : Json(nullptr);
        data["ciCommitSHA"] = ctx.faults.commitShaOverride.value_or(Config::CI_COMMIT_SHA());
        return Reply{data};
    });
    table.add(P::get_sdk_config, [&ctx](const Json &) { return Reply{ctx.state.sdkConfig}; });
    table.add(P::do_set_sdk_config, [&ctx](const Json &data) {
        // If the check throws, the assignment does not happen. applyConfig() has to follow the
        // assignment, so that what it reads from the state is the new configuration.
        ctx.state.sdkConfig = checkedSdkConfig(data);
        ctx.markDirty();
        ctx.applyConfig();
        ctx.log.info("Service configuration changed: " + ctx.state.sdkConfig.dump());
        return Reply{};
    });
    table.add(P::get_log, [&ctx](const Json &) {
        return Reply{Json{{"content", ctx.log.content()}, {"platform", "linux"}}};
    });
    table.add(P::do_restart_service, [&ctx](const Json &) {
        ctx.log.info("Restart requested by the client");
        // The restart is handed back with the reply and not called here, so this handler has
        // returned its answer before the restart can run.
        return Reply{Json::object(), ctx.restartService};
    });
    table.add(P::set_ipv6, [&ctx](const Json &data) {
        ctx.state.ipv6Enabled = requireBool(data, "ipv6Enabled");
        ctx.markDirty();
        ctx.log.info(std::string("IPv6 ") + (ctx.state.ipv6Enabled ? "enabled" : "disabled"));
        return Reply{};
    });
    table.add(P::set_ipv6_manual_mode, [&ctx](const Json &data) {
        ctx.state.ipv6ManualMode = requireBool(data, "ipv6ManualModeEnabled");
        ctx.markDirty();
        return Reply{};
    });
    table.add(P::get_dns_server, [&ctx](const Json &) {
        return Reply{Json{{"dnsServer", ctx.state.dnsServer}}};
    });
    table.add(P::set_dns_server, [&ctx](const Json &data) {
        const std::string server = requireString(data, "dnsServer");
        // The address is checked before it is stored; get_private_dns_enabled later reads the
        // leading octets of this same text.
        if (!isIPv4(server))
            throw SimError::sdk(QuelvaneSDKError::internal_error, "'" + server + "' is not an IPv4 address");
        ctx.state.dnsServer = server;
        ctx.markDirty();
        ctx.log.info("DNS server set to " + server);
        return Reply{};
    });
    table.add(P::get_node_refresh_period, [&ctx](const Json &) {
        return Reply{Json{{"refreshPeriod", ctx.state.refreshPeriod}}};
    });
    table.add(P::set_node_refresh_period, [&ctx](const Json &data) {
        const std::string period = requireString(data, "refreshPeriod");
        // A length of 1 to 16 characters is the whole check; the text itself is kept as given.
        if (period.empty() || period.size() > 16)
            throw SimError::sdk(QuelvaneSDKError::internal_error, "Invalid refresh period");
        ctx.state.refreshPeriod = period;
        ctx.markDirty();
        return Reply{};
    });
    table.add(P::get_max_auto_reconnection, [&ctx](const Json &) {
        // The count lives in the service configuration, where it may be missing or null; both give
        // the default of 5. A stored 3 gives 3, and a stored 0 is an integer too, so it is
        // reported as 0.
        const Json count = ctx.state.sdkConfig.value("reconnectCount", Json(nullptr));
        return Reply{Json{{"maxAutoReconnect", count.is_number_integer() ? count.get<std::int64_t>() : 5}}};
    });
    table.add(P::get_data_source, [&ctx](const Json &) {
        return Reply{Json{{"list", ctx.scenario.dataSources}}};
    });
    table.add(P::get_application_mode, [&ctx](const Json &) {
        return Reply{Json{{"applicationMode", ctx.state.applicationMode}}};
    });
    table.add(P::save_application_mode, [&ctx](const Json &data) {
        const std::string mode = requireString(data, "applicationMode");
        if (!isApplicationMode(mode))
            throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown application mode " + mode);
        // The log line is written when the mode really changes, while saving the same mode again
        // still stores it and marks the state.
        if (mode != ctx.state.applicationMode)
            ctx.log.info("Application mode: " + mode);
        ctx.state.applicationMode = mode;
        ctx.markDirty();
        return Reply{};
    });
}
