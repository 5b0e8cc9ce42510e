<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="common.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="common.confirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="common.discard">
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message id="common.error">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="common.loading">
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="common.stop">
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message id="common.start">
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message id="common.submit">
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message id="common.add">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="common.copy_to_clipboard">
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message id="common.copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message id="common.actions">
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message id="common.enable">
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message id="common.disable">
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message id="common.version_version">
        <source>Version {version}</source>
        <translation>Versione {version}</translation>
    </message>
    <message id="common.change_language">
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="common.loading_2">
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message id="common.please_wait">
        <source>Please wait</source>
        <translation>Attendere prego</translation>
    </message>
    <message id="common.connect">
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message id="common.disconnect">
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message id="common.hide_map">
        <source>Hide map</source>
        <translation>Nascondi mappa</translation>
    </message>
    <message id="common.show_map">
        <source>Show map</source>
        <translation>Mostra mappa</translation>
    </message>
    <message id="common.edit">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="common.start_on_apps_boot">
        <source>Start on App's boot</source>
        <translation>Avvia all'avvio dell'app</translation>
    </message>
    <message id="common.warning">
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message id="common.address">
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message id="common.protocol">
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message id="common.port">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="common.skip_for_now">
        <source>Skip for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="app.my_account">
        <source>My account</source>
        <translation>Il mio account</translation>
    </message>
    <message id="app.settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="app.report_a_bug">
        <source>Report a bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message id="app.sign_out">
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message id="app.are_you_sure_you_want_to_logout">
        <source>Are you sure you want to logout?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message id="app.plan_plan">
        <source>Plan: {plan}</source>
        <translation>Piano: {plan}</translation>
    </message>
    <message id="app.welcome">
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message id="app.logs">
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message id="app.application_logs">
        <source>Application Logs</source>
        <translation>Log dell'applicazione</translation>
    </message>
    <message id="app.plans">
        <source>Plans</source>
        <translation>Piani</translation>
    </message>
    <message id="app.refresh_nodesservices">
        <source>Refresh nodes/services</source>
        <translation>Aggiorna nodi/servizi</translation>
    </message>
    <message id="report_a_bug.step_1_copy_the_log">
        <source>Step 1: Copy the log</source>
        <translation>Passo 1: Copia il log</translation>
    </message>
    <message id="report_a_bug.step_2_send_email_and_paste_the_log_content_to_email">
        <source>Step 2: Send email and paste the log content to email</source>
        <translation>Passo 2: Invia un'e-mail e incolla al suo interno il contenuto del log</translation>
    </message>
    <message id="report_a_bug.quelvane_team_will_reponse_to_your_email_as_soon_as_pos">
        <source>Quelvane team will reponse to your email as soon as possible</source>
        <translation>Il team di Quelvane risponderà alla tua e-mail il prima possibile</translation>
    </message>
    <message id="report_a_bug.no_email_app_found">
        <source>No Email App Found</source>
        <translation>Nessuna app di posta trovata</translation>
    </message>
    <message id="report_a_bug.we_couldnt_find_any_email_app_on_your_device_please_ins">
        <source>We couldnt find any email app on your device. Please install an email client to send the report.</source>
        <translation>Non abbiamo trovato alcuna app di posta sul tuo dispositivo. Installa un client di posta per inviare la segnalazione.</translation>
    </message>
    <message id="report_a_bug.send_email">
        <source>Send Email</source>
        <translation>Invia e-mail</translation>
    </message>
    <message id="report_a_bug.by_clicking_send_email_we_will_automatically_redirect_y">
        <source>By clicking 'Send Email', we will automatically redirect you to your email app with the log files attached.
Please provide a detailed description of the bug, and then send the email to our support team.</source>
        <translation>Facendo clic su 'Invia e-mail', verrai reindirizzato automaticamente alla tua app di posta con i file di log allegati.
Descrivi il bug in modo dettagliato, quindi invia l'e-mail al nostro team di assistenza.</translation>
    </message>
    <message id="report_a_bug.report_a_bug">
        <source>Report a bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message id="report_a_bug.we_have_already_attached_log_files_for_you_to_help_us_r">
        <source>We have already attached log files for you. To help us resolve the issue, Kindly provide the details to reproduce the issue:

1. Open Quelvane Ornet and login</source>
        <translation>Abbiamo già allegato i file di log. Per aiutarci a risolvere il problema, indica i passaggi per riprodurlo:

1. Apri Quelvane Ornet ed effettua l'accesso</translation>
    </message>
    <message id="report_a_bug.environment">
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message id="report_a_bug.log_file_report">
        <source>Log File Report</source>
        <translation>Report dei file di log</translation>
    </message>
    <message id="report_a_bug.no_log_files_found">
        <source>No log files found</source>
        <translation>Nessun file di log trovato</translation>
    </message>
    <message id="report_a_bug.copied">
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
    <message id="report_a_bug.reload">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="report_a_bug.sending">
        <source>Sending</source>
        <translation>Invio</translation>
    </message>
    <message id="error.error_detected">
        <source>Error detected</source>
        <translation>Errore rilevato</translation>
    </message>
    <message id="error.error_message">
        <source>Error: {message}</source>
        <translation>Errore: {message}</translation>
    </message>
    <message id="error.please_firstly_disconnect">
        <source>Please firstly disconnect</source>
        <translation>Prima disconnettiti</translation>
    </message>
    <message id="error.unknown_error_please_try_again">
        <source>Unknown error, please try again.</source>
        <translation>Errore sconosciuto, riprova.</translation>
    </message>
    <message id="error.network_error_please_check_your_internet_connection">
        <source>Network error, please check your internet connection.</source>
        <translation>Errore di rete, controlla la connessione a Internet.</translation>
    </message>
    <message id="error.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Sessione scaduta, accedi di nuovo.</translation>
    </message>
    <message id="error.account_have_not_yet_verified_please_check_your_inbox">
        <source>Account have not yet verified, please check your inbox.</source>
        <translation>L'account non è ancora stato verificato, controlla la tua casella di posta.</translation>
    </message>
    <message id="error.incorrect_email_or_password">
        <source>Incorrect email or password.</source>
        <translation>E-mail o password non corretti.</translation>
    </message>
    <message id="error.there_are_not_enough_nodes_to_make_a_route">
        <source>There are not enough nodes to make a route.</source>
        <translation>Non ci sono abbastanza nodi per creare un percorso.</translation>
    </message>
    <message id="error.invalid_json_format">
        <source>Invalid JSON format.</source>
        <translation>Formato JSON non valido.</translation>
    </message>
    <message id="error.error_you_have_duplicated_nodes">
        <source>Error: You have duplicated nodes</source>
        <translation>Errore: hai nodi duplicati</translation>
    </message>
    <message id="error.error_private_url_must_starts_with_http_or_https">
        <source>Error: Private URL must starts with http or https</source>
        <translation>Errore: l'URL privato deve iniziare con http o https</translation>
    </message>
    <message id="error.error_private_url_is_invalid">
        <source>Error: Private URL is invalid</source>
        <translation>Errore: l'URL privato non è valido</translation>
    </message>
    <message id="error.error_public_ip_is_invalid_requires_an_ipv4">
        <source>Error: Public IP is invalid (requires an IPv4)</source>
        <translation>Errore: l'IP pubblico non è valido (è richiesto un IPv4)</translation>
    </message>
    <message id="error.error_local_url_must_use_an_ipv4_address">
        <source>Error: Local URL must use an IPv4 address</source>
        <translation>Errore: l'URL locale deve usare un indirizzo IPv4</translation>
    </message>
    <message id="error.unknown_error_while_connecting_to_the_service">
        <source>Unknown error while connecting to the service</source>
        <translation>Errore sconosciuto durante la connessione al servizio</translation>
    </message>
    <message id="error.lost_connection_to_quelvaned_service_maybe_it_crashed_p">
        <source>Lost connection to quelvaned service (maybe it crashed).
Please relaunch the app.</source>
        <translation>Connessione al servizio quelvaned persa (potrebbe essersi arrestato).
Riavvia l'app.</translation>
    </message>
    <message id="error.cannot_connect_to_quelvaned_service">
        <source>Cannot connect to quelvaned service</source>
        <translation>Impossibile connettersi al servizio quelvaned</translation>
    </message>
    <message id="error.token_expired_please_reopen_the_app">
        <source>Token expired, please re-open the app</source>
        <translation>Token scaduto, riapri l'app</translation>
    </message>
    <message id="error.please_contact_quelvane_if_the_error_still_persists">
        <source>Please contact Quelvane if the error still persists.</source>
        <translation>Contatta Quelvane se l'errore persiste.</translation>
    </message>
    <message id="error.oops_something_went_wrong_please_check_your_internet_co">
        <source>OOPS! Something went wrong. 
Please check your internet connection and retry.</source>
        <translation>OPS! Qualcosa è andato storto. 
Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message id="error.please_open_windows_service_and_verify_if_quelvane_serv">
        <source>Please open Windows Service and verify if Quelvane service is running</source>
        <translation>Apri Servizi di Windows e verifica che il servizio Quelvane sia in esecuzione</translation>
    </message>
    <message id="error.please_run_this_command_in_a_terminal_sudo_systemctl_re">
        <source>Please run this command in a terminal:
sudo systemctl restart quelvaned

Then, re-open this application</source>
        <translation>Esegui questo comando in un terminale:
sudo systemctl restart quelvaned

Quindi riapri questa applicazione</translation>
    </message>
    <message id="error.error_please_try_again_later">
        <source>{error}. Please try again later!</source>
        <translation>{error}. Riprova più tardi!</translation>
    </message>
    <message id="warning.you_entered_a_private_dns_ip_nthis_may_cause_dns_leaks">
        <source>You entered a private DNS IP. 
This may cause DNS leaks when the VPN is active.</source>
        <translation>Hai inserito un IP DNS privato. 
Questo può causare perdite DNS quando la VPN è attiva.</translation>
    </message>
    <message id="warning.i_understand">
        <source>I understand</source>
        <translation>Ho capito</translation>
    </message>
    <message id="warning.please_upgrade_to_plan_to_access_this_feature">
        <source>Please upgrade to {plan} to access this feature!</source>
        <translation>Passa a {plan} per accedere a questa funzione!</translation>
    </message>
    <message id="warning.private_dns_detected__service_will_be_opened_using_its">
        <source>Private DNS detected — Service will be opened using its IPs</source>
        <translation>DNS privato rilevato — Il servizio verrà aperto usando i suoi IP</translation>
    </message>
    <message id="warning.private_dns_is_enabled_on_your_device_this_setting_has">
        <source>Private DNS is enabled on your device, this setting has effect only on your first DNS query to this private DNS server.</source>
        <translation>Il DNS privato è attivo sul tuo dispositivo; questa impostazione ha effetto solo sulla tua prima richiesta DNS a questo server DNS privato.</translation>
    </message>
    <message id="warning.invalid_dns_address">
        <source>Invalid DNS address.</source>
        <translation>Indirizzo DNS non valido.</translation>
    </message>
    <message id="status.status_status">
        <source>Status: {status}</source>
        <translation>Stato: {status}</translation>
    </message>
    <message id="status.disconnected">
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message id="status.connecting">
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message id="status.connected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="status.disconnecting">
        <source>Disconnecting...</source>
        <translation>Disconnessione in corso...</translation>
    </message>
    <message id="status.reconnecting">
        <source>Reconnecting...</source>
        <translation>Riconnessione in corso...</translation>
    </message>
    <message id="status.waiting">
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message id="status.notification.connecting_to_quelvane_network">
        <source>Connecting to Quelvane network...</source>
        <translation>Connessione alla rete Quelvane in corso...</translation>
    </message>
    <message id="status.notification.connection_lost_reconnecting">
        <source>Connection lost. Reconnecting...</source>
        <translation>Connessione persa. Riconnessione in corso...</translation>
    </message>
    <message id="status.notification.disconnecting_from_quelvane_network">
        <source>Disconnecting from Quelvane network...</source>
        <translation>Disconnessione dalla rete Quelvane in corso...</translation>
    </message>
    <message id="audit_log.audit_logs">
        <source>Audit Logs</source>
        <translation>Log di audit</translation>
    </message>
    <message id="audit_log.actions_logs">
        <source>Actions Logs</source>
        <translation>Log delle azioni</translation>
    </message>
    <message id="audit_log.traffic_logs">
        <source>Traffic Logs</source>
        <translation>Log del traffico</translation>
    </message>
    <message id="audit_log.change_log_path">
        <source>Change Log Path</source>
        <translation>Cambia percorso dei log</translation>
    </message>
    <message id="audit_log.log_directory_path">
        <source>Log Directory Path</source>
        <translation>Percorso della cartella dei log</translation>
    </message>
    <message id="audit_log.current">
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message id="audit_log.not_configured">
        <source>Not configured</source>
        <translation>Non configurato</translation>
    </message>
    <message id="audit_log.save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="audit_log.log_path_updated_to">
        <source>Log path updated to</source>
        <translation>Percorso dei log aggiornato a</translation>
    </message>
    <message id="audit_log.failed_to_update">
        <source>Failed to update</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message id="audit_log.no_directory">
        <source>No directory</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message id="audit_log.sorted_by">
        <source>Sorted by</source>
        <translation>Ordinato per</translation>
    </message>
    <message id="audit_log.total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="audit_log.errors">
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message id="audit_log.warnings">
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message id="audit_log.refresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="audit_log.timestamp">
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message id="audit_log.action">
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message id="audit_log.route">
        <source>Route</source>
        <translation>Percorso</translation>
    </message>
    <message id="audit_log.mode">
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message id="audit_log.user">
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message id="audit_log.error_loading_logs">
        <source>Error loading logs</source>
        <translation>Errore durante il caricamento dei log</translation>
    </message>
    <message id="audit_log.retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="audit_log.no_logs_found">
        <source>No logs found</source>
        <translation>Nessun log trovato</translation>
    </message>
    <message id="audit_log.route__service_name">
        <source>Route / Service Name</source>
        <translation>Percorso / Nome del servizio</translation>
    </message>
    <message id="audit_log.data_source">
        <source>Data Source</source>
        <translation>Sorgente dati</translation>
    </message>
    <message id="audit_log.filter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="audit_log.changes">
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message id="audit_log.details">
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message id="audit_log.view_full_details">
        <source>View full details</source>
        <translation>Visualizza tutti i dettagli</translation>
    </message>
    <message id="audit_log.log_details">
        <source>Log details</source>
        <translation>Dettagli del log</translation>
    </message>
    <message id="audit_log.general">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="audit_log.route_params">
        <source>Route Params</source>
        <translation>Parametri del percorso</translation>
    </message>
    <message id="audit_log.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="audit_log.source_filter">
        <source>Source Filter</source>
        <translation>Filtro di origine</translation>
    </message>
    <message id="audit_log.destination_filter">
        <source>Destination Filter</source>
        <translation>Filtro di destinazione</translation>
    </message>
    <message id="audit_log.refresh_period">
        <source>Refresh Period</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message id="audit_log.start_on_boot">
        <source>Start on Boot</source>
        <translation>Avvia all'avvio</translation>
    </message>
    <message id="audit_log.route_constraint">
        <source>Route Constraint</source>
        <translation>Vincolo del percorso</translation>
    </message>
    <message id="audit_log.connected_route_details">
        <source>Connected Route Details</source>
        <translation>Dettagli del percorso connesso</translation>
    </message>
    <message id="audit_log.old_paramaters">
        <source>Old Paramaters</source>
        <translation>Parametri precedenti</translation>
    </message>
    <message id="audit_log.new_paramaters">
        <source>New Paramaters</source>
        <translation>Nuovi parametri</translation>
    </message>
    <message id="audit_log.no_constraints_configured">
        <source>No constraints configured</source>
        <translation>Nessun vincolo configurato</translation>
    </message>
    <message id="audit_log.last_1_hour">
        <source>Last 1 Hour</source>
        <translation>Ultima ora</translation>
    </message>
    <message id="audit_log.last_hour_hours">
        <source>Last {hour} Hours</source>
        <translation>Ultime {hour} ore</translation>
    </message>
    <message id="audit_log.last_day_days">
        <source>Last {day} Days</source>
        <translation>Ultimi {day} giorni</translation>
    </message>
    <message id="audit_log.custom_range">
        <source>Custom Range</source>
        <translation>Intervallo personalizzato</translation>
    </message>
    <message id="audit_log.total_routes">
        <source>Total Routes</source>
        <translation>Percorsi totali</translation>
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
        <translation>Caricamento dei log del traffico...</translation>
    </message>
    <message id="audit_log.error_loading_traffic_logs">
        <source>Error loading traffic logs</source>
        <translation>Errore durante il caricamento dei log del traffico</translation>
    </message>
    <message id="audit_log.no_traffic_logs_found">
        <source>No traffic logs found</source>
        <translation>Nessun log del traffico trovato</translation>
    </message>
    <message id="audit_log.no_traffic_data">
        <source>No traffic data</source>
        <translation>Nessun dato sul traffico</translation>
    </message>
    <message id="audit_log.route_id">
        <source>Route ID</source>
        <translation>ID percorso</translation>
    </message>
    <message id="audit_log.route_uuid">
        <source>Route UUID</source>
        <translation>UUID percorso</translation>
    </message>
    <message id="audit_log.route_route_details">
        <source>Route {route} Details</source>
        <translation>Dettagli del percorso {route}</translation>
    </message>
    <message id="audit_log.public_ip">
        <source>Public IP</source>
        <translation>IP pubblico</translation>
    </message>
    <message id="audit_log.time_range">
        <source>Time Range</source>
        <translation>Intervallo di tempo</translation>
    </message>
    <message id="audit_log.duration">
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message id="audit_log.total_traffic">
        <source>Total Traffic</source>
        <translation>Traffico totale</translation>
    </message>
    <message id="audit_log.services_visited">
        <source>Services Visited</source>
        <translation>Servizi visitati</translation>
    </message>
    <message id="audit_log.details_2">
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message id="audit_log.view_details">
        <source>View details</source>
        <translation>Visualizza dettagli</translation>
    </message>
    <message id="audit_log.start_time">
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message id="audit_log.end_time">
        <source>End time</source>
        <translation>Ora di fine</translation>
    </message>
    <message id="audit_log.no_services_visited">
        <source>No services visited</source>
        <translation>Nessun servizio visitato</translation>
    </message>
    <message id="audit_log.close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="audit_log.visits">
        <source>visits</source>
        <translation>visite</translation>
    </message>
    <message id="audit_log.the_audit_log_file_appears_to_be_corrupted_please_check">
        <source>The audit log file appears to be corrupted. Please check the file format.</source>
        <translation>Il file di log di audit sembra danneggiato. Controlla il formato del file.</translation>
    </message>
    <message id="audit_log.status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="audit_log.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="landing_page.signin">
        <source>Sign-in</source>
        <translation>Accesso</translation>
    </message>
    <message id="landing_page.your_email">
        <source>Your email</source>
        <translation>La tua e-mail</translation>
    </message>
    <message id="landing_page.password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="landing_page.login">
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message id="landing_page.use_single_signon">
        <source>Use single sign-on</source>
        <translation>Usa il single sign-on</translation>
    </message>
    <message id="landing_page.sign_up">
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message id="landing_page.forgot_your_password">
        <source>Forgot your password?</source>
        <translation>Hai dimenticato la password?</translation>
    </message>
    <message id="landing_page.remember_me">
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message id="landing_page.in_order_to_be_compliant_with_the_law_in_terms_of_legal">
        <source>In order to be compliant with the law in terms of legal obligations, some connection data may be kept.</source>
        <translation>Per rispettare la legge in materia di obblighi legali, alcuni dati di connessione potrebbero essere conservati.</translation>
    </message>
    <message id="landing_page.new_version_available">
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message id="landing_page.you_are_using_quelvane_ornet_version_currentversion_but">
        <source>You are using Quelvane Ornet version {currentVersion}, but the latest version is {latestVersion}. Please upgrade the application.</source>
        <translation>Stai usando Quelvane Ornet versione {currentVersion}, ma l'ultima versione è {latestVersion}. Aggiorna l'applicazione.</translation>
    </message>
    <message id="landing_page.go_to_download">
        <source>Go to download</source>
        <translation>Vai al download</translation>
    </message>
    <message id="landing_page.token.login_with_token">
        <source>Login with token</source>
        <translation>Accedi con token</translation>
    </message>
    <message id="landing_page.token.enter_token">
        <source>Enter token</source>
        <translation>Inserisci il token</translation>
    </message>
    <message id="landing_page.token.invalid_token_please_try_again">
        <source>Invalid token. Please try again</source>
        <translation>Token non valido. Riprova</translation>
    </message>
    <message id="landing_page.token.please_login_again">
        <source>Please login again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message id="landing_page.token.request_for_new_token">
        <source>Request for new token</source>
        <translation>Richiedi un nuovo token</translation>
    </message>
    <message id="landing_page.token.please_enter_a_valid_token">
        <source>Please enter a valid token.</source>
        <translation>Inserisci un token valido.</translation>
    </message>
    <message id="landing_page.token.generate_token">
        <source>Generate Token</source>
        <translation>Genera token</translation>
    </message>
    <message id="landing_page.mfa.please_enter_the_code_generated_by_your_authenticator_a">
        <source>Please enter the code generated by your Authenticator app</source>
        <translation>Inserisci il codice generato dalla tua app di autenticazione</translation>
    </message>
    <message id="landing_page.mfa.enter_6digit_code">
        <source>Enter 6-digit code</source>
        <translation>Inserisci il codice a 6 cifre</translation>
    </message>
    <message id="landing_page.mfa.invalid_code_please_try_again">
        <source>Invalid code. Please try again</source>
        <translation>Codice non valido. Riprova</translation>
    </message>
    <message id="landing_page.mfa.please_login_again">
        <source>Please login again</source>
        <translation>Accedi di nuovo</translation>
    </message>
    <message id="landing_page.sso.login_with_saml_sso">
        <source>Login with SAML SSO</source>
        <translation>Accedi con SAML SSO</translation>
    </message>
    <message id="landing_page.sso.enter_email">
        <source>Enter email</source>
        <translation>Inserisci l'e-mail</translation>
    </message>
    <message id="landing_page.sso.login_with_a_password">
        <source>Login with a password</source>
        <translation>Accedi con una password</translation>
    </message>
    <message id="landing_page.sso.your_email_is_not_configured_to_use_sso">
        <source>Your email is not configured to use SSO</source>
        <translation>La tua e-mail non è configurata per usare l'SSO</translation>
    </message>
    <message id="landing_page.sso.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Sessione scaduta, accedi di nuovo.</translation>
    </message>
    <message id="landing_page.sso.unknown_response_please_login_again">
        <source>Unknown response, please login again.</source>
        <translation>Risposta sconosciuta, accedi di nuovo.</translation>
    </message>
    <message id="invisible_access.this_feature_requires_monra_or_higher_plan">
        <source>This feature requires Monra or higher plan</source>
        <translation>Questa funzione richiede il piano Monra o superiore</translation>
    </message>
    <message id="invisible_access.this_feature_requires_vireth_or_higher_plan">
        <source>This feature requires Vireth or higher plan</source>
        <translation>Questa funzione richiede il piano Vireth o superiore</translation>
    </message>
    <message id="invisible_access.please_firstly_enable_auto_retry">
        <source>Please firstly enable auto retry</source>
        <translation>Prima attiva la riprova automatica</translation>
    </message>
    <message id="invisible_access.duplicated_node">
        <source>Duplicated node</source>
        <translation>Nodo duplicato</translation>
    </message>
    <message id="invisible_access.you_have_duplicated_node_with_ip_duplicatedip_please_se">
        <source>You have duplicated node with IP: {duplicatedIp}, please select another node.</source>
        <translation>Hai un nodo duplicato con IP: {duplicatedIp}, seleziona un altro nodo.</translation>
    </message>
    <message id="invisible_access.your_public_ip_is_publicvisibleip">
        <source>Your public IP is: {publicVisibleIp}</source>
        <translation>Il tuo IP pubblico è: {publicVisibleIp}</translation>
    </message>
    <message id="invisible_access.country">
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message id="invisible_access.selected_target_holonode">
        <source>Selected target Holonode:</source>
        <translation>Holonode di destinazione selezionato:</translation>
    </message>
    <message id="invisible_access.ip_publicvisibleip__country">
        <source>IP: {publicVisibleIp} - Country:</source>
        <translation>Indirizzo IP: {publicVisibleIp} - Paese:</translation>
    </message>
    <message id="invisible_access.select_target_country">
        <source>Select target country</source>
        <translation>Seleziona il paese di destinazione</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_preserve_connectivity">
        <source>Auto retry on connection lost (preserve connectivity)</source>
        <translation>Riprova automatica alla perdita della connessione (mantieni la connettività)</translation>
    </message>
    <message id="invisible_access.kill_switch_requires_auto_reconnect_to_be_enabled">
        <source>Kill switch requires auto reconnect to be enabled</source>
        <translation>Il kill switch richiede che la riconnessione automatica sia attiva</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_preserve_anonymity">
        <source>Kill switch mode (preserve anonymity)</source>
        <translation>Modalità kill switch (mantieni l'anonimato)</translation>
    </message>
    <message id="invisible_access.current_info">
        <source>(Current: {info})</source>
        <translation>(Attuale: {info})</translation>
    </message>
    <message id="invisible_access.current_info_country">
        <source>Current: {info} ({country})</source>
        <translation>Attuale: {info} ({country})</translation>
    </message>
    <message id="invisible_access.change_data_source">
        <source>Change data source</source>
        <translation>Cambia sorgente dati</translation>
    </message>
    <message id="invisible_access.select_data_source">
        <source>Select data source</source>
        <translation>Seleziona sorgente dati</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_npreserve_connectivity">
        <source>Auto retry on connection lost 
(preserve connectivity)</source>
        <translation>Riprova automatica alla perdita della connessione 
(mantieni la connettività)</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_npreserve_anonymity">
        <source>Kill switch mode 
(preserve anonymity)</source>
        <translation>Modalità kill switch 
(mantieni l'anonimato)</translation>
    </message>
    <message id="invisible_access.status_info.your_public_ip_address_is_publicip">
        <source>Your public IP address is {publicIp}</source>
        <translation>Il tuo indirizzo IP pubblico è {publicIp}</translation>
    </message>
    <message id="invisible_access.status_info.please_do_not_close_the_app">
        <source>Please do not close the app</source>
        <translation>Non chiudere l'app</translation>
    </message>
    <message id="invisible_access.status_info.connection_drop_detected_please_make_sure_you_have_inte">
        <source>Connection drop detected. Please make sure you have internet connection.</source>
        <translation>Rilevata un'interruzione della connessione. Assicurati di essere connesso a Internet.</translation>
    </message>
    <message id="invisible_access.advanced.customize_nodes">
        <source>Customize nodes</source>
        <translation>Personalizza i nodi</translation>
    </message>
    <message id="invisible_access.advanced.hide_node_customizations">
        <source>Hide node customizations</source>
        <translation>Nascondi la personalizzazione dei nodi</translation>
    </message>
    <message id="invisible_access.advanced.select_a_node">
        <source>Select a node</source>
        <translation>Seleziona un nodo</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_and_pu2_nodes_your_device_will_firstly_conne">
        <source>Select Pu1 and Pu2 nodes (Your device will firstly connect to these 2 nodes)</source>
        <translation>Seleziona i nodi Pu1 e Pu2 (il tuo dispositivo si connetterà prima a questi 2 nodi)</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_node">
        <source>Select Pu1 Node</source>
        <translation>Seleziona nodo Pu1</translation>
    </message>
    <message id="invisible_access.advanced.select_pu2_node">
        <source>Select Pu2 Node</source>
        <translation>Seleziona nodo Pu2</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node_this_node_transfers_data_among_pu2_ma">
        <source>Select Slave Node
(This node transfers data among Pu2, Master Node and Holonode)</source>
        <translation>Seleziona nodo Slave
(Questo nodo trasferisce i dati tra Pu2, il nodo Master e l'Holonode)</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node">
        <source>Select Slave Node</source>
        <translation>Seleziona nodo Slave</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node_your_data_exits_from_this_node">
        <source>Select Master node
(Your data exits from this node)</source>
        <translation>Seleziona nodo Master
(I tuoi dati escono da questo nodo)</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node">
        <source>Select Master Node</source>
        <translation>Seleziona nodo Master</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode_this_is_your_public_ip">
        <source>Select Holonode
(This is your public IP)</source>
        <translation>Seleziona Holonode
(Questo è il tuo IP pubblico)</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode">
        <source>Select Holonode</source>
        <translation>Seleziona Holonode</translation>
    </message>
    <message id="invisible_access.advanced.automatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="invisible_access.advanced.by_continent">
        <source>By continent</source>
        <translation>Per continente</translation>
    </message>
    <message id="invisible_access.advanced.by_country">
        <source>By country</source>
        <translation>Per paese</translation>
    </message>
    <message id="invisible_access.advanced.by_node_ip">
        <source>By node IP</source>
        <translation>Per IP del nodo</translation>
    </message>
    <message id="invisible_services.go_back_to_my_services">
        <source>Go back to my services</source>
        <translation>Torna ai miei servizi</translation>
    </message>
    <message id="invisible_services.access_custom_service">
        <source>Access custom service</source>
        <translation>Accedi a un servizio personalizzato</translation>
    </message>
    <message id="invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser">
        <source>You don't yet have any service. If you want to access services, please contact the Quelvane admin.</source>
        <translation>Non hai ancora alcun servizio. Se vuoi accedere ai servizi, contatta l'amministratore di Quelvane.</translation>
    </message>
    <message id="invisible_services.please_select_a_service">
        <source>Please select a service</source>
        <translation>Seleziona un servizio</translation>
    </message>
    <message id="invisible_services.please_select_one">
        <source>Please select one</source>
        <translation>Selezionane uno</translation>
    </message>
    <message id="invisible_services.select_a_service">
        <source>Select a service</source>
        <translation>Seleziona un servizio</translation>
    </message>
    <message id="invisible_services.public_ip_of_the_server">
        <source>Public IP of the server</source>
        <translation>IP pubblico del server</translation>
    </message>
    <message id="invisible_services.private_url_of_the_service">
        <source>Private URL of the service</source>
        <translation>URL privato del servizio</translation>
    </message>
    <message id="invisible_services.open_service_in_browser">
        <source>Open service in browser</source>
        <translation>Apri il servizio nel browser</translation>
    </message>
    <message id="invisible_services.the_selected_service_is_inactive">
        <source>The selected service is inactive</source>
        <translation>Il servizio selezionato non è attivo</translation>
    </message>
    <message id="invisible_services.open">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="invisible_services.service_info">
        <source>Service info</source>
        <translation>Informazioni sul servizio</translation>
    </message>
    <message id="invisible_services.name_name">
        <source>Name: {name}</source>
        <translation>Nome: {name}</translation>
    </message>
    <message id="invisible_services.organization_name">
        <source>Organization: {name}</source>
        <translation>Organizzazione: {name}</translation>
    </message>
    <message id="invisible_services.status_status">
        <source>Status: {status}</source>
        <translation>Stato: {status}</translation>
    </message>
    <message id="invisible_services.local_uri_uri">
        <source>Local URI: {uri}</source>
        <translation>URI locale: {uri}</translation>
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
        <translation>Nessuna app installata per gestire questo link</translation>
    </message>
    <message id="invisible_services.could_not_open_link">
        <source>Could not open link</source>
        <translation>Impossibile aprire il link</translation>
    </message>
    <message id="invisible_services.invalid_url_scheme">
        <source>Invalid URL scheme</source>
        <translation>Schema URL non valido</translation>
    </message>
    <message id="invisible_services.failed_to_open_link">
        <source>Failed to open link</source>
        <translation>Apertura del link non riuscita</translation>
    </message>
    <message id="invisible_services.copy_link">
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message id="invisible_services.platform_error">
        <source>Platform error</source>
        <translation>Errore della piattaforma</translation>
    </message>
    <message id="my_account.current_plan">
        <source>Current plan</source>
        <translation>Piano attuale</translation>
    </message>
    <message id="my_account.plan_expiration_date_expirationdate">
        <source>Plan expiration date: {expirationDate}</source>
        <translation>Data di scadenza del piano: {expirationDate}</translation>
    </message>
    <message id="my_account.quelvane_account">
        <source>Quelvane account</source>
        <translation>Account Quelvane</translation>
    </message>
    <message id="my_account.privacy_policy">
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="my_account.follow_us_on">
        <source>Follow us on</source>
        <translation>Seguici su</translation>
    </message>
    <message id="settings.application_settings">
        <source>Application settings</source>
        <translation>Impostazioni dell'applicazione</translation>
    </message>
    <message id="settings.launch_at_computers_startup">
        <source>Launch at computer's startup</source>
        <translation>Avvia all'accensione del computer</translation>
    </message>
    <message id="settings.enable_debug_log">
        <source>Enable debug log</source>
        <translation>Attiva log di debug</translation>
    </message>
    <message id="settings.enable_log_timestamp">
        <source>Enable log timestamp</source>
        <translation>Attiva data e ora nei log</translation>
    </message>
    <message id="settings.the_quelvane_service_will_need_to_be_restarted_do_you_w">
        <source>The Quelvane service will need to be restarted. Do you want to continue?</source>
        <translation>Il servizio Quelvane dovrà essere riavviato. Vuoi continuare?</translation>
    </message>
    <message id="settings.change_dns_server">
        <source>Change DNS server</source>
        <translation>Cambia server DNS</translation>
    </message>
    <message id="settings.optimize_by_disabling_ipv6_when_app_opens">
        <source>Optimize by disabling IPv6 when App opens</source>
        <translation>Ottimizza disattivando IPv6 all'apertura dell'app</translation>
    </message>
    <message id="settings.port.connection_port">
        <source>Connection port</source>
        <translation>Porta di connessione</translation>
    </message>
    <message id="settings.port.change_port">
        <source>Change port</source>
        <translation>Cambia porta</translation>
    </message>
    <message id="settings.port.select_connection_port">
        <source>Select connection port</source>
        <translation>Seleziona la porta di connessione</translation>
    </message>
    <message id="settings.port.automatic">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="authentication_settings.authentication_settings">
        <source>Authentication Settings</source>
        <translation>Impostazioni di autenticazione</translation>
    </message>
    <message id="authentication_settings.current_user_information">
        <source>Current User Information</source>
        <translation>Informazioni sull'utente attuale</translation>
    </message>
    <message id="authentication_settings.username">
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message id="authentication_settings.unknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="authentication_settings.change_password">
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="authentication_settings.copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="authentication_settings.role">
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message id="authentication_settings.admin">
        <source>Admin</source>
        <translation>Amministratore</translation>
    </message>
    <message id="authentication_settings.user">
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message id="authentication_settings.user_management">
        <source>User Management</source>
        <translation>Gestione utenti</translation>
    </message>
    <message id="authentication_settings.add_new_user">
        <source>Add New User</source>
        <translation>Aggiungi nuovo utente</translation>
    </message>
    <message id="authentication_settings.role_2">
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message id="authentication_settings.actions">
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message id="authentication_settings.copy_username">
        <source>Copy username</source>
        <translation>Copia nome utente</translation>
    </message>
    <message id="authentication_settings.delete_user">
        <source>Delete user</source>
        <translation>Elimina utente</translation>
    </message>
    <message id="authentication_settings.username_copied_to_clipboard">
        <source>{username} copied to clipboard</source>
        <translation>{username} copiato negli appunti</translation>
    </message>
    <message id="authentication_settings.confirm_delete">
        <source>Confirm Delete</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message id="authentication_settings.are_you_sure_you_want_to_delete_user_username">
        <source>Are you sure you want to delete user: {username}</source>
        <translation>Vuoi davvero eliminare l'utente: {username}</translation>
    </message>
    <message id="authentication_settings.cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="authentication_settings.user_username_deleted">
        <source>User {username} deleted</source>
        <translation>Utente {username} eliminato</translation>
    </message>
    <message id="authentication_settings.delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="authentication_settings.change_password_2">
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="authentication_settings.current_password">
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message id="authentication_settings.new_password">
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="authentication_settings.confirm_new_password">
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message id="authentication_settings.password_must_be_at_least_12_characters_long">
        <source>Password must be at least 12 characters long</source>
        <translation>La password deve contenere almeno 12 caratteri</translation>
    </message>
    <message id="authentication_settings.usernameemail">
        <source>Username/Email</source>
        <translation>Nome utente/e-mail</translation>
    </message>
    <message id="authentication_settings.password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="authentication_settings.confirm_password">
        <source>Confirm Password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="authentication_settings.admin_user">
        <source>Admin User</source>
        <translation>Utente amministratore</translation>
    </message>
    <message id="authentication_settings.grant_administrative_privileges">
        <source>Grant administrative privileges</source>
        <translation>Concedi privilegi di amministratore</translation>
    </message>
    <message id="authentication_settings.add_user">
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message id="authentication_settings.please_enter_a_username">
        <source>Please enter a username</source>
        <translation>Inserisci un nome utente</translation>
    </message>
    <message id="authentication_settings.please_enter_a_password">
        <source>Please enter a password</source>
        <translation>Inserisci una password</translation>
    </message>
    <message id="authentication_settings.passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message id="authentication_settings.user_username_added_successfully">
        <source>User {username} added successfully!</source>
        <translation>Utente {username} aggiunto correttamente!</translation>
    </message>
    <message id="authentication_settings.please_enter_your_current_password">
        <source>Please enter your current password</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message id="authentication_settings.please_enter_a_new_password">
        <source>Please enter a new password</source>
        <translation>Inserisci una nuova password</translation>
    </message>
    <message id="authentication_settings.new_passwords_do_not_match">
        <source>New passwords do not match</source>
        <translation>Le nuove password non corrispondono</translation>
    </message>
    <message id="authentication_settings.new_password_must_be_different_from_current_password">
        <source>New password must be different from current password</source>
        <translation>La nuova password deve essere diversa da quella attuale</translation>
    </message>
    <message id="authentication_settings.password_changed_successfully">
        <source>Password changed successfully</source>
        <translation>Password modificata correttamente</translation>
    </message>
    <message id="authentication_settings.username_already_exists">
        <source>Username already exists</source>
        <translation>Il nome utente esiste già</translation>
    </message>
    <message id="authentication_settings.current_password_is_incorrect">
        <source>Current password is incorrect</source>
        <translation>La password attuale non è corretta</translation>
    </message>
    <message id="authentication_settings.enter_your_local_credentials_to_access_this_page">
        <source>Enter your local credentials to access this page</source>
        <translation>Inserisci le tue credenziali locali per accedere a questa pagina</translation>
    </message>
    <message id="authentication_settings.end_web_session">
        <source>End web session</source>
        <translation>Termina sessione web</translation>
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
        <translation>Vuoi acquisire il traffico del router?</translation>
    </message>
    <message id="anonymisation_platform.selected_data_source">
        <source>Selected data source:</source>
        <translation>Sorgente dati selezionata:</translation>
    </message>
    <message id="anonymisation_platform.local_traffic_capture">
        <source>local traffic capture</source>
        <translation>acquisizione del traffico locale</translation>
    </message>
    <message id="anonymisation_platform.select_data_source">
        <source>Select data source</source>
        <translation>Seleziona sorgente dati</translation>
    </message>
    <message id="anonymisation_platform.enter_rule_name">
        <source>Enter rule name</source>
        <translation>Inserisci il nome della regola</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_address">
        <source>Enter destination address</source>
        <translation>Inserisci l'indirizzo di destinazione</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_port">
        <source>Enter destination port</source>
        <translation>Inserisci la porta di destinazione</translation>
    </message>
    <message id="anonymisation_platform.enter_source_address">
        <source>Enter source address</source>
        <translation>Inserisci l'indirizzo di origine</translation>
    </message>
    <message id="anonymisation_platform.enter_source_port">
        <source>Enter source port</source>
        <translation>Inserisci la porta di origine</translation>
    </message>
    <message id="anonymisation_platform.enter_protocol_name">
        <source>Enter protocol name</source>
        <translation>Inserisci il nome del protocollo</translation>
    </message>
    <message id="anonymisation_platform.route">
        <source>Route</source>
        <translation>Percorso</translation>
    </message>
    <message id="anonymisation_platform.create">
        <source>Create +</source>
        <translation>Crea +</translation>
    </message>
    <message id="anonymisation_platform.filters">
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message id="anonymisation_platform.you_dont_yet_have_any_rules_please_create_one_if_you_wa">
        <source>You don't yet have any rules. Please create one if you want to use multiroute</source>
        <translation>Non hai ancora alcuna regola. Creane una se vuoi usare più percorsi</translation>
    </message>
    <message id="anonymisation_platform.quelvane_route">
        <source>Quelvane route</source>
        <translation>Percorso Quelvane</translation>
    </message>
    <message id="anonymisation_platform.define_your_quelvane_route">
        <source>Define your Quelvane route</source>
        <translation>Definisci il tuo percorso Quelvane</translation>
    </message>
    <message id="anonymisation_platform.manage_route">
        <source>Manage Route</source>
        <translation>Gestisci percorso</translation>
    </message>
    <message id="anonymisation_platform.rule_name_is_required">
        <source>Rule name is required</source>
        <translation>Il nome della regola è obbligatorio</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_filter">
        <source>Enter Destination Filter</source>
        <translation>Inserisci il filtro di destinazione</translation>
    </message>
    <message id="anonymisation_platform.enter_source_filter">
        <source>Enter Source Filter</source>
        <translation>Inserisci il filtro di origine</translation>
    </message>
    <message id="anonymisation_platform.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="anonymisation_platform.route_id">
        <source>Route Id</source>
        <translation>ID percorso</translation>
    </message>
    <message id="anonymisation_platform.source">
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message id="anonymisation_platform.source_filters">
        <source>Source Filters</source>
        <translation>Filtri di origine</translation>
    </message>
    <message id="anonymisation_platform.destination">
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message id="anonymisation_platform.destination_filters">
        <source>Destination Filters</source>
        <translation>Filtri di destinazione</translation>
    </message>
    <message id="anonymisation_platform.connect_selected">
        <source>Connect Selected</source>
        <translation>Connetti selezionati</translation>
    </message>
    <message id="anonymisation_platform.disconnect_selected">
        <source>Disconnect Selected</source>
        <translation>Disconnetti selezionati</translation>
    </message>
    <message id="anonymisation_platform.total_number_of_active_routes_activeroutes">
        <source>Total number of active routes: {activeRoutes}</source>
        <translation>Numero totale di percorsi attivi: {activeRoutes}</translation>
    </message>
    <message id="anonymisation_platform.connect_all">
        <source>Connect all</source>
        <translation>Connetti tutti</translation>
    </message>
    <message id="anonymisation_platform.disconnect_all">
        <source>Disconnect all</source>
        <translation>Disconnetti tutti</translation>
    </message>
    <message id="anonymisation_platform.select_refreshn_period">
        <source>Select Refresh
 period</source>
        <translation>Seleziona intervallo
 di aggiornamento</translation>
    </message>
    <message id="anonymisation_platform.refresh_routes">
        <source>Refresh routes</source>
        <translation>Aggiorna percorsi</translation>
    </message>
    <message id="anonymisation_platform.delete_confirmation">
        <source>Delete confirmation</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message id="anonymisation_platform.are_you_sure_you_want_to_delete_this_route">
        <source>Are you sure you want to delete this route?</source>
        <translation>Vuoi davvero eliminare questo percorso?</translation>
    </message>
    <message id="anonymisation_platform.import">
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message id="anonymisation_platform.export">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="anonymisation_platform.saved_config_successfully_in_download">
        <source>Saved config successfully in download</source>
        <translation>Configurazione salvata correttamente in Download</translation>
    </message>
    <message id="anonymisation_platform.number_of_reconnect_tries">
        <source>Number of reconnect tries</source>
        <translation>Numero di tentativi di riconnessione</translation>
    </message>
    <message id="anonymisation_platform.tenant">
        <source>Tenant</source>
        <translation>Tenant</translation>
    </message>
    <message id="anonymisation_platform.failed_to_parse_fields_for_destination_filter_destinati">
        <source>Failed to parse fields for destination filter. Destination filter must include protocols, addresses, and ports.</source>
        <translation>Impossibile interpretare i campi del filtro di destinazione. Il filtro di destinazione deve includere protocolli, indirizzi e porte.</translation>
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
        <translation>Formato: protocolli;indirizzi;porte 
 Esempio: tcp;any;!80

Protocolli: è consentito un solo protocollo: tcp, udp, icmp oppure any/*
 Indirizzi: IP, intervalli (192.168.1.1-8.8.8.8), esclusioni (!8.8.8.8) oppure any/*
 Porte: numeri, intervalli (2000-2050), esclusioni (!80) oppure any/*

Suggerimenti:
 Usa ! per escludere valori
 Usa - per gli intervalli
 Separa più valori con virgole
 Inserisci una regola per riga</translation>
    </message>
    <message id="anonymisation_platform.filter_format">
        <source>Filter Format</source>
        <translation>Formato del filtro</translation>
    </message>
    <message id="anonymisation_platform.unable_to_validate_token_please_try_logging_in_again">
        <source>Unable to validate token. Please try logging in again.</source>
        <translation>Impossibile convalidare il token. Prova ad accedere di nuovo.</translation>
    </message>
    <message id="anonymisation_platform.your_quelvane_plan_has_changed_some_features_may_be_upd">
        <source>Your Quelvane plan has changed. Some features may be updated.</source>
        <translation>Il tuo piano Quelvane è cambiato. Alcune funzioni potrebbero essere aggiornate.</translation>
    </message>
    <message id="anonymisation_platform.your_session_has_expired_please_log_in_again">
        <source>Your session has expired. Please log in again.</source>
        <translation>La tua sessione è scaduta. Accedi di nuovo.</translation>
    </message>
    <message id="anonymisation_platform.stop_routes">
        <source>Stop Routes</source>
        <translation>Arresta percorsi</translation>
    </message>
    <message id="anonymisation_platform.retrying_in_seconds">
        <source>Retrying in {second}s</source>
        <translation>Nuovo tentativo tra {second}s</translation>
    </message>
    <message id="anonymisation_platform.retrying">
        <source>Retrying</source>
        <translation>Nuovo tentativo</translation>
    </message>
    <message id="anonymisation_platform.click_here_to_expand">
        <source>(Click here to expand)</source>
        <translation>(Fai clic qui per espandere)</translation>
    </message>
    <message id="anonymisation_platform.tunnel_route">
        <source>Tunnel Route</source>
        <translation>Percorso tunnel</translation>
    </message>
    <message id="anonymisation_platform.privacy_route">
        <source>Privacy Route</source>
        <translation>Percorso privacy</translation>
    </message>
    <message id="anonymisation_platform.quelvane_tunnel_route">
        <source>Quelvane tunnel route</source>
        <translation>Percorso tunnel Quelvane</translation>
    </message>
    <message id="anonymisation_platform.quelvane_privacy_route">
        <source>Quelvane privacy route</source>
        <translation>Percorso privacy Quelvane</translation>
    </message>
    <message id="anonymisation_platform.active_reference_id">
        <source>Active reference ID</source>
        <translation>ID di riferimento attivo</translation>
    </message>
    <message id="anonymisation_platform.status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="data_consumption.youve_used_monthlypercent_of_your_monthly_data_limit">
        <source>You've used {monthlyPercent}% of your monthly data limit</source>
        <translation>Hai usato il {monthlyPercent}% del tuo limite mensile di dati</translation>
    </message>
    <message id="data_consumption.youve_exceeded_your_monthly_data_limit_monthlypercent">
        <source>You've exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Hai superato il tuo limite mensile di dati: {monthlyPercent}%</translation>
    </message>
    <message id="data_consumption.youve_significantly_exceeded_your_monthly_data_limit_mo">
        <source>You've significantly exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Hai superato di molto il tuo limite mensile di dati: {monthlyPercent}%</translation>
    </message>
    <message id="ornet.link.the_service_is_not_running_the_client_keeps_trying">
        <source>The service is not running; the client keeps trying on its own.</source>
        <translation>Il servizio non è in esecuzione; il client continua a riprovare da solo.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user_uid">
        <source>The service pipes belong to another user (uid {uid}), so the client does not use them.</source>
        <translation>Le pipe del servizio appartengono a un altro utente (UID {uid}), quindi il client non le usa.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user">
        <source>The service pipes belong to another user, so the client does not use them.</source>
        <translation>Le pipe del servizio appartengono a un altro utente, quindi il client non le usa.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_cannot_be_opened_error">
        <source>The service pipes cannot be opened (error {error}).</source>
        <translation>Impossibile aprire le pipe del servizio (errore {error}).</translation>
    </message>
    <message id="ornet.link.the_service_did_not_answer_in_time">
        <source>The service did not answer in time.</source>
        <translation>Il servizio non ha risposto in tempo.</translation>
    </message>
    <message id="ornet.link.the_service_answered_something_the_client_cannot_read">
        <source>The service answered something the client cannot read.</source>
        <translation>Il servizio ha risposto qualcosa che il client non riesce a leggere.</translation>
    </message>
    <message id="ornet.link.the_client_tries_again_in_a_few_seconds">
        <source>The client tries again in a few seconds.</source>
        <translation>Il client riproverà tra qualche secondo.</translation>
    </message>
    <message id="ornet.app.invisible_access">
        <source>Invisible Access</source>
        <translation>Accesso invisibile</translation>
    </message>
    <message id="ornet.app.access">
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message id="ornet.app.services">
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message id="ornet.app.application_encountered_an_unknown_error">
        <source>Application encountered an unknown error.</source>
        <translation>L'applicazione ha riscontrato un errore sconosciuto.</translation>
    </message>
    <message id="ornet.app.show_password">
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message id="ornet.app.hide_password">
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message id="ornet.app.lost_connection_to_quelvaned_service">
        <source>Lost connection to quelvaned service</source>
        <translation>Connessione al servizio quelvaned persa</translation>
    </message>
    <message id="ornet.app.login_with_protocol_sso">
        <source>Login with {protocol} SSO</source>
        <translation>Accedi con SSO {protocol}</translation>
    </message>
    <message id="ornet.app.no_browser_could_be_started_open_this_address_in_yo">
        <source>No browser could be started. Open this address in your browser:</source>
        <translation>Non è stato possibile avviare alcun browser. Apri questo indirizzo nel tuo browser:</translation>
    </message>
    <message id="ornet.app.audit_logs">
        <source>Audit logs</source>
        <translation>Registri di controllo</translation>
    </message>
    <message id="ornet.app.service_log">
        <source>Service log</source>
        <translation>Registro del servizio</translation>
    </message>
    <message id="ornet.app.city">
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message id="ornet.boot.connecting_to_the_service">
        <source>Connecting to the service…</source>
        <translation>Connessione al servizio…</translation>
    </message>
    <message id="ornet.boot.reading_the_service_configuration">
        <source>Reading the service configuration…</source>
        <translation>Lettura della configurazione del servizio…</translation>
    </message>
    <message id="ornet.boot.checking_the_service_identity">
        <source>Checking the service identity…</source>
        <translation>Verifica dell'identità del servizio…</translation>
    </message>
    <message id="ornet.boot.checking_your_session">
        <source>Checking your session…</source>
        <translation>Verifica della sessione…</translation>
    </message>
    <message id="ornet.boot.checking_for_a_new_version">
        <source>Checking for a new version…</source>
        <translation>Ricerca di una nuova versione…</translation>
    </message>
    <message id="ornet.boot.loading_your_account">
        <source>Loading your account…</source>
        <translation>Caricamento dell'account…</translation>
    </message>
    <message id="ornet.link.lost_connection_to_quelvaned_service_the_client_reco">
        <source>Lost connection to quelvaned service.
The client reconnects on its own as soon as the service runs again; to start it: sudo systemctl start quelvaned</source>
        <translation>Connessione al servizio quelvaned persa.
Il client si riconnette da solo non appena il servizio è di nuovo attivo; per avviarlo: sudo systemctl start quelvaned</translation>
    </message>
    <message id="ornet.route.invisible_access_stopped_without_you_asking">
        <source>Invisible Access stopped without you asking: your traffic is no longer protected. Connect again to restore the protection.</source>
        <translation>Accesso invisibile si è interrotto senza che lo abbia richiesto: il suo traffico non è più protetto. Si riconnetta per ripristinare la protezione.</translation>
    </message>
    <message id="ornet.route.the_route_to_service_stopped_without_you_asking">
        <source>The route to {service} stopped without you asking.</source>
        <translation>Il percorso verso {service} si è interrotto senza che lo abbia richiesto.</translation>
    </message>
    <message id="ornet.route.a_route_stopped_without_you_asking">
        <source>A route stopped without you asking.</source>
        <translation>Un percorso si è interrotto senza che lo abbia richiesto.</translation>
    </message>
    <message id="ornet.route.lost_the_service_while_routes_ran">
        <source>Lost the connection to the quelvaned service while your routes were running: your traffic may no longer be protected. The client keeps trying to reconnect.</source>
        <translation>La connessione al servizio quelvaned si è interrotta mentre i suoi percorsi erano attivi: il suo traffico potrebbe non essere più protetto. Il client continua a tentare di riconnettersi.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_blocked_by_the_kill_switch">
        <source>Retrying — your traffic is blocked by the kill switch until the route is back.</source>
        <translation>Nuovo tentativo: il kill switch blocca il suo traffico finché il percorso non torna.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_not_protected">
        <source>Retrying — your traffic is not protected until the route is back.</source>
        <translation>Nuovo tentativo: il suo traffico non è protetto finché il percorso non torna.</translation>
    </message>
    <message id="ornet.route.click_to_stop_retrying_and_disconnect">
        <source>Click to stop retrying and disconnect.</source>
        <translation>Faccia clic per interrompere i tentativi e disconnettersi.</translation>
    </message>
    <message id="ornet.services.the_route_of_this_service_could_not_be_found">
        <source>The route of this service could not be found. Refresh the list and try again.</source>
        <translation>Il percorso di questo servizio non è stato trovato. Aggiorni l'elenco e riprovi.</translation>
    </message>
    <message id="ornet.web_auth.invalid_username_or_password">
        <source>Invalid username or password</source>
        <translation>Nome utente o password non validi</translation>
    </message>
    <message id="ornet.web_auth.connection_error_please_try_again">
        <source>Connection error. Please try again.</source>
        <translation>Errore di connessione. Riprova.</translation>
    </message>
    <message id="ornet.web_auth.you">
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message id="ornet.log_action.created">
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message id="ornet.log_action.deleted">
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message id="ornet.log_action.edited">
        <source>Edited</source>
        <translation>Modificato</translation>
    </message>
    <message id="ornet.log_action.started">
        <source>Started</source>
        <translation>Avviato</translation>
    </message>
    <message id="ornet.log_action.connected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="ornet.log_action.stopped">
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message id="ornet.log_action.failed">
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message id="ornet.log_action.reconnecting">
        <source>Reconnecting</source>
        <translation>Riconnessione</translation>
    </message>
    <message id="ornet.log_action.refreshing">
        <source>Refreshing</source>
        <translation>Aggiornamento</translation>
    </message>
    <message id="ornet.log_status.success">
        <source>SUCCESS</source>
        <translation>RIUSCITO</translation>
    </message>
    <message id="ornet.log_status.failed">
        <source>FAILED</source>
        <translation>NON RIUSCITO</translation>
    </message>
    <message id="ornet.log_status.partial">
        <source>PARTIAL</source>
        <translation>PARZIALE</translation>
    </message>
    <message id="ornet.audit_log.n_changes" numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modifica</numerusform>
            <numerusform>%n modifiche</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_services" numerus="yes">
        <source>%n services</source>
        <translation>
            <numerusform>%n servizio</numerusform>
            <numerusform>%n servizi</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_more" numerus="yes">
        <source>+ %n more</source>
        <translation>
            <numerusform>+ %n altro</numerusform>
            <numerusform>+ %n altri</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_visits" numerus="yes">
        <source>%n visits</source>
        <translation>
            <numerusform>%n visita</numerusform>
            <numerusform>%n visite</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_items" numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.route_id">
        <source>Route #{id}</source>
        <translation>Percorso n. {id}</translation>
    </message>
    <message id="ornet.audit_log.true">
        <source>true</source>
        <translation>sì</translation>
    </message>
    <message id="ornet.audit_log.false">
        <source>false</source>
        <translation>no</translation>
    </message>
    <message id="ornet.hop.ip_ip">
        <source>IP: {ip}</source>
        <translation>Indirizzo IP: {ip}</translation>
    </message>
    <message id="ornet.hop.country_country">
        <source>Country: {country}</source>
        <translation>Paese: {country}</translation>
    </message>
    <message id="ornet.hop.continent_continent">
        <source>Continent: {continent}</source>
        <translation>Continente: {continent}</translation>
    </message>
    <message id="ornet.route.off">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="ornet.route.no_name">
        <source>No name</source>
        <translation>Senza nome</translation>
    </message>
    <message id="ornet.titles.become_invisible">
        <source>Become invisible</source>
        <translation>Diventa invisibile</translation>
    </message>
    <message id="ornet.titles.invisible_services">
        <source>Invisible Services</source>
        <translation>Servizi invisibili</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_access">
        <source>Anonymisation Platform Access</source>
        <translation>Accesso alla piattaforma di anonimizzazione</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_services">
        <source>Anonymisation Platform Services</source>
        <translation>Servizi della piattaforma di anonimizzazione</translation>
    </message>
    <message id="ornet.route.not_available">
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message id="ornet.app.unknown_version">
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
    <message id="ornet.files.saved_config_in_folder">
        <source>Saved config successfully in {folder}</source>
        <translation>Configurazione salvata correttamente in {folder}</translation>
    </message>
    <message id="ornet.select.no_matches">
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message id="ornet.select.search_countries">
        <source>Search by country or code</source>
        <translation>Cerca per paese o codice</translation>
    </message>
    <message id="ornet.select.search_continents">
        <source>Search continents</source>
        <translation>Cerca continenti</translation>
    </message>
    <message id="ornet.select.search_nodes">
        <source>Search by address, country, code or city</source>
        <translation>Cerca per indirizzo, paese, codice o città</translation>
    </message>
    <message id="ornet.tray.open_window">
        <source>Open window</source>
        <translation>Apri finestra</translation>
    </message>
    <message id="ornet.tray.quit">
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="ornet.tray.keep_running_in_the_tray_when_the_window_is_closed">
        <source>Keep running in the tray when the window is closed</source>
        <translation>Resta nell'area di notifica quando la finestra viene chiusa</translation>
    </message>
    <message id="ornet.tray.keeps_running_in_the_tray">
        <source>Quelvane Ornet keeps running here and your routes stay as they are. Choose Quit in the icon's menu to close it.</source>
        <translation>Quelvane Ornet continua a funzionare qui e i tuoi percorsi restano invariati. Scegli Esci nel menu dell'icona per chiuderlo.</translation>
    </message>
    <message id="ornet.desktop_entry.generic_name">
        <source>Anonymisation network client</source>
        <translation>Client della rete di anonimizzazione</translation>
    </message>
    <message id="ornet.desktop_entry.comment">
        <source>Protect your traffic with routes through the Quelvane network</source>
        <translation>Proteggi il tuo traffico con percorsi attraverso la rete Quelvane</translation>
    </message>
    <message id="ornet.desktop_entry.keywords">
        <source>anonymity;privacy;route;network;kill switch;</source>
        <translation>anonimato;privacy;percorso;rete;kill switch;</translation>
    </message>
</context>
</TS>
