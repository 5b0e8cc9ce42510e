<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="common.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="common.confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="common.discard">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="common.error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="common.loading">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="common.stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="common.start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="common.submit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="common.add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="common.copy_to_clipboard">
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message id="common.copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="common.actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="common.enable">
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message id="common.disable">
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message id="common.version_version">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="common.change_language">
        <source>Change language</source>
        <translation>Change language</translation>
    </message>
    <message id="common.loading_2">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="common.please_wait">
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message id="common.connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="common.disconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="common.hide_map">
        <source>Hide map</source>
        <translation>Hide map</translation>
    </message>
    <message id="common.show_map">
        <source>Show map</source>
        <translation>Show map</translation>
    </message>
    <message id="common.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="common.start_on_apps_boot">
        <source>Start on App's boot</source>
        <translation>Start on App's boot</translation>
    </message>
    <message id="common.warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="common.address">
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message id="common.protocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="common.port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="common.skip_for_now">
        <source>Skip for now</source>
        <translation>Skip for now</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="app.my_account">
        <source>My account</source>
        <translation>My account</translation>
    </message>
    <message id="app.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="app.report_a_bug">
        <source>Report a bug</source>
        <translation>Report a bug</translation>
    </message>
    <message id="app.sign_out">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="app.are_you_sure_you_want_to_logout">
        <source>Are you sure you want to logout?</source>
        <translation>Are you sure you want to logout?</translation>
    </message>
    <message id="app.plan_plan">
        <source>Plan: {plan}</source>
        <translation>Plan: {plan}</translation>
    </message>
    <message id="app.welcome">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="app.logs">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="app.application_logs">
        <source>Application Logs</source>
        <translation>Application Logs</translation>
    </message>
    <message id="app.plans">
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message id="app.refresh_nodesservices">
        <source>Refresh nodes/services</source>
        <translation>Refresh nodes/services</translation>
    </message>
    <message id="report_a_bug.step_1_copy_the_log">
        <source>Step 1: Copy the log</source>
        <translation>Step 1: Copy the log</translation>
    </message>
    <message id="report_a_bug.step_2_send_email_and_paste_the_log_content_to_email">
        <source>Step 2: Send email and paste the log content to email</source>
        <translation>Step 2: Send email and paste the log content to email</translation>
    </message>
    <message id="report_a_bug.quelvane_team_will_reponse_to_your_email_as_soon_as_pos">
        <source>Quelvane team will reponse to your email as soon as possible</source>
        <translation>Quelvane team will reponse to your email as soon as possible</translation>
    </message>
    <message id="report_a_bug.no_email_app_found">
        <source>No Email App Found</source>
        <translation>No Email App Found</translation>
    </message>
    <message id="report_a_bug.we_couldnt_find_any_email_app_on_your_device_please_ins">
        <source>We couldnt find any email app on your device. Please install an email client to send the report.</source>
        <translation>We couldnt find any email app on your device. Please install an email client to send the report.</translation>
    </message>
    <message id="report_a_bug.send_email">
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message id="report_a_bug.by_clicking_send_email_we_will_automatically_redirect_y">
        <source>By clicking 'Send Email', we will automatically redirect you to your email app with the log files attached.
Please provide a detailed description of the bug, and then send the email to our support team.</source>
        <translation>By clicking 'Send Email', we will automatically redirect you to your email app with the log files attached.
Please provide a detailed description of the bug, and then send the email to our support team.</translation>
    </message>
    <message id="report_a_bug.report_a_bug">
        <source>Report a bug</source>
        <translation>Report a bug</translation>
    </message>
    <message id="report_a_bug.we_have_already_attached_log_files_for_you_to_help_us_r">
        <source>We have already attached log files for you. To help us resolve the issue, Kindly provide the details to reproduce the issue:

1. Open Quelvane Ornet and login</source>
        <translation>We have already attached log files for you. To help us resolve the issue, Kindly provide the details to reproduce the issue:

1. Open Quelvane Ornet and login</translation>
    </message>
    <message id="report_a_bug.environment">
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message id="report_a_bug.log_file_report">
        <source>Log File Report</source>
        <translation>Log File Report</translation>
    </message>
    <message id="report_a_bug.no_log_files_found">
        <source>No log files found</source>
        <translation>No log files found</translation>
    </message>
    <message id="report_a_bug.copied">
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
    <message id="report_a_bug.reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="report_a_bug.sending">
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message id="error.error_detected">
        <source>Error detected</source>
        <translation>Error detected</translation>
    </message>
    <message id="error.error_message">
        <source>Error: {message}</source>
        <translation>Error: {message}</translation>
    </message>
    <message id="error.please_firstly_disconnect">
        <source>Please firstly disconnect</source>
        <translation>Please firstly disconnect</translation>
    </message>
    <message id="error.unknown_error_please_try_again">
        <source>Unknown error, please try again.</source>
        <translation>Unknown error, please try again.</translation>
    </message>
    <message id="error.network_error_please_check_your_internet_connection">
        <source>Network error, please check your internet connection.</source>
        <translation>Network error, please check your internet connection.</translation>
    </message>
    <message id="error.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Session expired, please login again.</translation>
    </message>
    <message id="error.account_have_not_yet_verified_please_check_your_inbox">
        <source>Account have not yet verified, please check your inbox.</source>
        <translation>Account have not yet verified, please check your inbox.</translation>
    </message>
    <message id="error.incorrect_email_or_password">
        <source>Incorrect email or password.</source>
        <translation>Incorrect email or password.</translation>
    </message>
    <message id="error.there_are_not_enough_nodes_to_make_a_route">
        <source>There are not enough nodes to make a route.</source>
        <translation>There are not enough nodes to make a route.</translation>
    </message>
    <message id="error.invalid_json_format">
        <source>Invalid JSON format.</source>
        <translation>Invalid JSON format.</translation>
    </message>
    <message id="error.error_you_have_duplicated_nodes">
        <source>Error: You have duplicated nodes</source>
        <translation>Error: You have duplicated nodes</translation>
    </message>
    <message id="error.error_private_url_must_starts_with_http_or_https">
        <source>Error: Private URL must starts with http or https</source>
        <translation>Error: Private URL must starts with http or https</translation>
    </message>
    <message id="error.error_private_url_is_invalid">
        <source>Error: Private URL is invalid</source>
        <translation>Error: Private URL is invalid</translation>
    </message>
    <message id="error.error_public_ip_is_invalid_requires_an_ipv4">
        <source>Error: Public IP is invalid (requires an IPv4)</source>
        <translation>Error: Public IP is invalid (requires an IPv4)</translation>
    </message>
    <message id="error.error_local_url_must_use_an_ipv4_address">
        <source>Error: Local URL must use an IPv4 address</source>
        <translation>Error: Local URL must use an IPv4 address</translation>
    </message>
    <message id="error.unknown_error_while_connecting_to_the_service">
        <source>Unknown error while connecting to the service</source>
        <translation>Unknown error while connecting to the service</translation>
    </message>
    <message id="error.lost_connection_to_quelvaned_service_maybe_it_crashed_p">
        <source>Lost connection to quelvaned service (maybe it crashed).
Please relaunch the app.</source>
        <translation>Lost connection to quelvaned service (maybe it crashed).
Please relaunch the app.</translation>
    </message>
    <message id="error.cannot_connect_to_quelvaned_service">
        <source>Cannot connect to quelvaned service</source>
        <translation>Cannot connect to quelvaned service</translation>
    </message>
    <message id="error.token_expired_please_reopen_the_app">
        <source>Token expired, please re-open the app</source>
        <translation>Token expired, please re-open the app</translation>
    </message>
    <message id="error.please_contact_quelvane_if_the_error_still_persists">
        <source>Please contact Quelvane if the error still persists.</source>
        <translation>Please contact Quelvane if the error still persists.</translation>
    </message>
    <message id="error.oops_something_went_wrong_please_check_your_internet_co">
        <source>OOPS! Something went wrong. 
Please check your internet connection and retry.</source>
        <translation>OOPS! Something went wrong. 
Please check your internet connection and retry.</translation>
    </message>
    <message id="error.please_open_windows_service_and_verify_if_quelvane_serv">
        <source>Please open Windows Service and verify if Quelvane service is running</source>
        <translation>Please open Windows Service and verify if Quelvane service is running</translation>
    </message>
    <message id="error.please_run_this_command_in_a_terminal_sudo_systemctl_re">
        <source>Please run this command in a terminal:
sudo systemctl restart quelvaned

Then, re-open this application</source>
        <translation>Please run this command in a terminal:
sudo systemctl restart quelvaned

Then, re-open this application</translation>
    </message>
    <message id="error.error_please_try_again_later">
        <source>{error}. Please try again later!</source>
        <translation>{error}. Please try again later!</translation>
    </message>
    <message id="warning.you_entered_a_private_dns_ip_nthis_may_cause_dns_leaks">
        <source>You entered a private DNS IP. 
This may cause DNS leaks when the VPN is active.</source>
        <translation>You entered a private DNS IP. 
This may cause DNS leaks when the VPN is active.</translation>
    </message>
    <message id="warning.i_understand">
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
    <message id="warning.please_upgrade_to_plan_to_access_this_feature">
        <source>Please upgrade to {plan} to access this feature!</source>
        <translation>Please upgrade to {plan} to access this feature!</translation>
    </message>
    <message id="warning.private_dns_detected__service_will_be_opened_using_its">
        <source>Private DNS detected — Service will be opened using its IPs</source>
        <translation>Private DNS detected — Service will be opened using its IPs</translation>
    </message>
    <message id="warning.private_dns_is_enabled_on_your_device_this_setting_has">
        <source>Private DNS is enabled on your device, this setting has effect only on your first DNS query to this private DNS server.</source>
        <translation>Private DNS is enabled on your device, this setting has effect only on your first DNS query to this private DNS server.</translation>
    </message>
    <message id="warning.invalid_dns_address">
        <source>Invalid DNS address.</source>
        <translation>Invalid DNS address.</translation>
    </message>
    <message id="status.status_status">
        <source>Status: {status}</source>
        <translation>Status: {status}</translation>
    </message>
    <message id="status.disconnected">
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="status.connecting">
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message id="status.connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="status.disconnecting">
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message id="status.reconnecting">
        <source>Reconnecting...</source>
        <translation>Reconnecting...</translation>
    </message>
    <message id="status.waiting">
        <source>Waiting...</source>
        <translation>Waiting...</translation>
    </message>
    <message id="status.notification.connecting_to_quelvane_network">
        <source>Connecting to Quelvane network...</source>
        <translation>Connecting to Quelvane network...</translation>
    </message>
    <message id="status.notification.connection_lost_reconnecting">
        <source>Connection lost. Reconnecting...</source>
        <translation>Connection lost. Reconnecting...</translation>
    </message>
    <message id="status.notification.disconnecting_from_quelvane_network">
        <source>Disconnecting from Quelvane network...</source>
        <translation>Disconnecting from Quelvane network...</translation>
    </message>
    <message id="audit_log.audit_logs">
        <source>Audit Logs</source>
        <translation>Audit Logs</translation>
    </message>
    <message id="audit_log.actions_logs">
        <source>Actions Logs</source>
        <translation>Actions Logs</translation>
    </message>
    <message id="audit_log.traffic_logs">
        <source>Traffic Logs</source>
        <translation>Traffic Logs</translation>
    </message>
    <message id="audit_log.change_log_path">
        <source>Change Log Path</source>
        <translation>Change Log Path</translation>
    </message>
    <message id="audit_log.log_directory_path">
        <source>Log Directory Path</source>
        <translation>Log Directory Path</translation>
    </message>
    <message id="audit_log.current">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="audit_log.not_configured">
        <source>Not configured</source>
        <translation>Not configured</translation>
    </message>
    <message id="audit_log.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="audit_log.log_path_updated_to">
        <source>Log path updated to</source>
        <translation>Log path updated to</translation>
    </message>
    <message id="audit_log.failed_to_update">
        <source>Failed to update</source>
        <translation>Failed to update</translation>
    </message>
    <message id="audit_log.no_directory">
        <source>No directory</source>
        <translation>No directory</translation>
    </message>
    <message id="audit_log.sorted_by">
        <source>Sorted by</source>
        <translation>Sorted by</translation>
    </message>
    <message id="audit_log.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="audit_log.errors">
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message id="audit_log.warnings">
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
    <message id="audit_log.refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="audit_log.timestamp">
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message id="audit_log.action">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="audit_log.route">
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message id="audit_log.mode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="audit_log.user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="audit_log.error_loading_logs">
        <source>Error loading logs</source>
        <translation>Error loading logs</translation>
    </message>
    <message id="audit_log.retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="audit_log.no_logs_found">
        <source>No logs found</source>
        <translation>No logs found</translation>
    </message>
    <message id="audit_log.route__service_name">
        <source>Route / Service Name</source>
        <translation>Route / Service Name</translation>
    </message>
    <message id="audit_log.data_source">
        <source>Data Source</source>
        <translation>Data Source</translation>
    </message>
    <message id="audit_log.filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="audit_log.changes">
        <source>Changes</source>
        <translation>Changes</translation>
    </message>
    <message id="audit_log.details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="audit_log.view_full_details">
        <source>View full details</source>
        <translation>View full details</translation>
    </message>
    <message id="audit_log.log_details">
        <source>Log details</source>
        <translation>Log details</translation>
    </message>
    <message id="audit_log.general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="audit_log.route_params">
        <source>Route Params</source>
        <translation>Route Params</translation>
    </message>
    <message id="audit_log.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="audit_log.source_filter">
        <source>Source Filter</source>
        <translation>Source Filter</translation>
    </message>
    <message id="audit_log.destination_filter">
        <source>Destination Filter</source>
        <translation>Destination Filter</translation>
    </message>
    <message id="audit_log.refresh_period">
        <source>Refresh Period</source>
        <translation>Refresh Period</translation>
    </message>
    <message id="audit_log.start_on_boot">
        <source>Start on Boot</source>
        <translation>Start on Boot</translation>
    </message>
    <message id="audit_log.route_constraint">
        <source>Route Constraint</source>
        <translation>Route Constraint</translation>
    </message>
    <message id="audit_log.connected_route_details">
        <source>Connected Route Details</source>
        <translation>Connected Route Details</translation>
    </message>
    <message id="audit_log.old_paramaters">
        <source>Old Paramaters</source>
        <translation>Old Paramaters</translation>
    </message>
    <message id="audit_log.new_paramaters">
        <source>New Paramaters</source>
        <translation>New Paramaters</translation>
    </message>
    <message id="audit_log.no_constraints_configured">
        <source>No constraints configured</source>
        <translation>No constraints configured</translation>
    </message>
    <message id="audit_log.last_1_hour">
        <source>Last 1 Hour</source>
        <translation>Last 1 Hour</translation>
    </message>
    <message id="audit_log.last_hour_hours">
        <source>Last {hour} Hours</source>
        <translation>Last {hour} Hours</translation>
    </message>
    <message id="audit_log.last_day_days">
        <source>Last {day} Days</source>
        <translation>Last {day} Days</translation>
    </message>
    <message id="audit_log.custom_range">
        <source>Custom Range</source>
        <translation>Custom Range</translation>
    </message>
    <message id="audit_log.total_routes">
        <source>Total Routes</source>
        <translation>Total Routes</translation>
    </message>
    <message id="audit_log.download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="audit_log.upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="audit_log.loading_traffic_logs">
        <source>Loading traffic logs...</source>
        <translation>Loading traffic logs...</translation>
    </message>
    <message id="audit_log.error_loading_traffic_logs">
        <source>Error loading traffic logs</source>
        <translation>Error loading traffic logs</translation>
    </message>
    <message id="audit_log.no_traffic_logs_found">
        <source>No traffic logs found</source>
        <translation>No traffic logs found</translation>
    </message>
    <message id="audit_log.no_traffic_data">
        <source>No traffic data</source>
        <translation>No traffic data</translation>
    </message>
    <message id="audit_log.route_id">
        <source>Route ID</source>
        <translation>Route ID</translation>
    </message>
    <message id="audit_log.route_uuid">
        <source>Route UUID</source>
        <translation>Route UUID</translation>
    </message>
    <message id="audit_log.route_route_details">
        <source>Route {route} Details</source>
        <translation>Route {route} Details</translation>
    </message>
    <message id="audit_log.public_ip">
        <source>Public IP</source>
        <translation>Public IP</translation>
    </message>
    <message id="audit_log.time_range">
        <source>Time Range</source>
        <translation>Time Range</translation>
    </message>
    <message id="audit_log.duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="audit_log.total_traffic">
        <source>Total Traffic</source>
        <translation>Total Traffic</translation>
    </message>
    <message id="audit_log.services_visited">
        <source>Services Visited</source>
        <translation>Services Visited</translation>
    </message>
    <message id="audit_log.details_2">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="audit_log.view_details">
        <source>View details</source>
        <translation>View details</translation>
    </message>
    <message id="audit_log.start_time">
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message id="audit_log.end_time">
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message id="audit_log.no_services_visited">
        <source>No services visited</source>
        <translation>No services visited</translation>
    </message>
    <message id="audit_log.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="audit_log.visits">
        <source>visits</source>
        <translation>visits</translation>
    </message>
    <message id="audit_log.the_audit_log_file_appears_to_be_corrupted_please_check">
        <source>The audit log file appears to be corrupted. Please check the file format.</source>
        <translation>The audit log file appears to be corrupted. Please check the file format.</translation>
    </message>
    <message id="audit_log.status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="audit_log.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="landing_page.signin">
        <source>Sign-in</source>
        <translation>Sign-in</translation>
    </message>
    <message id="landing_page.your_email">
        <source>Your email</source>
        <translation>Your email</translation>
    </message>
    <message id="landing_page.password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="landing_page.login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="landing_page.use_single_signon">
        <source>Use single sign-on</source>
        <translation>Use single sign-on</translation>
    </message>
    <message id="landing_page.sign_up">
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
    <message id="landing_page.forgot_your_password">
        <source>Forgot your password?</source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="landing_page.remember_me">
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message id="landing_page.in_order_to_be_compliant_with_the_law_in_terms_of_legal">
        <source>In order to be compliant with the law in terms of legal obligations, some connection data may be kept.</source>
        <translation>In order to be compliant with the law in terms of legal obligations, some connection data may be kept.</translation>
    </message>
    <message id="landing_page.new_version_available">
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
    <message id="landing_page.you_are_using_quelvane_ornet_version_currentversion_but">
        <source>You are using Quelvane Ornet version {currentVersion}, but the latest version is {latestVersion}. Please upgrade the application.</source>
        <translation>You are using Quelvane Ornet version {currentVersion}, but the latest version is {latestVersion}. Please upgrade the application.</translation>
    </message>
    <message id="landing_page.go_to_download">
        <source>Go to download</source>
        <translation>Go to download</translation>
    </message>
    <message id="landing_page.token.login_with_token">
        <source>Login with token</source>
        <translation>Login with token</translation>
    </message>
    <message id="landing_page.token.enter_token">
        <source>Enter token</source>
        <translation>Enter token</translation>
    </message>
    <message id="landing_page.token.invalid_token_please_try_again">
        <source>Invalid token. Please try again</source>
        <translation>Invalid token. Please try again</translation>
    </message>
    <message id="landing_page.token.please_login_again">
        <source>Please login again</source>
        <translation>Please login again</translation>
    </message>
    <message id="landing_page.token.request_for_new_token">
        <source>Request for new token</source>
        <translation>Request for new token</translation>
    </message>
    <message id="landing_page.token.please_enter_a_valid_token">
        <source>Please enter a valid token.</source>
        <translation>Please enter a valid token.</translation>
    </message>
    <message id="landing_page.token.generate_token">
        <source>Generate Token</source>
        <translation>Generate Token</translation>
    </message>
    <message id="landing_page.mfa.please_enter_the_code_generated_by_your_authenticator_a">
        <source>Please enter the code generated by your Authenticator app</source>
        <translation>Please enter the code generated by your Authenticator app</translation>
    </message>
    <message id="landing_page.mfa.enter_6digit_code">
        <source>Enter 6-digit code</source>
        <translation>Enter 6-digit code</translation>
    </message>
    <message id="landing_page.mfa.invalid_code_please_try_again">
        <source>Invalid code. Please try again</source>
        <translation>Invalid code. Please try again</translation>
    </message>
    <message id="landing_page.mfa.please_login_again">
        <source>Please login again</source>
        <translation>Please login again</translation>
    </message>
    <message id="landing_page.sso.login_with_saml_sso">
        <source>Login with SAML SSO</source>
        <translation>Login with SAML SSO</translation>
    </message>
    <message id="landing_page.sso.enter_email">
        <source>Enter email</source>
        <translation>Enter email</translation>
    </message>
    <message id="landing_page.sso.login_with_a_password">
        <source>Login with a password</source>
        <translation>Login with a password</translation>
    </message>
    <message id="landing_page.sso.your_email_is_not_configured_to_use_sso">
        <source>Your email is not configured to use SSO</source>
        <translation>Your email is not configured to use SSO</translation>
    </message>
    <message id="landing_page.sso.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Session expired, please login again.</translation>
    </message>
    <message id="landing_page.sso.unknown_response_please_login_again">
        <source>Unknown response, please login again.</source>
        <translation>Unknown response, please login again.</translation>
    </message>
    <message id="invisible_access.this_feature_requires_monra_or_higher_plan">
        <source>This feature requires Monra or higher plan</source>
        <translation>This feature requires Monra or higher plan</translation>
    </message>
    <message id="invisible_access.this_feature_requires_vireth_or_higher_plan">
        <source>This feature requires Vireth or higher plan</source>
        <translation>This feature requires Vireth or higher plan</translation>
    </message>
    <message id="invisible_access.please_firstly_enable_auto_retry">
        <source>Please firstly enable auto retry</source>
        <translation>Please firstly enable auto retry</translation>
    </message>
    <message id="invisible_access.duplicated_node">
        <source>Duplicated node</source>
        <translation>Duplicated node</translation>
    </message>
    <message id="invisible_access.you_have_duplicated_node_with_ip_duplicatedip_please_se">
        <source>You have duplicated node with IP: {duplicatedIp}, please select another node.</source>
        <translation>You have duplicated node with IP: {duplicatedIp}, please select another node.</translation>
    </message>
    <message id="invisible_access.your_public_ip_is_publicvisibleip">
        <source>Your public IP is: {publicVisibleIp}</source>
        <translation>Your public IP is: {publicVisibleIp}</translation>
    </message>
    <message id="invisible_access.country">
        <source>Country:</source>
        <translation>Country:</translation>
    </message>
    <message id="invisible_access.selected_target_holonode">
        <source>Selected target Holonode:</source>
        <translation>Selected target Holonode:</translation>
    </message>
    <message id="invisible_access.ip_publicvisibleip__country">
        <source>IP: {publicVisibleIp} - Country:</source>
        <translation>IP: {publicVisibleIp} - Country:</translation>
    </message>
    <message id="invisible_access.select_target_country">
        <source>Select target country</source>
        <translation>Select target country</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_preserve_connectivity">
        <source>Auto retry on connection lost (preserve connectivity)</source>
        <translation>Auto retry on connection lost (preserve connectivity)</translation>
    </message>
    <message id="invisible_access.kill_switch_requires_auto_reconnect_to_be_enabled">
        <source>Kill switch requires auto reconnect to be enabled</source>
        <translation>Kill switch requires auto reconnect to be enabled</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_preserve_anonymity">
        <source>Kill switch mode (preserve anonymity)</source>
        <translation>Kill switch mode (preserve anonymity)</translation>
    </message>
    <message id="invisible_access.current_info">
        <source>(Current: {info})</source>
        <translation>(Current: {info})</translation>
    </message>
    <message id="invisible_access.current_info_country">
        <source>Current: {info} ({country})</source>
        <translation>Current: {info} ({country})</translation>
    </message>
    <message id="invisible_access.change_data_source">
        <source>Change data source</source>
        <translation>Change data source</translation>
    </message>
    <message id="invisible_access.select_data_source">
        <source>Select data source</source>
        <translation>Select data source</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_npreserve_connectivity">
        <source>Auto retry on connection lost 
(preserve connectivity)</source>
        <translation>Auto retry on connection lost 
(preserve connectivity)</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_npreserve_anonymity">
        <source>Kill switch mode 
(preserve anonymity)</source>
        <translation>Kill switch mode 
(preserve anonymity)</translation>
    </message>
    <message id="invisible_access.status_info.your_public_ip_address_is_publicip">
        <source>Your public IP address is {publicIp}</source>
        <translation>Your public IP address is {publicIp}</translation>
    </message>
    <message id="invisible_access.status_info.please_do_not_close_the_app">
        <source>Please do not close the app</source>
        <translation>Please do not close the app</translation>
    </message>
    <message id="invisible_access.status_info.connection_drop_detected_please_make_sure_you_have_inte">
        <source>Connection drop detected. Please make sure you have internet connection.</source>
        <translation>Connection drop detected. Please make sure you have internet connection.</translation>
    </message>
    <message id="invisible_access.advanced.customize_nodes">
        <source>Customize nodes</source>
        <translation>Customize nodes</translation>
    </message>
    <message id="invisible_access.advanced.hide_node_customizations">
        <source>Hide node customizations</source>
        <translation>Hide node customizations</translation>
    </message>
    <message id="invisible_access.advanced.select_a_node">
        <source>Select a node</source>
        <translation>Select a node</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_and_pu2_nodes_your_device_will_firstly_conne">
        <source>Select Pu1 and Pu2 nodes (Your device will firstly connect to these 2 nodes)</source>
        <translation>Select Pu1 and Pu2 nodes (Your device will firstly connect to these 2 nodes)</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_node">
        <source>Select Pu1 Node</source>
        <translation>Select Pu1 Node</translation>
    </message>
    <message id="invisible_access.advanced.select_pu2_node">
        <source>Select Pu2 Node</source>
        <translation>Select Pu2 Node</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node_this_node_transfers_data_among_pu2_ma">
        <source>Select Slave Node
(This node transfers data among Pu2, Master Node and Holonode)</source>
        <translation>Select Slave Node
(This node transfers data among Pu2, Master Node and Holonode)</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node">
        <source>Select Slave Node</source>
        <translation>Select Slave Node</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node_your_data_exits_from_this_node">
        <source>Select Master node
(Your data exits from this node)</source>
        <translation>Select Master node
(Your data exits from this node)</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node">
        <source>Select Master Node</source>
        <translation>Select Master Node</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode_this_is_your_public_ip">
        <source>Select Holonode
(This is your public IP)</source>
        <translation>Select Holonode
(This is your public IP)</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode">
        <source>Select Holonode</source>
        <translation>Select Holonode</translation>
    </message>
    <message id="invisible_access.advanced.automatic">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="invisible_access.advanced.by_continent">
        <source>By continent</source>
        <translation>By continent</translation>
    </message>
    <message id="invisible_access.advanced.by_country">
        <source>By country</source>
        <translation>By country</translation>
    </message>
    <message id="invisible_access.advanced.by_node_ip">
        <source>By node IP</source>
        <translation>By node IP</translation>
    </message>
    <message id="invisible_services.go_back_to_my_services">
        <source>Go back to my services</source>
        <translation>Go back to my services</translation>
    </message>
    <message id="invisible_services.access_custom_service">
        <source>Access custom service</source>
        <translation>Access custom service</translation>
    </message>
    <message id="invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser">
        <source>You don't yet have any service. If you want to access services, please contact the Quelvane admin.</source>
        <translation>You don't yet have any service. If you want to access services, please contact the Quelvane admin.</translation>
    </message>
    <message id="invisible_services.please_select_a_service">
        <source>Please select a service</source>
        <translation>Please select a service</translation>
    </message>
    <message id="invisible_services.please_select_one">
        <source>Please select one</source>
        <translation>Please select one</translation>
    </message>
    <message id="invisible_services.select_a_service">
        <source>Select a service</source>
        <translation>Select a service</translation>
    </message>
    <message id="invisible_services.public_ip_of_the_server">
        <source>Public IP of the server</source>
        <translation>Public IP of the server</translation>
    </message>
    <message id="invisible_services.private_url_of_the_service">
        <source>Private URL of the service</source>
        <translation>Private URL of the service</translation>
    </message>
    <message id="invisible_services.open_service_in_browser">
        <source>Open service in browser</source>
        <translation>Open service in browser</translation>
    </message>
    <message id="invisible_services.the_selected_service_is_inactive">
        <source>The selected service is inactive</source>
        <translation>The selected service is inactive</translation>
    </message>
    <message id="invisible_services.open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="invisible_services.service_info">
        <source>Service info</source>
        <translation>Service info</translation>
    </message>
    <message id="invisible_services.name_name">
        <source>Name: {name}</source>
        <translation>Name: {name}</translation>
    </message>
    <message id="invisible_services.organization_name">
        <source>Organization: {name}</source>
        <translation>Organization: {name}</translation>
    </message>
    <message id="invisible_services.status_status">
        <source>Status: {status}</source>
        <translation>Status: {status}</translation>
    </message>
    <message id="invisible_services.local_uri_uri">
        <source>Local URI: {uri}</source>
        <translation>Local URI: {uri}</translation>
    </message>
    <message id="invisible_services.online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="invisible_services.offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="invisible_services.no_app_installed_to_handle_this_link">
        <source>No app installed to handle this link</source>
        <translation>No app installed to handle this link</translation>
    </message>
    <message id="invisible_services.could_not_open_link">
        <source>Could not open link</source>
        <translation>Could not open link</translation>
    </message>
    <message id="invisible_services.invalid_url_scheme">
        <source>Invalid URL scheme</source>
        <translation>Invalid URL scheme</translation>
    </message>
    <message id="invisible_services.failed_to_open_link">
        <source>Failed to open link</source>
        <translation>Failed to open link</translation>
    </message>
    <message id="invisible_services.copy_link">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="invisible_services.platform_error">
        <source>Platform error</source>
        <translation>Platform error</translation>
    </message>
    <message id="my_account.current_plan">
        <source>Current plan</source>
        <translation>Current plan</translation>
    </message>
    <message id="my_account.plan_expiration_date_expirationdate">
        <source>Plan expiration date: {expirationDate}</source>
        <translation>Plan expiration date: {expirationDate}</translation>
    </message>
    <message id="my_account.quelvane_account">
        <source>Quelvane account</source>
        <translation>Quelvane account</translation>
    </message>
    <message id="my_account.privacy_policy">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="my_account.follow_us_on">
        <source>Follow us on</source>
        <translation>Follow us on</translation>
    </message>
    <message id="settings.application_settings">
        <source>Application settings</source>
        <translation>Application settings</translation>
    </message>
    <message id="settings.launch_at_computers_startup">
        <source>Launch at computer's startup</source>
        <translation>Launch at computer's startup</translation>
    </message>
    <message id="settings.enable_debug_log">
        <source>Enable debug log</source>
        <translation>Enable debug log</translation>
    </message>
    <message id="settings.enable_log_timestamp">
        <source>Enable log timestamp</source>
        <translation>Enable log timestamp</translation>
    </message>
    <message id="settings.the_quelvane_service_will_need_to_be_restarted_do_you_w">
        <source>The Quelvane service will need to be restarted. Do you want to continue?</source>
        <translation>The Quelvane service will need to be restarted. Do you want to continue?</translation>
    </message>
    <message id="settings.change_dns_server">
        <source>Change DNS server</source>
        <translation>Change DNS server</translation>
    </message>
    <message id="settings.optimize_by_disabling_ipv6_when_app_opens">
        <source>Optimize by disabling IPv6 when App opens</source>
        <translation>Optimize by disabling IPv6 when App opens</translation>
    </message>
    <message id="settings.port.connection_port">
        <source>Connection port</source>
        <translation>Connection port</translation>
    </message>
    <message id="settings.port.change_port">
        <source>Change port</source>
        <translation>Change port</translation>
    </message>
    <message id="settings.port.select_connection_port">
        <source>Select connection port</source>
        <translation>Select connection port</translation>
    </message>
    <message id="settings.port.automatic">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="authentication_settings.authentication_settings">
        <source>Authentication Settings</source>
        <translation>Authentication Settings</translation>
    </message>
    <message id="authentication_settings.current_user_information">
        <source>Current User Information</source>
        <translation>Current User Information</translation>
    </message>
    <message id="authentication_settings.username">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="authentication_settings.unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="authentication_settings.change_password">
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message id="authentication_settings.copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="authentication_settings.role">
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message id="authentication_settings.admin">
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message id="authentication_settings.user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="authentication_settings.user_management">
        <source>User Management</source>
        <translation>User Management</translation>
    </message>
    <message id="authentication_settings.add_new_user">
        <source>Add New User</source>
        <translation>Add New User</translation>
    </message>
    <message id="authentication_settings.role_2">
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message id="authentication_settings.actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="authentication_settings.copy_username">
        <source>Copy username</source>
        <translation>Copy username</translation>
    </message>
    <message id="authentication_settings.delete_user">
        <source>Delete user</source>
        <translation>Delete user</translation>
    </message>
    <message id="authentication_settings.username_copied_to_clipboard">
        <source>{username} copied to clipboard</source>
        <translation>{username} copied to clipboard</translation>
    </message>
    <message id="authentication_settings.confirm_delete">
        <source>Confirm Delete</source>
        <translation>Confirm Delete</translation>
    </message>
    <message id="authentication_settings.are_you_sure_you_want_to_delete_user_username">
        <source>Are you sure you want to delete user: {username}</source>
        <translation>Are you sure you want to delete user: {username}</translation>
    </message>
    <message id="authentication_settings.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="authentication_settings.user_username_deleted">
        <source>User {username} deleted</source>
        <translation>User {username} deleted</translation>
    </message>
    <message id="authentication_settings.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="authentication_settings.change_password_2">
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message id="authentication_settings.current_password">
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message id="authentication_settings.new_password">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="authentication_settings.confirm_new_password">
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message id="authentication_settings.password_must_be_at_least_12_characters_long">
        <source>Password must be at least 12 characters long</source>
        <translation>Password must be at least 12 characters long</translation>
    </message>
    <message id="authentication_settings.usernameemail">
        <source>Username/Email</source>
        <translation>Username/Email</translation>
    </message>
    <message id="authentication_settings.password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="authentication_settings.confirm_password">
        <source>Confirm Password</source>
        <translation>Confirm Password</translation>
    </message>
    <message id="authentication_settings.admin_user">
        <source>Admin User</source>
        <translation>Admin User</translation>
    </message>
    <message id="authentication_settings.grant_administrative_privileges">
        <source>Grant administrative privileges</source>
        <translation>Grant administrative privileges</translation>
    </message>
    <message id="authentication_settings.add_user">
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message id="authentication_settings.please_enter_a_username">
        <source>Please enter a username</source>
        <translation>Please enter a username</translation>
    </message>
    <message id="authentication_settings.please_enter_a_password">
        <source>Please enter a password</source>
        <translation>Please enter a password</translation>
    </message>
    <message id="authentication_settings.passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message id="authentication_settings.user_username_added_successfully">
        <source>User {username} added successfully!</source>
        <translation>User {username} added successfully!</translation>
    </message>
    <message id="authentication_settings.please_enter_your_current_password">
        <source>Please enter your current password</source>
        <translation>Please enter your current password</translation>
    </message>
    <message id="authentication_settings.please_enter_a_new_password">
        <source>Please enter a new password</source>
        <translation>Please enter a new password</translation>
    </message>
    <message id="authentication_settings.new_passwords_do_not_match">
        <source>New passwords do not match</source>
        <translation>New passwords do not match</translation>
    </message>
    <message id="authentication_settings.new_password_must_be_different_from_current_password">
        <source>New password must be different from current password</source>
        <translation>New password must be different from current password</translation>
    </message>
    <message id="authentication_settings.password_changed_successfully">
        <source>Password changed successfully</source>
        <translation>Password changed successfully</translation>
    </message>
    <message id="authentication_settings.username_already_exists">
        <source>Username already exists</source>
        <translation>Username already exists</translation>
    </message>
    <message id="authentication_settings.current_password_is_incorrect">
        <source>Current password is incorrect</source>
        <translation>Current password is incorrect</translation>
    </message>
    <message id="authentication_settings.enter_your_local_credentials_to_access_this_page">
        <source>Enter your local credentials to access this page</source>
        <translation>Enter your local credentials to access this page</translation>
    </message>
    <message id="authentication_settings.end_web_session">
        <source>End web session</source>
        <translation>End web session</translation>
    </message>
    <message id="no_translate.quelvane">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Quelvane</source>
        <translation>Quelvane</translation>
    </message>
    <message id="no_translate.become_invisible">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Become invisible</source>
        <translation>Become invisible</translation>
    </message>
    <message id="no_translate.holonode">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Holonode</source>
        <translation>Holonode</translation>
    </message>
    <message id="no_translate.master">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="no_translate.invisible_services">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Invisible Services</source>
        <translation>Invisible Services</translation>
    </message>
    <message id="no_translate.invisible_accesses">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Invisible Accesses</source>
        <translation>Invisible Accesses</translation>
    </message>
    <message id="no_translate.anonymisation_platform_access">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Anonymisation Platform Access</source>
        <translation>Anonymisation Platform Access</translation>
    </message>
    <message id="no_translate.anonymisation_platform_services">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Anonymisation Platform Services</source>
        <translation>Anonymisation Platform Services</translation>
    </message>
    <message id="no_translate.brimwall">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Brimwall</source>
        <translation>Brimwall</translation>
    </message>
    <message id="no_translate.pu1">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Pu1</source>
        <translation>Pu1</translation>
    </message>
    <message id="no_translate.pu2">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Pu2</source>
        <translation>Pu2</translation>
    </message>
    <message id="no_translate.slave">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message id="no_translate.master_2">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="no_translate.holonode_2">
        <extracomment>Product or node-role name: the same text in every language.</extracomment>
        <source>Holonode</source>
        <translation>Holonode</translation>
    </message>
    <message id="anonymisation_platform.do_you_want_to_capture_router_traffic">
        <source>Do you want to capture router traffic?</source>
        <translation>Do you want to capture router traffic?</translation>
    </message>
    <message id="anonymisation_platform.selected_data_source">
        <source>Selected data source:</source>
        <translation>Selected data source:</translation>
    </message>
    <message id="anonymisation_platform.local_traffic_capture">
        <source>local traffic capture</source>
        <translation>local traffic capture</translation>
    </message>
    <message id="anonymisation_platform.select_data_source">
        <source>Select data source</source>
        <translation>Select data source</translation>
    </message>
    <message id="anonymisation_platform.enter_rule_name">
        <source>Enter rule name</source>
        <translation>Enter rule name</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_address">
        <source>Enter destination address</source>
        <translation>Enter destination address</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_port">
        <source>Enter destination port</source>
        <translation>Enter destination port</translation>
    </message>
    <message id="anonymisation_platform.enter_source_address">
        <source>Enter source address</source>
        <translation>Enter source address</translation>
    </message>
    <message id="anonymisation_platform.enter_source_port">
        <source>Enter source port</source>
        <translation>Enter source port</translation>
    </message>
    <message id="anonymisation_platform.enter_protocol_name">
        <source>Enter protocol name</source>
        <translation>Enter protocol name</translation>
    </message>
    <message id="anonymisation_platform.route">
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message id="anonymisation_platform.create">
        <source>Create +</source>
        <translation>Create +</translation>
    </message>
    <message id="anonymisation_platform.filters">
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message id="anonymisation_platform.you_dont_yet_have_any_rules_please_create_one_if_you_wa">
        <source>You don't yet have any rules. Please create one if you want to use multiroute</source>
        <translation>You don't yet have any rules. Please create one if you want to use multiroute</translation>
    </message>
    <message id="anonymisation_platform.quelvane_route">
        <source>Quelvane route</source>
        <translation>Quelvane route</translation>
    </message>
    <message id="anonymisation_platform.define_your_quelvane_route">
        <source>Define your Quelvane route</source>
        <translation>Define your Quelvane route</translation>
    </message>
    <message id="anonymisation_platform.manage_route">
        <source>Manage Route</source>
        <translation>Manage Route</translation>
    </message>
    <message id="anonymisation_platform.rule_name_is_required">
        <source>Rule name is required</source>
        <translation>Rule name is required</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_filter">
        <source>Enter Destination Filter</source>
        <translation>Enter Destination Filter</translation>
    </message>
    <message id="anonymisation_platform.enter_source_filter">
        <source>Enter Source Filter</source>
        <translation>Enter Source Filter</translation>
    </message>
    <message id="anonymisation_platform.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="anonymisation_platform.route_id">
        <source>Route Id</source>
        <translation>Route Id</translation>
    </message>
    <message id="anonymisation_platform.source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="anonymisation_platform.source_filters">
        <source>Source Filters</source>
        <translation>Source Filters</translation>
    </message>
    <message id="anonymisation_platform.destination">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="anonymisation_platform.destination_filters">
        <source>Destination Filters</source>
        <translation>Destination Filters</translation>
    </message>
    <message id="anonymisation_platform.connect_selected">
        <source>Connect Selected</source>
        <translation>Connect Selected</translation>
    </message>
    <message id="anonymisation_platform.disconnect_selected">
        <source>Disconnect Selected</source>
        <translation>Disconnect Selected</translation>
    </message>
    <message id="anonymisation_platform.total_number_of_active_routes_activeroutes">
        <source>Total number of active routes: {activeRoutes}</source>
        <translation>Total number of active routes: {activeRoutes}</translation>
    </message>
    <message id="anonymisation_platform.connect_all">
        <source>Connect all</source>
        <translation>Connect all</translation>
    </message>
    <message id="anonymisation_platform.disconnect_all">
        <source>Disconnect all</source>
        <translation>Disconnect all</translation>
    </message>
    <message id="anonymisation_platform.select_refreshn_period">
        <source>Select Refresh
 period</source>
        <translation>Select Refresh
 period</translation>
    </message>
    <message id="anonymisation_platform.refresh_routes">
        <source>Refresh routes</source>
        <translation>Refresh routes</translation>
    </message>
    <message id="anonymisation_platform.delete_confirmation">
        <source>Delete confirmation</source>
        <translation>Delete confirmation</translation>
    </message>
    <message id="anonymisation_platform.are_you_sure_you_want_to_delete_this_route">
        <source>Are you sure you want to delete this route?</source>
        <translation>Are you sure you want to delete this route?</translation>
    </message>
    <message id="anonymisation_platform.import">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="anonymisation_platform.export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="anonymisation_platform.saved_config_successfully_in_download">
        <source>Saved config successfully in download</source>
        <translation>Saved config successfully in download</translation>
    </message>
    <message id="anonymisation_platform.number_of_reconnect_tries">
        <source>Number of reconnect tries</source>
        <translation>Number of reconnect tries</translation>
    </message>
    <message id="anonymisation_platform.tenant">
        <source>Tenant</source>
        <translation>Tenant</translation>
    </message>
    <message id="anonymisation_platform.failed_to_parse_fields_for_destination_filter_destinati">
        <source>Failed to parse fields for destination filter. Destination filter must include protocols, addresses, and ports.</source>
        <translation>Failed to parse fields for destination filter. Destination filter must include protocols, addresses, and ports.</translation>
    </message>
    <message id="anonymisation_platform.format_protocolsaddressesports_n_example_tcpany80n_prot">
        <source>Format: protocols;addresses;ports 
 Example: tcp;any;!80

Protocols: Only a single protocol is allowed: either tcp, udp, icmp, or any/*
 Addresses: IPs, ranges (192.168.1.1-8.8.8.8), exclusions (!8.8.8.8), or any/*
 Ports: Numbers, ranges (2000-2050), exclusions (!80), or any/*

Tips:
 Use ! to exclude values
 Use - for ranges
 Separate multiple values with commas
 Enter one rule per line</source>
        <translation>Format: protocols;addresses;ports 
 Example: tcp;any;!80

Protocols: Only a single protocol is allowed: either tcp, udp, icmp, or any/*
 Addresses: IPs, ranges (192.168.1.1-8.8.8.8), exclusions (!8.8.8.8), or any/*
 Ports: Numbers, ranges (2000-2050), exclusions (!80), or any/*

Tips:
 Use ! to exclude values
 Use - for ranges
 Separate multiple values with commas
 Enter one rule per line</translation>
    </message>
    <message id="anonymisation_platform.filter_format">
        <source>Filter Format</source>
        <translation>Filter Format</translation>
    </message>
    <message id="anonymisation_platform.unable_to_validate_token_please_try_logging_in_again">
        <source>Unable to validate token. Please try logging in again.</source>
        <translation>Unable to validate token. Please try logging in again.</translation>
    </message>
    <message id="anonymisation_platform.your_quelvane_plan_has_changed_some_features_may_be_upd">
        <source>Your Quelvane plan has changed. Some features may be updated.</source>
        <translation>Your Quelvane plan has changed. Some features may be updated.</translation>
    </message>
    <message id="anonymisation_platform.your_session_has_expired_please_log_in_again">
        <source>Your session has expired. Please log in again.</source>
        <translation>Your session has expired. Please log in again.</translation>
    </message>
    <message id="anonymisation_platform.stop_routes">
        <source>Stop Routes</source>
        <translation>Stop Routes</translation>
    </message>
    <message id="anonymisation_platform.retrying_in_seconds">
        <source>Retrying in {second}s</source>
        <translation>Retrying in {second}s</translation>
    </message>
    <message id="anonymisation_platform.retrying">
        <source>Retrying</source>
        <translation>Retrying</translation>
    </message>
    <message id="anonymisation_platform.click_here_to_expand">
        <source>(Click here to expand)</source>
        <translation>(Click here to expand)</translation>
    </message>
    <message id="anonymisation_platform.tunnel_route">
        <source>Tunnel Route</source>
        <translation>Tunnel Route</translation>
    </message>
    <message id="anonymisation_platform.privacy_route">
        <source>Privacy Route</source>
        <translation>Privacy Route</translation>
    </message>
    <message id="anonymisation_platform.quelvane_tunnel_route">
        <source>Quelvane tunnel route</source>
        <translation>Quelvane tunnel route</translation>
    </message>
    <message id="anonymisation_platform.quelvane_privacy_route">
        <source>Quelvane privacy route</source>
        <translation>Quelvane privacy route</translation>
    </message>
    <message id="anonymisation_platform.active_reference_id">
        <source>Active reference ID</source>
        <translation>Active reference ID</translation>
    </message>
    <message id="anonymisation_platform.status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="data_consumption.youve_used_monthlypercent_of_your_monthly_data_limit">
        <source>You've used {monthlyPercent}% of your monthly data limit</source>
        <translation>You've used {monthlyPercent}% of your monthly data limit</translation>
    </message>
    <message id="data_consumption.youve_exceeded_your_monthly_data_limit_monthlypercent">
        <source>You've exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>You've exceeded your monthly data limit {monthlyPercent}%</translation>
    </message>
    <message id="data_consumption.youve_significantly_exceeded_your_monthly_data_limit_mo">
        <source>You've significantly exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>You've significantly exceeded your monthly data limit {monthlyPercent}%</translation>
    </message>
    <message id="ornet.link.the_service_is_not_running_the_client_keeps_trying">
        <source>The service is not running; the client keeps trying on its own.</source>
        <translation>The service is not running; the client keeps trying on its own.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user_uid">
        <source>The service pipes belong to another user (uid {uid}), so the client does not use them.</source>
        <translation>The service pipes belong to another user (uid {uid}), so the client does not use them.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user">
        <source>The service pipes belong to another user, so the client does not use them.</source>
        <translation>The service pipes belong to another user, so the client does not use them.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_cannot_be_opened_error">
        <source>The service pipes cannot be opened (error {error}).</source>
        <translation>The service pipes cannot be opened (error {error}).</translation>
    </message>
    <message id="ornet.link.the_service_did_not_answer_in_time">
        <source>The service did not answer in time.</source>
        <translation>The service did not answer in time.</translation>
    </message>
    <message id="ornet.link.the_service_answered_something_the_client_cannot_read">
        <source>The service answered something the client cannot read.</source>
        <translation>The service answered something the client cannot read.</translation>
    </message>
    <message id="ornet.link.the_client_tries_again_in_a_few_seconds">
        <source>The client tries again in a few seconds.</source>
        <translation>The client tries again in a few seconds.</translation>
    </message>
    <message id="ornet.app.invisible_access">
        <source>Invisible Access</source>
        <translation>Invisible Access</translation>
    </message>
    <message id="ornet.app.access">
        <source>Access</source>
        <translation>Access</translation>
    </message>
    <message id="ornet.app.services">
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message id="ornet.app.application_encountered_an_unknown_error">
        <source>Application encountered an unknown error.</source>
        <translation>Application encountered an unknown error.</translation>
    </message>
    <message id="ornet.app.show_password">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="ornet.app.hide_password">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="ornet.app.lost_connection_to_quelvaned_service">
        <source>Lost connection to quelvaned service</source>
        <translation>Lost connection to quelvaned service</translation>
    </message>
    <message id="ornet.app.login_with_protocol_sso">
        <source>Login with {protocol} SSO</source>
        <translation>Login with {protocol} SSO</translation>
    </message>
    <message id="ornet.app.no_browser_could_be_started_open_this_address_in_yo">
        <source>No browser could be started. Open this address in your browser:</source>
        <translation>No browser could be started. Open this address in your browser:</translation>
    </message>
    <message id="ornet.app.audit_logs">
        <source>Audit logs</source>
        <translation>Audit logs</translation>
    </message>
    <message id="ornet.app.service_log">
        <source>Service log</source>
        <translation>Service log</translation>
    </message>
    <message id="ornet.app.city">
        <source>City</source>
        <translation>City</translation>
    </message>
    <message id="ornet.boot.connecting_to_the_service">
        <source>Connecting to the service…</source>
        <translation>Connecting to the service…</translation>
    </message>
    <message id="ornet.boot.reading_the_service_configuration">
        <source>Reading the service configuration…</source>
        <translation>Reading the service configuration…</translation>
    </message>
    <message id="ornet.boot.checking_the_service_identity">
        <source>Checking the service identity…</source>
        <translation>Checking the service identity…</translation>
    </message>
    <message id="ornet.boot.checking_your_session">
        <source>Checking your session…</source>
        <translation>Checking your session…</translation>
    </message>
    <message id="ornet.boot.checking_for_a_new_version">
        <source>Checking for a new version…</source>
        <translation>Checking for a new version…</translation>
    </message>
    <message id="ornet.boot.loading_your_account">
        <source>Loading your account…</source>
        <translation>Loading your account…</translation>
    </message>
    <message id="ornet.link.lost_connection_to_quelvaned_service_the_client_reco">
        <source>Lost connection to quelvaned service.
The client reconnects on its own as soon as the service runs again; to start it: sudo systemctl start quelvaned</source>
        <translation>Lost connection to quelvaned service.
The client reconnects on its own as soon as the service runs again; to start it: sudo systemctl start quelvaned</translation>
    </message>
    <message id="ornet.route.invisible_access_stopped_without_you_asking">
        <source>Invisible Access stopped without you asking: your traffic is no longer protected. Connect again to restore the protection.</source>
        <translation>Invisible Access stopped without you asking: your traffic is no longer protected. Connect again to restore the protection.</translation>
    </message>
    <message id="ornet.route.the_route_to_service_stopped_without_you_asking">
        <source>The route to {service} stopped without you asking.</source>
        <translation>The route to {service} stopped without you asking.</translation>
    </message>
    <message id="ornet.route.a_route_stopped_without_you_asking">
        <source>A route stopped without you asking.</source>
        <translation>A route stopped without you asking.</translation>
    </message>
    <message id="ornet.route.lost_the_service_while_routes_ran">
        <source>Lost the connection to the quelvaned service while your routes were running: your traffic may no longer be protected. The client keeps trying to reconnect.</source>
        <translation>Lost the connection to the quelvaned service while your routes were running: your traffic may no longer be protected. The client keeps trying to reconnect.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_blocked_by_the_kill_switch">
        <source>Retrying — your traffic is blocked by the kill switch until the route is back.</source>
        <translation>Retrying — your traffic is blocked by the kill switch until the route is back.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_not_protected">
        <source>Retrying — your traffic is not protected until the route is back.</source>
        <translation>Retrying — your traffic is not protected until the route is back.</translation>
    </message>
    <message id="ornet.route.click_to_stop_retrying_and_disconnect">
        <source>Click to stop retrying and disconnect.</source>
        <translation>Click to stop retrying and disconnect.</translation>
    </message>
    <message id="ornet.services.the_route_of_this_service_could_not_be_found">
        <source>The route of this service could not be found. Refresh the list and try again.</source>
        <translation>The route of this service could not be found. Refresh the list and try again.</translation>
    </message>
    <message id="ornet.web_auth.invalid_username_or_password">
        <source>Invalid username or password</source>
        <translation>Invalid username or password</translation>
    </message>
    <message id="ornet.web_auth.connection_error_please_try_again">
        <source>Connection error. Please try again.</source>
        <translation>Connection error. Please try again.</translation>
    </message>
    <message id="ornet.web_auth.you">
        <source>You</source>
        <translation>You</translation>
    </message>
    <message id="ornet.log_action.created">
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message id="ornet.log_action.deleted">
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message id="ornet.log_action.edited">
        <source>Edited</source>
        <translation>Edited</translation>
    </message>
    <message id="ornet.log_action.started">
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message id="ornet.log_action.connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="ornet.log_action.stopped">
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message id="ornet.log_action.failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="ornet.log_action.reconnecting">
        <source>Reconnecting</source>
        <translation>Reconnecting</translation>
    </message>
    <message id="ornet.log_action.refreshing">
        <source>Refreshing</source>
        <translation>Refreshing</translation>
    </message>
    <message id="ornet.log_status.success">
        <source>SUCCESS</source>
        <translation>SUCCESS</translation>
    </message>
    <message id="ornet.log_status.failed">
        <source>FAILED</source>
        <translation>FAILED</translation>
    </message>
    <message id="ornet.log_status.partial">
        <source>PARTIAL</source>
        <translation>PARTIAL</translation>
    </message>
    <message id="ornet.audit_log.n_changes" numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n change</numerusform>
            <numerusform>%n changes</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_services" numerus="yes">
        <source>%n services</source>
        <translation>
            <numerusform>%n service</numerusform>
            <numerusform>%n services</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_more" numerus="yes">
        <source>+ %n more</source>
        <translation>
            <numerusform>+ %n more</numerusform>
            <numerusform>+ %n more</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_visits" numerus="yes">
        <source>%n visits</source>
        <translation>
            <numerusform>%n visits</numerusform>
            <numerusform>%n visits</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_items" numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n items</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.route_id">
        <source>Route #{id}</source>
        <translation>Route #{id}</translation>
    </message>
    <message id="ornet.audit_log.true">
        <source>true</source>
        <translation>true</translation>
    </message>
    <message id="ornet.audit_log.false">
        <source>false</source>
        <translation>false</translation>
    </message>
    <message id="ornet.hop.ip_ip">
        <source>IP: {ip}</source>
        <translation>IP: {ip}</translation>
    </message>
    <message id="ornet.hop.country_country">
        <source>Country: {country}</source>
        <translation>Country: {country}</translation>
    </message>
    <message id="ornet.hop.continent_continent">
        <source>Continent: {continent}</source>
        <translation>Continent: {continent}</translation>
    </message>
    <message id="ornet.route.off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="ornet.route.no_name">
        <source>No name</source>
        <translation>No name</translation>
    </message>
    <message id="ornet.titles.become_invisible">
        <source>Become invisible</source>
        <translation>Become invisible</translation>
    </message>
    <message id="ornet.titles.invisible_services">
        <source>Invisible Services</source>
        <translation>Invisible Services</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_access">
        <source>Anonymisation Platform Access</source>
        <translation>Anonymisation Platform Access</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_services">
        <source>Anonymisation Platform Services</source>
        <translation>Anonymisation Platform Services</translation>
    </message>
    <message id="ornet.route.not_available">
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message id="ornet.app.unknown_version">
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message id="ornet.files.saved_config_in_folder">
        <source>Saved config successfully in {folder}</source>
        <translation>Saved config successfully in {folder}</translation>
    </message>
    <message id="ornet.select.no_matches">
        <source>No matches</source>
        <translation>No matches</translation>
    </message>
    <message id="ornet.select.search_countries">
        <source>Search by country or code</source>
        <translation>Search by country or code</translation>
    </message>
    <message id="ornet.select.search_continents">
        <source>Search continents</source>
        <translation>Search continents</translation>
    </message>
    <message id="ornet.select.search_nodes">
        <source>Search by address, country, code or city</source>
        <translation>Search by address, country, code or city</translation>
    </message>
    <message id="ornet.tray.open_window">
        <source>Open window</source>
        <translation>Open window</translation>
    </message>
    <message id="ornet.tray.quit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="ornet.tray.keep_running_in_the_tray_when_the_window_is_closed">
        <source>Keep running in the tray when the window is closed</source>
        <translation>Keep running in the tray when the window is closed</translation>
    </message>
    <message id="ornet.tray.keeps_running_in_the_tray">
        <source>Quelvane Ornet keeps running here and your routes stay as they are. Choose Quit in the icon's menu to close it.</source>
        <translation>Quelvane Ornet keeps running here and your routes stay as they are. Choose Quit in the icon's menu to close it.</translation>
    </message>
    <message id="ornet.desktop_entry.generic_name">
        <source>Anonymisation network client</source>
        <translation>Anonymisation network client</translation>
    </message>
    <message id="ornet.desktop_entry.comment">
        <source>Protect your traffic with routes through the Quelvane network</source>
        <translation>Protect your traffic with routes through the Quelvane network</translation>
    </message>
    <message id="ornet.desktop_entry.keywords">
        <source>anonymity;privacy;route;network;kill switch;</source>
        <translation>anonymity;privacy;route;network;kill switch;</translation>
    </message>
</context>
</TS>
