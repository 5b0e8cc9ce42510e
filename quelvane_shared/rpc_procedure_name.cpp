/*
 * Maps procedure enumerators to their wire names and back through one constant table. The
 * enumerator's number is the index into that table, so both directions, and the list of all
 * procedures, depend on table and enum having the same order and on the enum counting up from 0
 * without gaps. Which procedures the client does not send is kept apart from the table, in a
 * switch.
 */
#include "quelvane_shared/rpc_procedure_name.h"

namespace {

// A new procedure must go in at the same position here and in the enum, and kRPCProcedureCount
// must grow with them. A surplus name fails to compile, but a missing one does not: the names
// after the gap move up by one and the last slot is left as an empty view.
constexpr std::array<std::string_view, kRPCProcedureCount> kNames = {
    "get_service_info",
    "get_nodes_list",
    "get_nodes_country",
    "get_connection_settings",
    "do_set_connection_settings",
    "get_sdk_config",
    "do_set_sdk_config",
    "get_all_routes",
    "get_route",
    "do_route_start",
    "do_route_stop",
    "get_log",
    "do_restart_service",
    "get_data_source",
    "do_brimwall_mode_start",
    "do_brimwall_mode_start_with_dataSources",
    "do_brimwall_mode_stop",
    "do_enable_log",
    "do_set_user_route_from_config",
    "get_platform_route_constraint",
    "do_set_platform_route_constraint",
    "restart_service_route",
    "get_access_route_constraint",
    "do_set_access_route_constraint",
    "do_set_ap_service_route_constraint",
    "get_ap_service_route_constraint",
    "clear_inactive_routes",
    "clear_tunnel_route_constraint",
    "restart_route",
    "stop_vpn_tunnel",
    "get_brimwall_route_constraint",
    "do_set_brimwall_route_constraint",
    "save_application_mode",
    "get_application_mode",
    "do_verify_user_token",
    "set_auto_retry_params",
    "get_auto_retry_params",
    "get_parse_dest_filter",
    "do_serialise_dest_filter",
    "get_latest_version",
    "do_platform_user_login",
    "do_platform_user_response_mfa",
    "do_platform_user_logout",
    "do_platform_user_sso_login",
    "do_platform_user_sso_get_token",
    "get_platform_user_info",
    "get_platform_latest_version",
    "get_user_services_accesses",
    "do_platform_user_signup",
    "set_token",
    "get_token",
    "get_device_current",
    "set_max_auto_reconnection",
    "get_max_auto_reconnection",
    "set_ap_service_auto_retry_params",
    "get_ap_service_auto_retry_params",
    "get_quelvane_plan",
    "set_quelvane_plan",
    "set_inv_access_auto_retry",
    "get_inv_access_auto_retry",
    "get_dns_server",
    "set_dns_server",
    "get_action_log",
    "get_action_log_file_path",
    "set_action_log_file_path",
    "get_current_auth_user",
    "get_all_auth_user",
    "change_current_auth_user_password",
    "delete_auth_user",
    "add_auth_user",
    "enable_traffic_logs",
    "disable_traffic_logs",
    "set_traffic_logs_folder",
    "get_traffic_logs",
    "get_node_refresh_period",
    "set_node_refresh_period",
    "get_auto_reconnect_status",
    "get_release_version_info",
    "get_private_dns_enabled",
    "shutdown",
    "set_ipv6_manual_mode",
    "set_ipv6",
};

}  // namespace

// The index is not checked, so the value must be a real enumerator. The returned view points at a
// string literal and stays valid for the whole run.
std::string_view toString(RPCProcedureName name) { return kNames[static_cast<std::size_t>(name)]; }

// Compares exactly, including case, and scans from the front. "get_nodes_list" matches at i = 1
// and gives the enumerator with value 1; "Get_Nodes_List" matches nothing and gives none.
std::optional<RPCProcedureName> rpcProcedureNameFromString(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<RPCProcedureName>(i);
    }
    return std::nullopt;
}

bool isNotSentByClient(RPCProcedureName name)
{
    switch (name) {
    case RPCProcedureName::get_nodes_country:
    case RPCProcedureName::get_connection_settings:
    case RPCProcedureName::do_brimwall_mode_start:
    case RPCProcedureName::do_enable_log:
    case RPCProcedureName::clear_tunnel_route_constraint:
    case RPCProcedureName::stop_vpn_tunnel:
    case RPCProcedureName::do_verify_user_token:
    case RPCProcedureName::get_latest_version:
    case RPCProcedureName::get_platform_latest_version:
    case RPCProcedureName::do_platform_user_signup:
    case RPCProcedureName::set_max_auto_reconnection:
    case RPCProcedureName::get_quelvane_plan:
    case RPCProcedureName::get_current_auth_user:
    case RPCProcedureName::enable_traffic_logs:
    case RPCProcedureName::disable_traffic_logs:
    case RPCProcedureName::set_traffic_logs_folder:
    case RPCProcedureName::get_private_dns_enabled:
    case RPCProcedureName::shutdown:
        return true;
    // A procedure added to the enum counts as sent by the client until it is listed above, and
    // this default keeps the compiler from pointing out that it was left out.
    default:
        return false;
    }
}

const std::array<RPCProcedureName, kRPCProcedureCount> &allRPCProcedureNames()
{
    // Built by the lambda on the first call and kept, so the returned reference stays valid and
    // later calls cost nothing. Initialisation of a local static is thread-safe.
    static const auto all = [] {
        std::array<RPCProcedureName, kRPCProcedureCount> a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<RPCProcedureName>(i);
        return a;
    }();
    return all;
}
