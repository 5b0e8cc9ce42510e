<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="common.no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="common.confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="common.discard">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="common.error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="common.loading">
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="common.stop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="common.start">
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message id="common.submit">
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message id="common.add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="common.copy_to_clipboard">
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message id="common.copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message id="common.actions">
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message id="common.enable">
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message id="common.disable">
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message id="common.version_version">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="common.change_language">
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="common.loading_2">
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="common.please_wait">
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message id="common.connect">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="common.disconnect">
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message id="common.hide_map">
        <source>Hide map</source>
        <translation>Karte ausblenden</translation>
    </message>
    <message id="common.show_map">
        <source>Show map</source>
        <translation>Karte anzeigen</translation>
    </message>
    <message id="common.edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="common.start_on_apps_boot">
        <source>Start on App's boot</source>
        <translation>Beim Start der App starten</translation>
    </message>
    <message id="common.warning">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="common.address">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="common.protocol">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="common.port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="common.skip_for_now">
        <source>Skip for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="app.my_account">
        <source>My account</source>
        <translation>Mein Konto</translation>
    </message>
    <message id="app.settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="app.report_a_bug">
        <source>Report a bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message id="app.sign_out">
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="app.are_you_sure_you_want_to_logout">
        <source>Are you sure you want to logout?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message id="app.plan_plan">
        <source>Plan: {plan}</source>
        <translation>Tarif: {plan}</translation>
    </message>
    <message id="app.welcome">
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message id="app.logs">
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message id="app.application_logs">
        <source>Application Logs</source>
        <translation>Anwendungsprotokolle</translation>
    </message>
    <message id="app.plans">
        <source>Plans</source>
        <translation>Tarife</translation>
    </message>
    <message id="app.refresh_nodesservices">
        <source>Refresh nodes/services</source>
        <translation>Knoten/Dienste aktualisieren</translation>
    </message>
    <message id="report_a_bug.step_1_copy_the_log">
        <source>Step 1: Copy the log</source>
        <translation>Schritt 1: Protokoll kopieren</translation>
    </message>
    <message id="report_a_bug.step_2_send_email_and_paste_the_log_content_to_email">
        <source>Step 2: Send email and paste the log content to email</source>
        <translation>Schritt 2: E-Mail senden und den Protokollinhalt in die E-Mail einfügen</translation>
    </message>
    <message id="report_a_bug.quelvane_team_will_reponse_to_your_email_as_soon_as_pos">
        <source>Quelvane team will reponse to your email as soon as possible</source>
        <translation>Das Quelvane-Team wird Ihre E-Mail so schnell wie möglich beantworten</translation>
    </message>
    <message id="report_a_bug.no_email_app_found">
        <source>No Email App Found</source>
        <translation>Keine E-Mail-App gefunden</translation>
    </message>
    <message id="report_a_bug.we_couldnt_find_any_email_app_on_your_device_please_ins">
        <source>We couldnt find any email app on your device. Please install an email client to send the report.</source>
        <translation>Auf Ihrem Gerät wurde keine E-Mail-App gefunden. Bitte installieren Sie ein E-Mail-Programm, um den Bericht zu senden.</translation>
    </message>
    <message id="report_a_bug.send_email">
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message id="report_a_bug.by_clicking_send_email_we_will_automatically_redirect_y">
        <source>By clicking 'Send Email', we will automatically redirect you to your email app with the log files attached.
Please provide a detailed description of the bug, and then send the email to our support team.</source>
        <translation>Wenn Sie auf 'E-Mail senden' klicken, werden Sie automatisch zu Ihrer E-Mail-App weitergeleitet, die Protokolldateien sind bereits angehängt.
Bitte beschreiben Sie den Fehler ausführlich und senden Sie die E-Mail dann an unser Support-Team.</translation>
    </message>
    <message id="report_a_bug.report_a_bug">
        <source>Report a bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message id="report_a_bug.we_have_already_attached_log_files_for_you_to_help_us_r">
        <source>We have already attached log files for you. To help us resolve the issue, Kindly provide the details to reproduce the issue:

1. Open Quelvane Ornet and login</source>
        <translation>Wir haben die Protokolldateien bereits für Sie angehängt. Damit wir das Problem lösen können, beschreiben Sie bitte, wie es sich reproduzieren lässt:

1. Quelvane Ornet öffnen und anmelden</translation>
    </message>
    <message id="report_a_bug.environment">
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message id="report_a_bug.log_file_report">
        <source>Log File Report</source>
        <translation>Protokolldatei-Bericht</translation>
    </message>
    <message id="report_a_bug.no_log_files_found">
        <source>No log files found</source>
        <translation>Keine Protokolldateien gefunden</translation>
    </message>
    <message id="report_a_bug.copied">
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
    <message id="report_a_bug.reload">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="report_a_bug.sending">
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message id="error.error_detected">
        <source>Error detected</source>
        <translation>Fehler erkannt</translation>
    </message>
    <message id="error.error_message">
        <source>Error: {message}</source>
        <translation>Fehler: {message}</translation>
    </message>
    <message id="error.please_firstly_disconnect">
        <source>Please firstly disconnect</source>
        <translation>Bitte zuerst die Verbindung trennen</translation>
    </message>
    <message id="error.unknown_error_please_try_again">
        <source>Unknown error, please try again.</source>
        <translation>Unbekannter Fehler, bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="error.network_error_please_check_your_internet_connection">
        <source>Network error, please check your internet connection.</source>
        <translation>Netzwerkfehler, bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message id="error.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Sitzung abgelaufen, bitte melden Sie sich erneut an.</translation>
    </message>
    <message id="error.account_have_not_yet_verified_please_check_your_inbox">
        <source>Account have not yet verified, please check your inbox.</source>
        <translation>Das Konto wurde noch nicht bestätigt, bitte prüfen Sie Ihren Posteingang.</translation>
    </message>
    <message id="error.incorrect_email_or_password">
        <source>Incorrect email or password.</source>
        <translation>E-Mail-Adresse oder Passwort ist falsch.</translation>
    </message>
    <message id="error.there_are_not_enough_nodes_to_make_a_route">
        <source>There are not enough nodes to make a route.</source>
        <translation>Es gibt nicht genügend Knoten, um eine Route aufzubauen.</translation>
    </message>
    <message id="error.invalid_json_format">
        <source>Invalid JSON format.</source>
        <translation>Ungültiges JSON-Format.</translation>
    </message>
    <message id="error.error_you_have_duplicated_nodes">
        <source>Error: You have duplicated nodes</source>
        <translation>Fehler: Sie haben doppelte Knoten</translation>
    </message>
    <message id="error.error_private_url_must_starts_with_http_or_https">
        <source>Error: Private URL must starts with http or https</source>
        <translation>Fehler: Die private URL muss mit http oder https beginnen</translation>
    </message>
    <message id="error.error_private_url_is_invalid">
        <source>Error: Private URL is invalid</source>
        <translation>Fehler: Die private URL ist ungültig</translation>
    </message>
    <message id="error.error_public_ip_is_invalid_requires_an_ipv4">
        <source>Error: Public IP is invalid (requires an IPv4)</source>
        <translation>Fehler: Die öffentliche IP ist ungültig (IPv4 erforderlich)</translation>
    </message>
    <message id="error.error_local_url_must_use_an_ipv4_address">
        <source>Error: Local URL must use an IPv4 address</source>
        <translation>Fehler: Die lokale URL muss eine IPv4-Adresse verwenden</translation>
    </message>
    <message id="error.unknown_error_while_connecting_to_the_service">
        <source>Unknown error while connecting to the service</source>
        <translation>Unbekannter Fehler beim Verbinden mit dem Dienst</translation>
    </message>
    <message id="error.lost_connection_to_quelvaned_service_maybe_it_crashed_p">
        <source>Lost connection to quelvaned service (maybe it crashed).
Please relaunch the app.</source>
        <translation>Verbindung zum Dienst quelvaned verloren (möglicherweise abgestürzt).
Bitte starten Sie die App neu.</translation>
    </message>
    <message id="error.cannot_connect_to_quelvaned_service">
        <source>Cannot connect to quelvaned service</source>
        <translation>Keine Verbindung zum Dienst quelvaned möglich</translation>
    </message>
    <message id="error.token_expired_please_reopen_the_app">
        <source>Token expired, please re-open the app</source>
        <translation>Token abgelaufen, bitte öffnen Sie die App erneut</translation>
    </message>
    <message id="error.please_contact_quelvane_if_the_error_still_persists">
        <source>Please contact Quelvane if the error still persists.</source>
        <translation>Bitte wenden Sie sich an Quelvane, wenn der Fehler weiterhin besteht.</translation>
    </message>
    <message id="error.oops_something_went_wrong_please_check_your_internet_co">
        <source>OOPS! Something went wrong. 
Please check your internet connection and retry.</source>
        <translation>HOPPLA! Etwas ist schiefgelaufen. 
Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="error.please_open_windows_service_and_verify_if_quelvane_serv">
        <source>Please open Windows Service and verify if Quelvane service is running</source>
        <translation>Bitte öffnen Sie die Windows-Dienste und prüfen Sie, ob der Quelvane-Dienst läuft</translation>
    </message>
    <message id="error.please_run_this_command_in_a_terminal_sudo_systemctl_re">
        <source>Please run this command in a terminal:
sudo systemctl restart quelvaned

Then, re-open this application</source>
        <translation>Bitte führen Sie diesen Befehl in einem Terminal aus:
sudo systemctl restart quelvaned

Öffnen Sie danach diese Anwendung erneut</translation>
    </message>
    <message id="error.error_please_try_again_later">
        <source>{error}. Please try again later!</source>
        <translation>{error}. Bitte versuchen Sie es später erneut!</translation>
    </message>
    <message id="warning.you_entered_a_private_dns_ip_nthis_may_cause_dns_leaks">
        <source>You entered a private DNS IP. 
This may cause DNS leaks when the VPN is active.</source>
        <translation>Sie haben eine private DNS-IP eingegeben. 
Dies kann bei aktivem VPN zu DNS-Lecks führen.</translation>
    </message>
    <message id="warning.i_understand">
        <source>I understand</source>
        <translation>Ich verstehe</translation>
    </message>
    <message id="warning.please_upgrade_to_plan_to_access_this_feature">
        <source>Please upgrade to {plan} to access this feature!</source>
        <translation>Bitte wechseln Sie zu {plan}, um diese Funktion zu nutzen!</translation>
    </message>
    <message id="warning.private_dns_detected__service_will_be_opened_using_its">
        <source>Private DNS detected — Service will be opened using its IPs</source>
        <translation>Privates DNS erkannt — Der Dienst wird über seine IPs geöffnet</translation>
    </message>
    <message id="warning.private_dns_is_enabled_on_your_device_this_setting_has">
        <source>Private DNS is enabled on your device, this setting has effect only on your first DNS query to this private DNS server.</source>
        <translation>Auf Ihrem Gerät ist privates DNS aktiviert, diese Einstellung wirkt sich nur auf Ihre erste DNS-Anfrage an diesen privaten DNS-Server aus.</translation>
    </message>
    <message id="warning.invalid_dns_address">
        <source>Invalid DNS address.</source>
        <translation>Ungültige DNS-Adresse.</translation>
    </message>
    <message id="status.status_status">
        <source>Status: {status}</source>
        <translation>Status: {status}</translation>
    </message>
    <message id="status.disconnected">
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message id="status.connecting">
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message id="status.connected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="status.disconnecting">
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message id="status.reconnecting">
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message id="status.waiting">
        <source>Waiting...</source>
        <translation>Warten...</translation>
    </message>
    <message id="status.notification.connecting_to_quelvane_network">
        <source>Connecting to Quelvane network...</source>
        <translation>Verbindung mit dem Quelvane-Netzwerk wird hergestellt...</translation>
    </message>
    <message id="status.notification.connection_lost_reconnecting">
        <source>Connection lost. Reconnecting...</source>
        <translation>Verbindung verloren. Verbindung wird wiederhergestellt...</translation>
    </message>
    <message id="status.notification.disconnecting_from_quelvane_network">
        <source>Disconnecting from Quelvane network...</source>
        <translation>Verbindung mit dem Quelvane-Netzwerk wird getrennt...</translation>
    </message>
    <message id="audit_log.audit_logs">
        <source>Audit Logs</source>
        <translation>Audit-Protokolle</translation>
    </message>
    <message id="audit_log.actions_logs">
        <source>Actions Logs</source>
        <translation>Aktionsprotokolle</translation>
    </message>
    <message id="audit_log.traffic_logs">
        <source>Traffic Logs</source>
        <translation>Datenverkehrsprotokolle</translation>
    </message>
    <message id="audit_log.change_log_path">
        <source>Change Log Path</source>
        <translation>Protokollpfad ändern</translation>
    </message>
    <message id="audit_log.log_directory_path">
        <source>Log Directory Path</source>
        <translation>Pfad des Protokollverzeichnisses</translation>
    </message>
    <message id="audit_log.current">
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message id="audit_log.not_configured">
        <source>Not configured</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message id="audit_log.save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="audit_log.log_path_updated_to">
        <source>Log path updated to</source>
        <translation>Protokollpfad geändert in</translation>
    </message>
    <message id="audit_log.failed_to_update">
        <source>Failed to update</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message id="audit_log.no_directory">
        <source>No directory</source>
        <translation>Kein Verzeichnis</translation>
    </message>
    <message id="audit_log.sorted_by">
        <source>Sorted by</source>
        <translation>Sortiert nach</translation>
    </message>
    <message id="audit_log.total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="audit_log.errors">
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message id="audit_log.warnings">
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message id="audit_log.refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="audit_log.timestamp">
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message id="audit_log.action">
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message id="audit_log.route">
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message id="audit_log.mode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="audit_log.user">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="audit_log.error_loading_logs">
        <source>Error loading logs</source>
        <translation>Fehler beim Laden der Protokolle</translation>
    </message>
    <message id="audit_log.retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="audit_log.no_logs_found">
        <source>No logs found</source>
        <translation>Keine Protokolle gefunden</translation>
    </message>
    <message id="audit_log.route__service_name">
        <source>Route / Service Name</source>
        <translation>Route / Dienstname</translation>
    </message>
    <message id="audit_log.data_source">
        <source>Data Source</source>
        <translation>Datenquelle</translation>
    </message>
    <message id="audit_log.filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="audit_log.changes">
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message id="audit_log.details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="audit_log.view_full_details">
        <source>View full details</source>
        <translation>Alle Details anzeigen</translation>
    </message>
    <message id="audit_log.log_details">
        <source>Log details</source>
        <translation>Protokolldetails</translation>
    </message>
    <message id="audit_log.general">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="audit_log.route_params">
        <source>Route Params</source>
        <translation>Routenparameter</translation>
    </message>
    <message id="audit_log.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="audit_log.source_filter">
        <source>Source Filter</source>
        <translation>Quellfilter</translation>
    </message>
    <message id="audit_log.destination_filter">
        <source>Destination Filter</source>
        <translation>Zielfilter</translation>
    </message>
    <message id="audit_log.refresh_period">
        <source>Refresh Period</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message id="audit_log.start_on_boot">
        <source>Start on Boot</source>
        <translation>Beim Systemstart starten</translation>
    </message>
    <message id="audit_log.route_constraint">
        <source>Route Constraint</source>
        <translation>Routenvorgabe</translation>
    </message>
    <message id="audit_log.connected_route_details">
        <source>Connected Route Details</source>
        <translation>Details der verbundenen Route</translation>
    </message>
    <message id="audit_log.old_paramaters">
        <source>Old Paramaters</source>
        <translation>Alte Parameter</translation>
    </message>
    <message id="audit_log.new_paramaters">
        <source>New Paramaters</source>
        <translation>Neue Parameter</translation>
    </message>
    <message id="audit_log.no_constraints_configured">
        <source>No constraints configured</source>
        <translation>Keine Vorgaben konfiguriert</translation>
    </message>
    <message id="audit_log.last_1_hour">
        <source>Last 1 Hour</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message id="audit_log.last_hour_hours">
        <source>Last {hour} Hours</source>
        <translation>Letzte {hour} Stunden</translation>
    </message>
    <message id="audit_log.last_day_days">
        <source>Last {day} Days</source>
        <translation>Letzte {day} Tage</translation>
    </message>
    <message id="audit_log.custom_range">
        <source>Custom Range</source>
        <translation>Benutzerdefinierter Zeitraum</translation>
    </message>
    <message id="audit_log.total_routes">
        <source>Total Routes</source>
        <translation>Routen gesamt</translation>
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
        <translation>Datenverkehrsprotokolle werden geladen...</translation>
    </message>
    <message id="audit_log.error_loading_traffic_logs">
        <source>Error loading traffic logs</source>
        <translation>Fehler beim Laden der Datenverkehrsprotokolle</translation>
    </message>
    <message id="audit_log.no_traffic_logs_found">
        <source>No traffic logs found</source>
        <translation>Keine Datenverkehrsprotokolle gefunden</translation>
    </message>
    <message id="audit_log.no_traffic_data">
        <source>No traffic data</source>
        <translation>Keine Datenverkehrsdaten</translation>
    </message>
    <message id="audit_log.route_id">
        <source>Route ID</source>
        <translation>Routen-ID</translation>
    </message>
    <message id="audit_log.route_uuid">
        <source>Route UUID</source>
        <translation>Routen-UUID</translation>
    </message>
    <message id="audit_log.route_route_details">
        <source>Route {route} Details</source>
        <translation>Details der Route {route}</translation>
    </message>
    <message id="audit_log.public_ip">
        <source>Public IP</source>
        <translation>Öffentliche IP</translation>
    </message>
    <message id="audit_log.time_range">
        <source>Time Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="audit_log.duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="audit_log.total_traffic">
        <source>Total Traffic</source>
        <translation>Datenverkehr gesamt</translation>
    </message>
    <message id="audit_log.services_visited">
        <source>Services Visited</source>
        <translation>Besuchte Dienste</translation>
    </message>
    <message id="audit_log.details_2">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="audit_log.view_details">
        <source>View details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message id="audit_log.start_time">
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message id="audit_log.end_time">
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message id="audit_log.no_services_visited">
        <source>No services visited</source>
        <translation>Keine Dienste besucht</translation>
    </message>
    <message id="audit_log.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="audit_log.visits">
        <source>visits</source>
        <translation>Besuche</translation>
    </message>
    <message id="audit_log.the_audit_log_file_appears_to_be_corrupted_please_check">
        <source>The audit log file appears to be corrupted. Please check the file format.</source>
        <translation>Die Audit-Protokolldatei scheint beschädigt zu sein. Bitte überprüfen Sie das Dateiformat.</translation>
    </message>
    <message id="audit_log.status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="audit_log.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="landing_page.signin">
        <source>Sign-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message id="landing_page.your_email">
        <source>Your email</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message id="landing_page.password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="landing_page.login">
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message id="landing_page.use_single_signon">
        <source>Use single sign-on</source>
        <translation>Single Sign-On verwenden</translation>
    </message>
    <message id="landing_page.sign_up">
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message id="landing_page.forgot_your_password">
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message id="landing_page.remember_me">
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message id="landing_page.in_order_to_be_compliant_with_the_law_in_terms_of_legal">
        <source>In order to be compliant with the law in terms of legal obligations, some connection data may be kept.</source>
        <translation>Um die gesetzlichen Verpflichtungen einzuhalten, können einige Verbindungsdaten aufbewahrt werden.</translation>
    </message>
    <message id="landing_page.new_version_available">
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message id="landing_page.you_are_using_quelvane_ornet_version_currentversion_but">
        <source>You are using Quelvane Ornet version {currentVersion}, but the latest version is {latestVersion}. Please upgrade the application.</source>
        <translation>Sie verwenden Quelvane Ornet Version {currentVersion}, die neueste Version ist jedoch {latestVersion}. Bitte aktualisieren Sie die Anwendung.</translation>
    </message>
    <message id="landing_page.go_to_download">
        <source>Go to download</source>
        <translation>Zum Download</translation>
    </message>
    <message id="landing_page.token.login_with_token">
        <source>Login with token</source>
        <translation>Mit Token anmelden</translation>
    </message>
    <message id="landing_page.token.enter_token">
        <source>Enter token</source>
        <translation>Token eingeben</translation>
    </message>
    <message id="landing_page.token.invalid_token_please_try_again">
        <source>Invalid token. Please try again</source>
        <translation>Ungültiges Token. Bitte versuchen Sie es erneut</translation>
    </message>
    <message id="landing_page.token.please_login_again">
        <source>Please login again</source>
        <translation>Bitte melden Sie sich erneut an</translation>
    </message>
    <message id="landing_page.token.request_for_new_token">
        <source>Request for new token</source>
        <translation>Neues Token anfordern</translation>
    </message>
    <message id="landing_page.token.please_enter_a_valid_token">
        <source>Please enter a valid token.</source>
        <translation>Bitte geben Sie ein gültiges Token ein.</translation>
    </message>
    <message id="landing_page.token.generate_token">
        <source>Generate Token</source>
        <translation>Token erzeugen</translation>
    </message>
    <message id="landing_page.mfa.please_enter_the_code_generated_by_your_authenticator_a">
        <source>Please enter the code generated by your Authenticator app</source>
        <translation>Bitte geben Sie den von Ihrer Authenticator-App erzeugten Code ein</translation>
    </message>
    <message id="landing_page.mfa.enter_6digit_code">
        <source>Enter 6-digit code</source>
        <translation>6-stelligen Code eingeben</translation>
    </message>
    <message id="landing_page.mfa.invalid_code_please_try_again">
        <source>Invalid code. Please try again</source>
        <translation>Ungültiger Code. Bitte versuchen Sie es erneut</translation>
    </message>
    <message id="landing_page.mfa.please_login_again">
        <source>Please login again</source>
        <translation>Bitte melden Sie sich erneut an</translation>
    </message>
    <message id="landing_page.sso.login_with_saml_sso">
        <source>Login with SAML SSO</source>
        <translation>Mit SAML-SSO anmelden</translation>
    </message>
    <message id="landing_page.sso.enter_email">
        <source>Enter email</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message id="landing_page.sso.login_with_a_password">
        <source>Login with a password</source>
        <translation>Mit Passwort anmelden</translation>
    </message>
    <message id="landing_page.sso.your_email_is_not_configured_to_use_sso">
        <source>Your email is not configured to use SSO</source>
        <translation>Ihre E-Mail-Adresse ist nicht für SSO eingerichtet</translation>
    </message>
    <message id="landing_page.sso.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Sitzung abgelaufen, bitte melden Sie sich erneut an.</translation>
    </message>
    <message id="landing_page.sso.unknown_response_please_login_again">
        <source>Unknown response, please login again.</source>
        <translation>Unbekannte Antwort, bitte melden Sie sich erneut an.</translation>
    </message>
    <message id="invisible_access.this_feature_requires_monra_or_higher_plan">
        <source>This feature requires Monra or higher plan</source>
        <translation>Diese Funktion erfordert den Tarif Monra oder höher</translation>
    </message>
    <message id="invisible_access.this_feature_requires_vireth_or_higher_plan">
        <source>This feature requires Vireth or higher plan</source>
        <translation>Diese Funktion erfordert den Tarif Vireth oder höher</translation>
    </message>
    <message id="invisible_access.please_firstly_enable_auto_retry">
        <source>Please firstly enable auto retry</source>
        <translation>Bitte aktivieren Sie zuerst die automatische Wiederholung</translation>
    </message>
    <message id="invisible_access.duplicated_node">
        <source>Duplicated node</source>
        <translation>Doppelter Knoten</translation>
    </message>
    <message id="invisible_access.you_have_duplicated_node_with_ip_duplicatedip_please_se">
        <source>You have duplicated node with IP: {duplicatedIp}, please select another node.</source>
        <translation>Sie haben einen doppelten Knoten mit der IP: {duplicatedIp}, bitte wählen Sie einen anderen Knoten.</translation>
    </message>
    <message id="invisible_access.your_public_ip_is_publicvisibleip">
        <source>Your public IP is: {publicVisibleIp}</source>
        <translation>Ihre öffentliche IP ist: {publicVisibleIp}</translation>
    </message>
    <message id="invisible_access.country">
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message id="invisible_access.selected_target_holonode">
        <source>Selected target Holonode:</source>
        <translation>Ausgewählter Ziel-Holonode:</translation>
    </message>
    <message id="invisible_access.ip_publicvisibleip__country">
        <source>IP: {publicVisibleIp} - Country:</source>
        <translation>IP-Adresse: {publicVisibleIp} - Land:</translation>
    </message>
    <message id="invisible_access.select_target_country">
        <source>Select target country</source>
        <translation>Zielland auswählen</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_preserve_connectivity">
        <source>Auto retry on connection lost (preserve connectivity)</source>
        <translation>Automatische Wiederholung bei Verbindungsverlust (Konnektivität erhalten)</translation>
    </message>
    <message id="invisible_access.kill_switch_requires_auto_reconnect_to_be_enabled">
        <source>Kill switch requires auto reconnect to be enabled</source>
        <translation>Der Kill-Switch erfordert die aktivierte automatische Wiederverbindung</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_preserve_anonymity">
        <source>Kill switch mode (preserve anonymity)</source>
        <translation>Kill-Switch-Modus (Anonymität erhalten)</translation>
    </message>
    <message id="invisible_access.current_info">
        <source>(Current: {info})</source>
        <translation>(Aktuell: {info})</translation>
    </message>
    <message id="invisible_access.current_info_country">
        <source>Current: {info} ({country})</source>
        <translation>Aktuell: {info} ({country})</translation>
    </message>
    <message id="invisible_access.change_data_source">
        <source>Change data source</source>
        <translation>Datenquelle ändern</translation>
    </message>
    <message id="invisible_access.select_data_source">
        <source>Select data source</source>
        <translation>Datenquelle auswählen</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_npreserve_connectivity">
        <source>Auto retry on connection lost 
(preserve connectivity)</source>
        <translation>Automatische Wiederholung bei Verbindungsverlust 
(Konnektivität erhalten)</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_npreserve_anonymity">
        <source>Kill switch mode 
(preserve anonymity)</source>
        <translation>Kill-Switch-Modus 
(Anonymität erhalten)</translation>
    </message>
    <message id="invisible_access.status_info.your_public_ip_address_is_publicip">
        <source>Your public IP address is {publicIp}</source>
        <translation>Ihre öffentliche IP-Adresse ist {publicIp}</translation>
    </message>
    <message id="invisible_access.status_info.please_do_not_close_the_app">
        <source>Please do not close the app</source>
        <translation>Bitte schließen Sie die App nicht</translation>
    </message>
    <message id="invisible_access.status_info.connection_drop_detected_please_make_sure_you_have_inte">
        <source>Connection drop detected. Please make sure you have internet connection.</source>
        <translation>Verbindungsabbruch erkannt. Bitte stellen Sie sicher, dass Sie mit dem Internet verbunden sind.</translation>
    </message>
    <message id="invisible_access.advanced.customize_nodes">
        <source>Customize nodes</source>
        <translation>Knoten anpassen</translation>
    </message>
    <message id="invisible_access.advanced.hide_node_customizations">
        <source>Hide node customizations</source>
        <translation>Knotenanpassungen ausblenden</translation>
    </message>
    <message id="invisible_access.advanced.select_a_node">
        <source>Select a node</source>
        <translation>Knoten auswählen</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_and_pu2_nodes_your_device_will_firstly_conne">
        <source>Select Pu1 and Pu2 nodes (Your device will firstly connect to these 2 nodes)</source>
        <translation>Pu1- und Pu2-Knoten auswählen (Ihr Gerät verbindet sich zuerst mit diesen 2 Knoten)</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_node">
        <source>Select Pu1 Node</source>
        <translation>Pu1-Knoten auswählen</translation>
    </message>
    <message id="invisible_access.advanced.select_pu2_node">
        <source>Select Pu2 Node</source>
        <translation>Pu2-Knoten auswählen</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node_this_node_transfers_data_among_pu2_ma">
        <source>Select Slave Node
(This node transfers data among Pu2, Master Node and Holonode)</source>
        <translation>Slave-Knoten auswählen
(Dieser Knoten überträgt Daten zwischen Pu2, Master-Knoten und Holonode)</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node">
        <source>Select Slave Node</source>
        <translation>Slave-Knoten auswählen</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node_your_data_exits_from_this_node">
        <source>Select Master node
(Your data exits from this node)</source>
        <translation>Master-Knoten auswählen
(Ihre Daten verlassen das Netzwerk über diesen Knoten)</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node">
        <source>Select Master Node</source>
        <translation>Master-Knoten auswählen</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode_this_is_your_public_ip">
        <source>Select Holonode
(This is your public IP)</source>
        <translation>Holonode auswählen
(Dies ist Ihre öffentliche IP)</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode">
        <source>Select Holonode</source>
        <translation>Holonode auswählen</translation>
    </message>
    <message id="invisible_access.advanced.automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="invisible_access.advanced.by_continent">
        <source>By continent</source>
        <translation>Nach Kontinent</translation>
    </message>
    <message id="invisible_access.advanced.by_country">
        <source>By country</source>
        <translation>Nach Land</translation>
    </message>
    <message id="invisible_access.advanced.by_node_ip">
        <source>By node IP</source>
        <translation>Nach Knoten-IP</translation>
    </message>
    <message id="invisible_services.go_back_to_my_services">
        <source>Go back to my services</source>
        <translation>Zurück zu meinen Diensten</translation>
    </message>
    <message id="invisible_services.access_custom_service">
        <source>Access custom service</source>
        <translation>Auf benutzerdefinierten Dienst zugreifen</translation>
    </message>
    <message id="invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser">
        <source>You don't yet have any service. If you want to access services, please contact the Quelvane admin.</source>
        <translation>Sie haben noch keinen Dienst. Wenn Sie auf Dienste zugreifen möchten, wenden Sie sich bitte an den Quelvane-Administrator.</translation>
    </message>
    <message id="invisible_services.please_select_a_service">
        <source>Please select a service</source>
        <translation>Bitte wählen Sie einen Dienst aus</translation>
    </message>
    <message id="invisible_services.please_select_one">
        <source>Please select one</source>
        <translation>Bitte wählen Sie einen aus</translation>
    </message>
    <message id="invisible_services.select_a_service">
        <source>Select a service</source>
        <translation>Dienst auswählen</translation>
    </message>
    <message id="invisible_services.public_ip_of_the_server">
        <source>Public IP of the server</source>
        <translation>Öffentliche IP des Servers</translation>
    </message>
    <message id="invisible_services.private_url_of_the_service">
        <source>Private URL of the service</source>
        <translation>Private URL des Dienstes</translation>
    </message>
    <message id="invisible_services.open_service_in_browser">
        <source>Open service in browser</source>
        <translation>Dienst im Browser öffnen</translation>
    </message>
    <message id="invisible_services.the_selected_service_is_inactive">
        <source>The selected service is inactive</source>
        <translation>Der ausgewählte Dienst ist inaktiv</translation>
    </message>
    <message id="invisible_services.open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="invisible_services.service_info">
        <source>Service info</source>
        <translation>Dienstinformationen</translation>
    </message>
    <message id="invisible_services.name_name">
        <source>Name: {name}</source>
        <translation>Name: {name}</translation>
    </message>
    <message id="invisible_services.organization_name">
        <source>Organization: {name}</source>
        <translation>Organisation: {name}</translation>
    </message>
    <message id="invisible_services.status_status">
        <source>Status: {status}</source>
        <translation>Status: {status}</translation>
    </message>
    <message id="invisible_services.local_uri_uri">
        <source>Local URI: {uri}</source>
        <translation>Lokale URI: {uri}</translation>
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
        <translation>Keine App zum Öffnen dieses Links installiert</translation>
    </message>
    <message id="invisible_services.could_not_open_link">
        <source>Could not open link</source>
        <translation>Link konnte nicht geöffnet werden</translation>
    </message>
    <message id="invisible_services.invalid_url_scheme">
        <source>Invalid URL scheme</source>
        <translation>Ungültiges URL-Schema</translation>
    </message>
    <message id="invisible_services.failed_to_open_link">
        <source>Failed to open link</source>
        <translation>Öffnen des Links fehlgeschlagen</translation>
    </message>
    <message id="invisible_services.copy_link">
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message id="invisible_services.platform_error">
        <source>Platform error</source>
        <translation>Plattformfehler</translation>
    </message>
    <message id="my_account.current_plan">
        <source>Current plan</source>
        <translation>Aktueller Tarif</translation>
    </message>
    <message id="my_account.plan_expiration_date_expirationdate">
        <source>Plan expiration date: {expirationDate}</source>
        <translation>Ablaufdatum des Tarifs: {expirationDate}</translation>
    </message>
    <message id="my_account.quelvane_account">
        <source>Quelvane account</source>
        <translation>Quelvane-Konto</translation>
    </message>
    <message id="my_account.privacy_policy">
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="my_account.follow_us_on">
        <source>Follow us on</source>
        <translation>Folgen Sie uns auf</translation>
    </message>
    <message id="settings.application_settings">
        <source>Application settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message id="settings.launch_at_computers_startup">
        <source>Launch at computer's startup</source>
        <translation>Beim Hochfahren des Computers starten</translation>
    </message>
    <message id="settings.enable_debug_log">
        <source>Enable debug log</source>
        <translation>Debug-Protokoll aktivieren</translation>
    </message>
    <message id="settings.enable_log_timestamp">
        <source>Enable log timestamp</source>
        <translation>Zeitstempel im Protokoll aktivieren</translation>
    </message>
    <message id="settings.the_quelvane_service_will_need_to_be_restarted_do_you_w">
        <source>The Quelvane service will need to be restarted. Do you want to continue?</source>
        <translation>Der Quelvane-Dienst muss neu gestartet werden. Möchten Sie fortfahren?</translation>
    </message>
    <message id="settings.change_dns_server">
        <source>Change DNS server</source>
        <translation>DNS-Server ändern</translation>
    </message>
    <message id="settings.optimize_by_disabling_ipv6_when_app_opens">
        <source>Optimize by disabling IPv6 when App opens</source>
        <translation>Beim Öffnen der App IPv6 zur Optimierung deaktivieren</translation>
    </message>
    <message id="settings.port.connection_port">
        <source>Connection port</source>
        <translation>Verbindungsport</translation>
    </message>
    <message id="settings.port.change_port">
        <source>Change port</source>
        <translation>Port ändern</translation>
    </message>
    <message id="settings.port.select_connection_port">
        <source>Select connection port</source>
        <translation>Verbindungsport auswählen</translation>
    </message>
    <message id="settings.port.automatic">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="authentication_settings.authentication_settings">
        <source>Authentication Settings</source>
        <translation>Authentifizierungseinstellungen</translation>
    </message>
    <message id="authentication_settings.current_user_information">
        <source>Current User Information</source>
        <translation>Informationen zum aktuellen Benutzer</translation>
    </message>
    <message id="authentication_settings.username">
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message id="authentication_settings.unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="authentication_settings.change_password">
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="authentication_settings.copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="authentication_settings.role">
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message id="authentication_settings.admin">
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message id="authentication_settings.user">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="authentication_settings.user_management">
        <source>User Management</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message id="authentication_settings.add_new_user">
        <source>Add New User</source>
        <translation>Neuen Benutzer hinzufügen</translation>
    </message>
    <message id="authentication_settings.role_2">
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message id="authentication_settings.actions">
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message id="authentication_settings.copy_username">
        <source>Copy username</source>
        <translation>Benutzernamen kopieren</translation>
    </message>
    <message id="authentication_settings.delete_user">
        <source>Delete user</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message id="authentication_settings.username_copied_to_clipboard">
        <source>{username} copied to clipboard</source>
        <translation>{username} in die Zwischenablage kopiert</translation>
    </message>
    <message id="authentication_settings.confirm_delete">
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message id="authentication_settings.are_you_sure_you_want_to_delete_user_username">
        <source>Are you sure you want to delete user: {username}</source>
        <translation>Möchten Sie den Benutzer wirklich löschen: {username}</translation>
    </message>
    <message id="authentication_settings.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="authentication_settings.user_username_deleted">
        <source>User {username} deleted</source>
        <translation>Benutzer {username} gelöscht</translation>
    </message>
    <message id="authentication_settings.delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="authentication_settings.change_password_2">
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="authentication_settings.current_password">
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message id="authentication_settings.new_password">
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="authentication_settings.confirm_new_password">
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message id="authentication_settings.password_must_be_at_least_12_characters_long">
        <source>Password must be at least 12 characters long</source>
        <translation>Das Passwort muss mindestens 12 Zeichen lang sein</translation>
    </message>
    <message id="authentication_settings.usernameemail">
        <source>Username/Email</source>
        <translation>Benutzername/E-Mail</translation>
    </message>
    <message id="authentication_settings.password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="authentication_settings.confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="authentication_settings.admin_user">
        <source>Admin User</source>
        <translation>Administrator</translation>
    </message>
    <message id="authentication_settings.grant_administrative_privileges">
        <source>Grant administrative privileges</source>
        <translation>Administratorrechte gewähren</translation>
    </message>
    <message id="authentication_settings.add_user">
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message id="authentication_settings.please_enter_a_username">
        <source>Please enter a username</source>
        <translation>Bitte geben Sie einen Benutzernamen ein</translation>
    </message>
    <message id="authentication_settings.please_enter_a_password">
        <source>Please enter a password</source>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
    <message id="authentication_settings.passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="authentication_settings.user_username_added_successfully">
        <source>User {username} added successfully!</source>
        <translation>Benutzer {username} erfolgreich hinzugefügt!</translation>
    </message>
    <message id="authentication_settings.please_enter_your_current_password">
        <source>Please enter your current password</source>
        <translation>Bitte geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message id="authentication_settings.please_enter_a_new_password">
        <source>Please enter a new password</source>
        <translation>Bitte geben Sie ein neues Passwort ein</translation>
    </message>
    <message id="authentication_settings.new_passwords_do_not_match">
        <source>New passwords do not match</source>
        <translation>Die neuen Passwörter stimmen nicht überein</translation>
    </message>
    <message id="authentication_settings.new_password_must_be_different_from_current_password">
        <source>New password must be different from current password</source>
        <translation>Das neue Passwort muss sich vom aktuellen Passwort unterscheiden</translation>
    </message>
    <message id="authentication_settings.password_changed_successfully">
        <source>Password changed successfully</source>
        <translation>Passwort erfolgreich geändert</translation>
    </message>
    <message id="authentication_settings.username_already_exists">
        <source>Username already exists</source>
        <translation>Der Benutzername existiert bereits</translation>
    </message>
    <message id="authentication_settings.current_password_is_incorrect">
        <source>Current password is incorrect</source>
        <translation>Das aktuelle Passwort ist falsch</translation>
    </message>
    <message id="authentication_settings.enter_your_local_credentials_to_access_this_page">
        <source>Enter your local credentials to access this page</source>
        <translation>Geben Sie Ihre lokalen Zugangsdaten ein, um diese Seite aufzurufen</translation>
    </message>
    <message id="authentication_settings.end_web_session">
        <source>End web session</source>
        <translation>Websitzung beenden</translation>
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
        <translation>Möchten Sie den Router-Datenverkehr erfassen?</translation>
    </message>
    <message id="anonymisation_platform.selected_data_source">
        <source>Selected data source:</source>
        <translation>Ausgewählte Datenquelle:</translation>
    </message>
    <message id="anonymisation_platform.local_traffic_capture">
        <source>local traffic capture</source>
        <translation>lokale Datenverkehrserfassung</translation>
    </message>
    <message id="anonymisation_platform.select_data_source">
        <source>Select data source</source>
        <translation>Datenquelle auswählen</translation>
    </message>
    <message id="anonymisation_platform.enter_rule_name">
        <source>Enter rule name</source>
        <translation>Regelnamen eingeben</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_address">
        <source>Enter destination address</source>
        <translation>Zieladresse eingeben</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_port">
        <source>Enter destination port</source>
        <translation>Zielport eingeben</translation>
    </message>
    <message id="anonymisation_platform.enter_source_address">
        <source>Enter source address</source>
        <translation>Quelladresse eingeben</translation>
    </message>
    <message id="anonymisation_platform.enter_source_port">
        <source>Enter source port</source>
        <translation>Quellport eingeben</translation>
    </message>
    <message id="anonymisation_platform.enter_protocol_name">
        <source>Enter protocol name</source>
        <translation>Protokollnamen eingeben</translation>
    </message>
    <message id="anonymisation_platform.route">
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message id="anonymisation_platform.create">
        <source>Create +</source>
        <translation>Erstellen +</translation>
    </message>
    <message id="anonymisation_platform.filters">
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message id="anonymisation_platform.you_dont_yet_have_any_rules_please_create_one_if_you_wa">
        <source>You don't yet have any rules. Please create one if you want to use multiroute</source>
        <translation>Sie haben noch keine Regeln. Bitte erstellen Sie eine, wenn Sie mehrere Routen verwenden möchten</translation>
    </message>
    <message id="anonymisation_platform.quelvane_route">
        <source>Quelvane route</source>
        <translation>Quelvane-Route</translation>
    </message>
    <message id="anonymisation_platform.define_your_quelvane_route">
        <source>Define your Quelvane route</source>
        <translation>Legen Sie Ihre Quelvane-Route fest</translation>
    </message>
    <message id="anonymisation_platform.manage_route">
        <source>Manage Route</source>
        <translation>Route verwalten</translation>
    </message>
    <message id="anonymisation_platform.rule_name_is_required">
        <source>Rule name is required</source>
        <translation>Der Regelname ist erforderlich</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_filter">
        <source>Enter Destination Filter</source>
        <translation>Zielfilter eingeben</translation>
    </message>
    <message id="anonymisation_platform.enter_source_filter">
        <source>Enter Source Filter</source>
        <translation>Quellfilter eingeben</translation>
    </message>
    <message id="anonymisation_platform.name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="anonymisation_platform.route_id">
        <source>Route Id</source>
        <translation>Routen-ID</translation>
    </message>
    <message id="anonymisation_platform.source">
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message id="anonymisation_platform.source_filters">
        <source>Source Filters</source>
        <translation>Quellfilter</translation>
    </message>
    <message id="anonymisation_platform.destination">
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message id="anonymisation_platform.destination_filters">
        <source>Destination Filters</source>
        <translation>Zielfilter</translation>
    </message>
    <message id="anonymisation_platform.connect_selected">
        <source>Connect Selected</source>
        <translation>Ausgewählte verbinden</translation>
    </message>
    <message id="anonymisation_platform.disconnect_selected">
        <source>Disconnect Selected</source>
        <translation>Ausgewählte trennen</translation>
    </message>
    <message id="anonymisation_platform.total_number_of_active_routes_activeroutes">
        <source>Total number of active routes: {activeRoutes}</source>
        <translation>Anzahl aktiver Routen: {activeRoutes}</translation>
    </message>
    <message id="anonymisation_platform.connect_all">
        <source>Connect all</source>
        <translation>Alle verbinden</translation>
    </message>
    <message id="anonymisation_platform.disconnect_all">
        <source>Disconnect all</source>
        <translation>Alle trennen</translation>
    </message>
    <message id="anonymisation_platform.select_refreshn_period">
        <source>Select Refresh
 period</source>
        <translation>Aktualisierungs-
 intervall wählen</translation>
    </message>
    <message id="anonymisation_platform.refresh_routes">
        <source>Refresh routes</source>
        <translation>Routen aktualisieren</translation>
    </message>
    <message id="anonymisation_platform.delete_confirmation">
        <source>Delete confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message id="anonymisation_platform.are_you_sure_you_want_to_delete_this_route">
        <source>Are you sure you want to delete this route?</source>
        <translation>Möchten Sie diese Route wirklich löschen?</translation>
    </message>
    <message id="anonymisation_platform.import">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="anonymisation_platform.export">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="anonymisation_platform.saved_config_successfully_in_download">
        <source>Saved config successfully in download</source>
        <translation>Konfiguration erfolgreich unter Downloads gespeichert</translation>
    </message>
    <message id="anonymisation_platform.number_of_reconnect_tries">
        <source>Number of reconnect tries</source>
        <translation>Anzahl der Wiederverbindungsversuche</translation>
    </message>
    <message id="anonymisation_platform.tenant">
        <source>Tenant</source>
        <translation>Mandant</translation>
    </message>
    <message id="anonymisation_platform.failed_to_parse_fields_for_destination_filter_destinati">
        <source>Failed to parse fields for destination filter. Destination filter must include protocols, addresses, and ports.</source>
        <translation>Die Felder des Zielfilters konnten nicht gelesen werden. Der Zielfilter muss Protokolle, Adressen und Ports enthalten.</translation>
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
        <translation>Format: Protokolle;Adressen;Ports 
 Beispiel: tcp;any;!80

Protokolle: Nur ein einzelnes Protokoll ist erlaubt: tcp, udp, icmp oder any/*
 Adressen: IPs, Bereiche (192.168.1.1-8.8.8.8), Ausschlüsse (!8.8.8.8) oder any/*
 Ports: Nummern, Bereiche (2000-2050), Ausschlüsse (!80) oder any/*

Tipps:
 Verwenden Sie ! zum Ausschließen von Werten
 Verwenden Sie - für Bereiche
 Trennen Sie mehrere Werte durch Kommas
 Geben Sie eine Regel pro Zeile ein</translation>
    </message>
    <message id="anonymisation_platform.filter_format">
        <source>Filter Format</source>
        <translation>Filterformat</translation>
    </message>
    <message id="anonymisation_platform.unable_to_validate_token_please_try_logging_in_again">
        <source>Unable to validate token. Please try logging in again.</source>
        <translation>Token konnte nicht überprüft werden. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message id="anonymisation_platform.your_quelvane_plan_has_changed_some_features_may_be_upd">
        <source>Your Quelvane plan has changed. Some features may be updated.</source>
        <translation>Ihr Quelvane-Tarif hat sich geändert. Einige Funktionen können sich ändern.</translation>
    </message>
    <message id="anonymisation_platform.your_session_has_expired_please_log_in_again">
        <source>Your session has expired. Please log in again.</source>
        <translation>Ihre Sitzung ist abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message id="anonymisation_platform.stop_routes">
        <source>Stop Routes</source>
        <translation>Routen stoppen</translation>
    </message>
    <message id="anonymisation_platform.retrying_in_seconds">
        <source>Retrying in {second}s</source>
        <translation>Neuer Versuch in {second}s</translation>
    </message>
    <message id="anonymisation_platform.retrying">
        <source>Retrying</source>
        <translation>Neuer Versuch</translation>
    </message>
    <message id="anonymisation_platform.click_here_to_expand">
        <source>(Click here to expand)</source>
        <translation>(Zum Aufklappen hier klicken)</translation>
    </message>
    <message id="anonymisation_platform.tunnel_route">
        <source>Tunnel Route</source>
        <translation>Tunnel-Route</translation>
    </message>
    <message id="anonymisation_platform.privacy_route">
        <source>Privacy Route</source>
        <translation>Privatsphäre-Route</translation>
    </message>
    <message id="anonymisation_platform.quelvane_tunnel_route">
        <source>Quelvane tunnel route</source>
        <translation>Quelvane-Tunnel-Route</translation>
    </message>
    <message id="anonymisation_platform.quelvane_privacy_route">
        <source>Quelvane privacy route</source>
        <translation>Quelvane-Privatsphäre-Route</translation>
    </message>
    <message id="anonymisation_platform.active_reference_id">
        <source>Active reference ID</source>
        <translation>Aktive Referenz-ID</translation>
    </message>
    <message id="anonymisation_platform.status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="data_consumption.youve_used_monthlypercent_of_your_monthly_data_limit">
        <source>You've used {monthlyPercent}% of your monthly data limit</source>
        <translation>Sie haben {monthlyPercent}% Ihres monatlichen Datenvolumens verbraucht</translation>
    </message>
    <message id="data_consumption.youve_exceeded_your_monthly_data_limit_monthlypercent">
        <source>You've exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Sie haben Ihr monatliches Datenvolumen überschritten: {monthlyPercent}%</translation>
    </message>
    <message id="data_consumption.youve_significantly_exceeded_your_monthly_data_limit_mo">
        <source>You've significantly exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Sie haben Ihr monatliches Datenvolumen deutlich überschritten: {monthlyPercent}%</translation>
    </message>
    <message id="ornet.link.the_service_is_not_running_the_client_keeps_trying">
        <source>The service is not running; the client keeps trying on its own.</source>
        <translation>Der Dienst läuft nicht; der Client versucht es von selbst weiter.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user_uid">
        <source>The service pipes belong to another user (uid {uid}), so the client does not use them.</source>
        <translation>Die Pipes des Dienstes gehören einem anderen Benutzer (UID {uid}), daher verwendet der Client sie nicht.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user">
        <source>The service pipes belong to another user, so the client does not use them.</source>
        <translation>Die Pipes des Dienstes gehören einem anderen Benutzer, daher verwendet der Client sie nicht.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_cannot_be_opened_error">
        <source>The service pipes cannot be opened (error {error}).</source>
        <translation>Die Pipes des Dienstes können nicht geöffnet werden (Fehler {error}).</translation>
    </message>
    <message id="ornet.link.the_service_did_not_answer_in_time">
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message id="ornet.link.the_service_answered_something_the_client_cannot_read">
        <source>The service answered something the client cannot read.</source>
        <translation>Der Dienst hat etwas geantwortet, das der Client nicht lesen kann.</translation>
    </message>
    <message id="ornet.link.the_client_tries_again_in_a_few_seconds">
        <source>The client tries again in a few seconds.</source>
        <translation>Der Client versucht es in einigen Sekunden erneut.</translation>
    </message>
    <message id="ornet.app.invisible_access">
        <source>Invisible Access</source>
        <translation>Unsichtbarer Zugang</translation>
    </message>
    <message id="ornet.app.access">
        <source>Access</source>
        <translation>Zugang</translation>
    </message>
    <message id="ornet.app.services">
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message id="ornet.app.application_encountered_an_unknown_error">
        <source>Application encountered an unknown error.</source>
        <translation>In der Anwendung ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message id="ornet.app.show_password">
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message id="ornet.app.hide_password">
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message id="ornet.app.lost_connection_to_quelvaned_service">
        <source>Lost connection to quelvaned service</source>
        <translation>Verbindung zum Dienst quelvaned verloren</translation>
    </message>
    <message id="ornet.app.login_with_protocol_sso">
        <source>Login with {protocol} SSO</source>
        <translation>Mit {protocol}-SSO anmelden</translation>
    </message>
    <message id="ornet.app.no_browser_could_be_started_open_this_address_in_yo">
        <source>No browser could be started. Open this address in your browser:</source>
        <translation>Es konnte kein Browser gestartet werden. Öffnen Sie diese Adresse in Ihrem Browser:</translation>
    </message>
    <message id="ornet.app.audit_logs">
        <source>Audit logs</source>
        <translation>Audit-Protokolle</translation>
    </message>
    <message id="ornet.app.service_log">
        <source>Service log</source>
        <translation>Dienstprotokoll</translation>
    </message>
    <message id="ornet.app.city">
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message id="ornet.boot.connecting_to_the_service">
        <source>Connecting to the service…</source>
        <translation>Verbindung zum Dienst wird hergestellt…</translation>
    </message>
    <message id="ornet.boot.reading_the_service_configuration">
        <source>Reading the service configuration…</source>
        <translation>Konfiguration des Dienstes wird gelesen…</translation>
    </message>
    <message id="ornet.boot.checking_the_service_identity">
        <source>Checking the service identity…</source>
        <translation>Identität des Dienstes wird geprüft…</translation>
    </message>
    <message id="ornet.boot.checking_your_session">
        <source>Checking your session…</source>
        <translation>Ihre Sitzung wird geprüft…</translation>
    </message>
    <message id="ornet.boot.checking_for_a_new_version">
        <source>Checking for a new version…</source>
        <translation>Nach einer neuen Version wird gesucht…</translation>
    </message>
    <message id="ornet.boot.loading_your_account">
        <source>Loading your account…</source>
        <translation>Ihr Konto wird geladen…</translation>
    </message>
    <message id="ornet.link.lost_connection_to_quelvaned_service_the_client_reco">
        <source>Lost connection to quelvaned service.
The client reconnects on its own as soon as the service runs again; to start it: sudo systemctl start quelvaned</source>
        <translation>Verbindung zum Dienst quelvaned verloren.
Der Client verbindet sich von selbst neu, sobald der Dienst wieder läuft; zum Starten: sudo systemctl start quelvaned</translation>
    </message>
    <message id="ornet.route.invisible_access_stopped_without_you_asking">
        <source>Invisible Access stopped without you asking: your traffic is no longer protected. Connect again to restore the protection.</source>
        <translation>Unsichtbarer Zugang wurde beendet, ohne dass Sie es veranlasst haben: Ihr Datenverkehr ist nicht mehr geschützt. Verbinden Sie sich erneut, um den Schutz wiederherzustellen.</translation>
    </message>
    <message id="ornet.route.the_route_to_service_stopped_without_you_asking">
        <source>The route to {service} stopped without you asking.</source>
        <translation>Die Route zu {service} wurde beendet, ohne dass Sie es veranlasst haben.</translation>
    </message>
    <message id="ornet.route.a_route_stopped_without_you_asking">
        <source>A route stopped without you asking.</source>
        <translation>Eine Route wurde beendet, ohne dass Sie es veranlasst haben.</translation>
    </message>
    <message id="ornet.route.lost_the_service_while_routes_ran">
        <source>Lost the connection to the quelvaned service while your routes were running: your traffic may no longer be protected. The client keeps trying to reconnect.</source>
        <translation>Die Verbindung zum Dienst quelvaned ist abgebrochen, während Ihre Routen liefen: Ihr Datenverkehr ist möglicherweise nicht mehr geschützt. Der Client versucht weiter, die Verbindung wiederherzustellen.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_blocked_by_the_kill_switch">
        <source>Retrying — your traffic is blocked by the kill switch until the route is back.</source>
        <translation>Neuer Versuch – der Kill Switch blockiert Ihren Datenverkehr, bis die Route wieder steht.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_not_protected">
        <source>Retrying — your traffic is not protected until the route is back.</source>
        <translation>Neuer Versuch – Ihr Datenverkehr ist ungeschützt, bis die Route wieder steht.</translation>
    </message>
    <message id="ornet.route.click_to_stop_retrying_and_disconnect">
        <source>Click to stop retrying and disconnect.</source>
        <translation>Klicken, um die Wiederholungsversuche zu beenden und die Verbindung zu trennen.</translation>
    </message>
    <message id="ornet.services.the_route_of_this_service_could_not_be_found">
        <source>The route of this service could not be found. Refresh the list and try again.</source>
        <translation>Die Route dieses Dienstes wurde nicht gefunden. Aktualisieren Sie die Liste und versuchen Sie es erneut.</translation>
    </message>
    <message id="ornet.web_auth.invalid_username_or_password">
        <source>Invalid username or password</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort</translation>
    </message>
    <message id="ornet.web_auth.connection_error_please_try_again">
        <source>Connection error. Please try again.</source>
        <translation>Verbindungsfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="ornet.web_auth.you">
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message id="ornet.log_action.created">
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message id="ornet.log_action.deleted">
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message id="ornet.log_action.edited">
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
    <message id="ornet.log_action.started">
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message id="ornet.log_action.connected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="ornet.log_action.stopped">
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message id="ornet.log_action.failed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="ornet.log_action.reconnecting">
        <source>Reconnecting</source>
        <translation>Wiederverbindung</translation>
    </message>
    <message id="ornet.log_action.refreshing">
        <source>Refreshing</source>
        <translation>Aktualisierung</translation>
    </message>
    <message id="ornet.log_status.success">
        <source>SUCCESS</source>
        <translation>ERFOLGREICH</translation>
    </message>
    <message id="ornet.log_status.failed">
        <source>FAILED</source>
        <translation>FEHLGESCHLAGEN</translation>
    </message>
    <message id="ornet.log_status.partial">
        <source>PARTIAL</source>
        <translation>TEILWEISE</translation>
    </message>
    <message id="ornet.audit_log.n_changes" numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n Änderung</numerusform>
            <numerusform>%n Änderungen</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_services" numerus="yes">
        <source>%n services</source>
        <translation>
            <numerusform>%n Dienst</numerusform>
            <numerusform>%n Dienste</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_more" numerus="yes">
        <source>+ %n more</source>
        <translation>
            <numerusform>+ %n weiterer</numerusform>
            <numerusform>+ %n weitere</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_visits" numerus="yes">
        <source>%n visits</source>
        <translation>
            <numerusform>%n Besuch</numerusform>
            <numerusform>%n Besuche</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_items" numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.route_id">
        <source>Route #{id}</source>
        <translation>Route Nr. {id}</translation>
    </message>
    <message id="ornet.audit_log.true">
        <source>true</source>
        <translation>ja</translation>
    </message>
    <message id="ornet.audit_log.false">
        <source>false</source>
        <translation>nein</translation>
    </message>
    <message id="ornet.hop.ip_ip">
        <source>IP: {ip}</source>
        <translation>IP-Adresse: {ip}</translation>
    </message>
    <message id="ornet.hop.country_country">
        <source>Country: {country}</source>
        <translation>Land: {country}</translation>
    </message>
    <message id="ornet.hop.continent_continent">
        <source>Continent: {continent}</source>
        <translation>Kontinent: {continent}</translation>
    </message>
    <message id="ornet.route.off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="ornet.route.no_name">
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
    <message id="ornet.titles.become_invisible">
        <source>Become invisible</source>
        <translation>Unsichtbar werden</translation>
    </message>
    <message id="ornet.titles.invisible_services">
        <source>Invisible Services</source>
        <translation>Unsichtbare Dienste</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_access">
        <source>Anonymisation Platform Access</source>
        <translation>Zugang zur Anonymisierungsplattform</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_services">
        <source>Anonymisation Platform Services</source>
        <translation>Dienste der Anonymisierungsplattform</translation>
    </message>
    <message id="ornet.route.not_available">
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message id="ornet.app.unknown_version">
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message id="ornet.files.saved_config_in_folder">
        <source>Saved config successfully in {folder}</source>
        <translation>Konfiguration erfolgreich in {folder} gespeichert</translation>
    </message>
    <message id="ornet.select.no_matches">
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message id="ornet.select.search_countries">
        <source>Search by country or code</source>
        <translation>Nach Land oder Kürzel suchen</translation>
    </message>
    <message id="ornet.select.search_continents">
        <source>Search continents</source>
        <translation>Kontinente durchsuchen</translation>
    </message>
    <message id="ornet.select.search_nodes">
        <source>Search by address, country, code or city</source>
        <translation>Nach Adresse, Land, Kürzel oder Stadt suchen</translation>
    </message>
    <message id="ornet.tray.open_window">
        <source>Open window</source>
        <translation>Fenster öffnen</translation>
    </message>
    <message id="ornet.tray.quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="ornet.tray.keep_running_in_the_tray_when_the_window_is_closed">
        <source>Keep running in the tray when the window is closed</source>
        <translation>Im Infobereich weiterlaufen, wenn das Fenster geschlossen wird</translation>
    </message>
    <message id="ornet.tray.keeps_running_in_the_tray">
        <source>Quelvane Ornet keeps running here and your routes stay as they are. Choose Quit in the icon's menu to close it.</source>
        <translation>Quelvane Ornet läuft hier weiter, Ihre Routen bleiben unverändert. Wählen Sie im Menü des Symbols „Beenden“, um es zu schließen.</translation>
    </message>
    <message id="ornet.desktop_entry.generic_name">
        <source>Anonymisation network client</source>
        <translation>Client für das Anonymisierungsnetzwerk</translation>
    </message>
    <message id="ornet.desktop_entry.comment">
        <source>Protect your traffic with routes through the Quelvane network</source>
        <translation>Schützen Sie Ihren Datenverkehr mit Routen durch das Quelvane-Netzwerk</translation>
    </message>
    <message id="ornet.desktop_entry.keywords">
        <source>anonymity;privacy;route;network;kill switch;</source>
        <translation>Anonymität;Privatsphäre;Route;Netzwerk;Kill-Switch;</translation>
    </message>
</context>
</TS>
