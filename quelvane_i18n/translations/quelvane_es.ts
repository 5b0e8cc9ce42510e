<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="common.yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="common.no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="common.confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="common.discard">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="common.error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="common.loading">
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="common.stop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="common.start">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="common.submit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="common.add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="common.copy_to_clipboard">
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message id="common.copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message id="common.actions">
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message id="common.enable">
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message id="common.disable">
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message id="common.version_version">
        <source>Version {version}</source>
        <translation>Versión {version}</translation>
    </message>
    <message id="common.change_language">
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="common.loading_2">
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message id="common.please_wait">
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message id="common.connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="common.disconnect">
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message id="common.hide_map">
        <source>Hide map</source>
        <translation>Ocultar mapa</translation>
    </message>
    <message id="common.show_map">
        <source>Show map</source>
        <translation>Mostrar mapa</translation>
    </message>
    <message id="common.edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="common.start_on_apps_boot">
        <source>Start on App's boot</source>
        <translation>Iniciar al arrancar la aplicación</translation>
    </message>
    <message id="common.warning">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="common.address">
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message id="common.protocol">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="common.port">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="common.skip_for_now">
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="app.my_account">
        <source>My account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message id="app.settings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="app.report_a_bug">
        <source>Report a bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message id="app.sign_out">
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="app.are_you_sure_you_want_to_logout">
        <source>Are you sure you want to logout?</source>
        <translation>¿Seguro que quiere cerrar la sesión?</translation>
    </message>
    <message id="app.plan_plan">
        <source>Plan: {plan}</source>
        <translation>Plan: {plan}</translation>
    </message>
    <message id="app.welcome">
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message id="app.logs">
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message id="app.application_logs">
        <source>Application Logs</source>
        <translation>Registros de la aplicación</translation>
    </message>
    <message id="app.plans">
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message id="app.refresh_nodesservices">
        <source>Refresh nodes/services</source>
        <translation>Actualizar nodos/servicios</translation>
    </message>
    <message id="report_a_bug.step_1_copy_the_log">
        <source>Step 1: Copy the log</source>
        <translation>Paso 1: Copie el registro</translation>
    </message>
    <message id="report_a_bug.step_2_send_email_and_paste_the_log_content_to_email">
        <source>Step 2: Send email and paste the log content to email</source>
        <translation>Paso 2: Envíe un correo y pegue en él el contenido del registro</translation>
    </message>
    <message id="report_a_bug.quelvane_team_will_reponse_to_your_email_as_soon_as_pos">
        <source>Quelvane team will reponse to your email as soon as possible</source>
        <translation>El equipo de Quelvane responderá a su correo lo antes posible</translation>
    </message>
    <message id="report_a_bug.no_email_app_found">
        <source>No Email App Found</source>
        <translation>No se encontró ninguna aplicación de correo</translation>
    </message>
    <message id="report_a_bug.we_couldnt_find_any_email_app_on_your_device_please_ins">
        <source>We couldnt find any email app on your device. Please install an email client to send the report.</source>
        <translation>No encontramos ninguna aplicación de correo en su dispositivo. Instale un cliente de correo para enviar el informe.</translation>
    </message>
    <message id="report_a_bug.send_email">
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message id="report_a_bug.by_clicking_send_email_we_will_automatically_redirect_y">
        <source>By clicking 'Send Email', we will automatically redirect you to your email app with the log files attached.
Please provide a detailed description of the bug, and then send the email to our support team.</source>
        <translation>Al hacer clic en 'Enviar correo', le redirigiremos automáticamente a su aplicación de correo con los archivos de registro adjuntos.
Describa el error con detalle y, a continuación, envíe el correo a nuestro equipo de soporte.</translation>
    </message>
    <message id="report_a_bug.report_a_bug">
        <source>Report a bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message id="report_a_bug.we_have_already_attached_log_files_for_you_to_help_us_r">
        <source>We have already attached log files for you. To help us resolve the issue, Kindly provide the details to reproduce the issue:

1. Open Quelvane Ornet and login</source>
        <translation>Ya hemos adjuntado los archivos de registro. Para ayudarnos a resolver el problema, indique los pasos para reproducirlo:

1. Abrir Quelvane Ornet e iniciar sesión</translation>
    </message>
    <message id="report_a_bug.environment">
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message id="report_a_bug.log_file_report">
        <source>Log File Report</source>
        <translation>Informe de archivos de registro</translation>
    </message>
    <message id="report_a_bug.no_log_files_found">
        <source>No log files found</source>
        <translation>No se encontraron archivos de registro</translation>
    </message>
    <message id="report_a_bug.copied">
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message id="report_a_bug.reload">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message id="report_a_bug.sending">
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message id="error.error_detected">
        <source>Error detected</source>
        <translation>Error detectado</translation>
    </message>
    <message id="error.error_message">
        <source>Error: {message}</source>
        <translation>Error: {message}</translation>
    </message>
    <message id="error.please_firstly_disconnect">
        <source>Please firstly disconnect</source>
        <translation>Primero desconéctese</translation>
    </message>
    <message id="error.unknown_error_please_try_again">
        <source>Unknown error, please try again.</source>
        <translation>Error desconocido, inténtelo de nuevo.</translation>
    </message>
    <message id="error.network_error_please_check_your_internet_connection">
        <source>Network error, please check your internet connection.</source>
        <translation>Error de red, compruebe su conexión a Internet.</translation>
    </message>
    <message id="error.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>La sesión ha caducado, vuelva a iniciar sesión.</translation>
    </message>
    <message id="error.account_have_not_yet_verified_please_check_your_inbox">
        <source>Account have not yet verified, please check your inbox.</source>
        <translation>La cuenta aún no se ha verificado, revise su bandeja de entrada.</translation>
    </message>
    <message id="error.incorrect_email_or_password">
        <source>Incorrect email or password.</source>
        <translation>Correo electrónico o contraseña incorrectos.</translation>
    </message>
    <message id="error.there_are_not_enough_nodes_to_make_a_route">
        <source>There are not enough nodes to make a route.</source>
        <translation>No hay suficientes nodos para crear una ruta.</translation>
    </message>
    <message id="error.invalid_json_format">
        <source>Invalid JSON format.</source>
        <translation>Formato JSON no válido.</translation>
    </message>
    <message id="error.error_you_have_duplicated_nodes">
        <source>Error: You have duplicated nodes</source>
        <translation>Error: tiene nodos duplicados</translation>
    </message>
    <message id="error.error_private_url_must_starts_with_http_or_https">
        <source>Error: Private URL must starts with http or https</source>
        <translation>Error: la URL privada debe empezar por http o https</translation>
    </message>
    <message id="error.error_private_url_is_invalid">
        <source>Error: Private URL is invalid</source>
        <translation>Error: la URL privada no es válida</translation>
    </message>
    <message id="error.error_public_ip_is_invalid_requires_an_ipv4">
        <source>Error: Public IP is invalid (requires an IPv4)</source>
        <translation>Error: la IP pública no es válida (se requiere una IPv4)</translation>
    </message>
    <message id="error.error_local_url_must_use_an_ipv4_address">
        <source>Error: Local URL must use an IPv4 address</source>
        <translation>Error: la URL local debe usar una dirección IPv4</translation>
    </message>
    <message id="error.unknown_error_while_connecting_to_the_service">
        <source>Unknown error while connecting to the service</source>
        <translation>Error desconocido al conectar con el servicio</translation>
    </message>
    <message id="error.lost_connection_to_quelvaned_service_maybe_it_crashed_p">
        <source>Lost connection to quelvaned service (maybe it crashed).
Please relaunch the app.</source>
        <translation>Se perdió la conexión con el servicio quelvaned (puede que se haya bloqueado).
Vuelva a iniciar la aplicación.</translation>
    </message>
    <message id="error.cannot_connect_to_quelvaned_service">
        <source>Cannot connect to quelvaned service</source>
        <translation>No se puede conectar con el servicio quelvaned</translation>
    </message>
    <message id="error.token_expired_please_reopen_the_app">
        <source>Token expired, please re-open the app</source>
        <translation>El token ha caducado, vuelva a abrir la aplicación</translation>
    </message>
    <message id="error.please_contact_quelvane_if_the_error_still_persists">
        <source>Please contact Quelvane if the error still persists.</source>
        <translation>Póngase en contacto con Quelvane si el error persiste.</translation>
    </message>
    <message id="error.oops_something_went_wrong_please_check_your_internet_co">
        <source>OOPS! Something went wrong. 
Please check your internet connection and retry.</source>
        <translation>¡VAYA! Algo salió mal. 
Compruebe su conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message id="error.please_open_windows_service_and_verify_if_quelvane_serv">
        <source>Please open Windows Service and verify if Quelvane service is running</source>
        <translation>Abra Servicios de Windows y compruebe si el servicio de Quelvane está en ejecución</translation>
    </message>
    <message id="error.please_run_this_command_in_a_terminal_sudo_systemctl_re">
        <source>Please run this command in a terminal:
sudo systemctl restart quelvaned

Then, re-open this application</source>
        <translation>Ejecute este comando en una terminal:
sudo systemctl restart quelvaned

Después, vuelva a abrir esta aplicación</translation>
    </message>
    <message id="error.error_please_try_again_later">
        <source>{error}. Please try again later!</source>
        <translation>{error}. ¡Inténtelo de nuevo más tarde!</translation>
    </message>
    <message id="warning.you_entered_a_private_dns_ip_nthis_may_cause_dns_leaks">
        <source>You entered a private DNS IP. 
This may cause DNS leaks when the VPN is active.</source>
        <translation>Ha introducido una IP de DNS privada. 
Esto puede provocar fugas de DNS cuando la VPN está activa.</translation>
    </message>
    <message id="warning.i_understand">
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
    <message id="warning.please_upgrade_to_plan_to_access_this_feature">
        <source>Please upgrade to {plan} to access this feature!</source>
        <translation>¡Actualice a {plan} para acceder a esta función!</translation>
    </message>
    <message id="warning.private_dns_detected__service_will_be_opened_using_its">
        <source>Private DNS detected — Service will be opened using its IPs</source>
        <translation>DNS privado detectado — El servicio se abrirá usando sus IP</translation>
    </message>
    <message id="warning.private_dns_is_enabled_on_your_device_this_setting_has">
        <source>Private DNS is enabled on your device, this setting has effect only on your first DNS query to this private DNS server.</source>
        <translation>El DNS privado está activado en su dispositivo; este ajuste solo afecta a su primera consulta DNS a este servidor DNS privado.</translation>
    </message>
    <message id="warning.invalid_dns_address">
        <source>Invalid DNS address.</source>
        <translation>Dirección DNS no válida.</translation>
    </message>
    <message id="status.status_status">
        <source>Status: {status}</source>
        <translation>Estado: {status}</translation>
    </message>
    <message id="status.disconnected">
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message id="status.connecting">
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message id="status.connected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="status.disconnecting">
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message id="status.reconnecting">
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message id="status.waiting">
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message id="status.notification.connecting_to_quelvane_network">
        <source>Connecting to Quelvane network...</source>
        <translation>Conectando a la red Quelvane...</translation>
    </message>
    <message id="status.notification.connection_lost_reconnecting">
        <source>Connection lost. Reconnecting...</source>
        <translation>Conexión perdida. Reconectando...</translation>
    </message>
    <message id="status.notification.disconnecting_from_quelvane_network">
        <source>Disconnecting from Quelvane network...</source>
        <translation>Desconectando de la red Quelvane...</translation>
    </message>
    <message id="audit_log.audit_logs">
        <source>Audit Logs</source>
        <translation>Registros de auditoría</translation>
    </message>
    <message id="audit_log.actions_logs">
        <source>Actions Logs</source>
        <translation>Registros de acciones</translation>
    </message>
    <message id="audit_log.traffic_logs">
        <source>Traffic Logs</source>
        <translation>Registros de tráfico</translation>
    </message>
    <message id="audit_log.change_log_path">
        <source>Change Log Path</source>
        <translation>Cambiar ruta de registros</translation>
    </message>
    <message id="audit_log.log_directory_path">
        <source>Log Directory Path</source>
        <translation>Ruta del directorio de registros</translation>
    </message>
    <message id="audit_log.current">
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message id="audit_log.not_configured">
        <source>Not configured</source>
        <translation>No configurado</translation>
    </message>
    <message id="audit_log.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="audit_log.log_path_updated_to">
        <source>Log path updated to</source>
        <translation>Ruta de registros cambiada a</translation>
    </message>
    <message id="audit_log.failed_to_update">
        <source>Failed to update</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message id="audit_log.no_directory">
        <source>No directory</source>
        <translation>Ningún directorio</translation>
    </message>
    <message id="audit_log.sorted_by">
        <source>Sorted by</source>
        <translation>Ordenado por</translation>
    </message>
    <message id="audit_log.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="audit_log.errors">
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message id="audit_log.warnings">
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message id="audit_log.refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="audit_log.timestamp">
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message id="audit_log.action">
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message id="audit_log.route">
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message id="audit_log.mode">
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message id="audit_log.user">
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message id="audit_log.error_loading_logs">
        <source>Error loading logs</source>
        <translation>Error al cargar los registros</translation>
    </message>
    <message id="audit_log.retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="audit_log.no_logs_found">
        <source>No logs found</source>
        <translation>No se encontraron registros</translation>
    </message>
    <message id="audit_log.route__service_name">
        <source>Route / Service Name</source>
        <translation>Ruta / Nombre del servicio</translation>
    </message>
    <message id="audit_log.data_source">
        <source>Data Source</source>
        <translation>Fuente de datos</translation>
    </message>
    <message id="audit_log.filter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="audit_log.changes">
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message id="audit_log.details">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="audit_log.view_full_details">
        <source>View full details</source>
        <translation>Ver todos los detalles</translation>
    </message>
    <message id="audit_log.log_details">
        <source>Log details</source>
        <translation>Detalles del registro</translation>
    </message>
    <message id="audit_log.general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="audit_log.route_params">
        <source>Route Params</source>
        <translation>Parámetros de la ruta</translation>
    </message>
    <message id="audit_log.name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="audit_log.source_filter">
        <source>Source Filter</source>
        <translation>Filtro de origen</translation>
    </message>
    <message id="audit_log.destination_filter">
        <source>Destination Filter</source>
        <translation>Filtro de destino</translation>
    </message>
    <message id="audit_log.refresh_period">
        <source>Refresh Period</source>
        <translation>Periodo de actualización</translation>
    </message>
    <message id="audit_log.start_on_boot">
        <source>Start on Boot</source>
        <translation>Iniciar al arrancar</translation>
    </message>
    <message id="audit_log.route_constraint">
        <source>Route Constraint</source>
        <translation>Restricción de ruta</translation>
    </message>
    <message id="audit_log.connected_route_details">
        <source>Connected Route Details</source>
        <translation>Detalles de la ruta conectada</translation>
    </message>
    <message id="audit_log.old_paramaters">
        <source>Old Paramaters</source>
        <translation>Parámetros anteriores</translation>
    </message>
    <message id="audit_log.new_paramaters">
        <source>New Paramaters</source>
        <translation>Parámetros nuevos</translation>
    </message>
    <message id="audit_log.no_constraints_configured">
        <source>No constraints configured</source>
        <translation>No hay restricciones configuradas</translation>
    </message>
    <message id="audit_log.last_1_hour">
        <source>Last 1 Hour</source>
        <translation>Última hora</translation>
    </message>
    <message id="audit_log.last_hour_hours">
        <source>Last {hour} Hours</source>
        <translation>Últimas {hour} horas</translation>
    </message>
    <message id="audit_log.last_day_days">
        <source>Last {day} Days</source>
        <translation>Últimos {day} días</translation>
    </message>
    <message id="audit_log.custom_range">
        <source>Custom Range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message id="audit_log.total_routes">
        <source>Total Routes</source>
        <translation>Rutas totales</translation>
    </message>
    <message id="audit_log.download">
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message id="audit_log.upload">
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message id="audit_log.loading_traffic_logs">
        <source>Loading traffic logs...</source>
        <translation>Cargando registros de tráfico...</translation>
    </message>
    <message id="audit_log.error_loading_traffic_logs">
        <source>Error loading traffic logs</source>
        <translation>Error al cargar los registros de tráfico</translation>
    </message>
    <message id="audit_log.no_traffic_logs_found">
        <source>No traffic logs found</source>
        <translation>No se encontraron registros de tráfico</translation>
    </message>
    <message id="audit_log.no_traffic_data">
        <source>No traffic data</source>
        <translation>No hay datos de tráfico</translation>
    </message>
    <message id="audit_log.route_id">
        <source>Route ID</source>
        <translation>ID de ruta</translation>
    </message>
    <message id="audit_log.route_uuid">
        <source>Route UUID</source>
        <translation>UUID de ruta</translation>
    </message>
    <message id="audit_log.route_route_details">
        <source>Route {route} Details</source>
        <translation>Detalles de la ruta {route}</translation>
    </message>
    <message id="audit_log.public_ip">
        <source>Public IP</source>
        <translation>IP pública</translation>
    </message>
    <message id="audit_log.time_range">
        <source>Time Range</source>
        <translation>Intervalo de tiempo</translation>
    </message>
    <message id="audit_log.duration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="audit_log.total_traffic">
        <source>Total Traffic</source>
        <translation>Tráfico total</translation>
    </message>
    <message id="audit_log.services_visited">
        <source>Services Visited</source>
        <translation>Servicios visitados</translation>
    </message>
    <message id="audit_log.details_2">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="audit_log.view_details">
        <source>View details</source>
        <translation>Ver detalles</translation>
    </message>
    <message id="audit_log.start_time">
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message id="audit_log.end_time">
        <source>End time</source>
        <translation>Hora de finalización</translation>
    </message>
    <message id="audit_log.no_services_visited">
        <source>No services visited</source>
        <translation>No se visitó ningún servicio</translation>
    </message>
    <message id="audit_log.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="audit_log.visits">
        <source>visits</source>
        <translation>visitas</translation>
    </message>
    <message id="audit_log.the_audit_log_file_appears_to_be_corrupted_please_check">
        <source>The audit log file appears to be corrupted. Please check the file format.</source>
        <translation>El archivo de registro de auditoría parece estar dañado. Compruebe el formato del archivo.</translation>
    </message>
    <message id="audit_log.status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="audit_log.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="landing_page.signin">
        <source>Sign-in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message id="landing_page.your_email">
        <source>Your email</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message id="landing_page.password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="landing_page.login">
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="landing_page.use_single_signon">
        <source>Use single sign-on</source>
        <translation>Usar inicio de sesión único</translation>
    </message>
    <message id="landing_page.sign_up">
        <source>Sign up</source>
        <translation>Registrarse</translation>
    </message>
    <message id="landing_page.forgot_your_password">
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message id="landing_page.remember_me">
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message id="landing_page.in_order_to_be_compliant_with_the_law_in_terms_of_legal">
        <source>In order to be compliant with the law in terms of legal obligations, some connection data may be kept.</source>
        <translation>Para cumplir con la ley en materia de obligaciones legales, es posible que se conserven algunos datos de conexión.</translation>
    </message>
    <message id="landing_page.new_version_available">
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message id="landing_page.you_are_using_quelvane_ornet_version_currentversion_but">
        <source>You are using Quelvane Ornet version {currentVersion}, but the latest version is {latestVersion}. Please upgrade the application.</source>
        <translation>Está usando Quelvane Ornet versión {currentVersion}, pero la última versión es {latestVersion}. Actualice la aplicación.</translation>
    </message>
    <message id="landing_page.go_to_download">
        <source>Go to download</source>
        <translation>Ir a la descarga</translation>
    </message>
    <message id="landing_page.token.login_with_token">
        <source>Login with token</source>
        <translation>Iniciar sesión con token</translation>
    </message>
    <message id="landing_page.token.enter_token">
        <source>Enter token</source>
        <translation>Introduzca el token</translation>
    </message>
    <message id="landing_page.token.invalid_token_please_try_again">
        <source>Invalid token. Please try again</source>
        <translation>Token no válido. Inténtelo de nuevo</translation>
    </message>
    <message id="landing_page.token.please_login_again">
        <source>Please login again</source>
        <translation>Vuelva a iniciar sesión</translation>
    </message>
    <message id="landing_page.token.request_for_new_token">
        <source>Request for new token</source>
        <translation>Solicitar un token nuevo</translation>
    </message>
    <message id="landing_page.token.please_enter_a_valid_token">
        <source>Please enter a valid token.</source>
        <translation>Introduzca un token válido.</translation>
    </message>
    <message id="landing_page.token.generate_token">
        <source>Generate Token</source>
        <translation>Generar token</translation>
    </message>
    <message id="landing_page.mfa.please_enter_the_code_generated_by_your_authenticator_a">
        <source>Please enter the code generated by your Authenticator app</source>
        <translation>Introduzca el código generado por su aplicación de autenticación</translation>
    </message>
    <message id="landing_page.mfa.enter_6digit_code">
        <source>Enter 6-digit code</source>
        <translation>Introduzca el código de 6 dígitos</translation>
    </message>
    <message id="landing_page.mfa.invalid_code_please_try_again">
        <source>Invalid code. Please try again</source>
        <translation>Código no válido. Inténtelo de nuevo</translation>
    </message>
    <message id="landing_page.mfa.please_login_again">
        <source>Please login again</source>
        <translation>Vuelva a iniciar sesión</translation>
    </message>
    <message id="landing_page.sso.login_with_saml_sso">
        <source>Login with SAML SSO</source>
        <translation>Iniciar sesión con SAML SSO</translation>
    </message>
    <message id="landing_page.sso.enter_email">
        <source>Enter email</source>
        <translation>Introduzca el correo electrónico</translation>
    </message>
    <message id="landing_page.sso.login_with_a_password">
        <source>Login with a password</source>
        <translation>Iniciar sesión con contraseña</translation>
    </message>
    <message id="landing_page.sso.your_email_is_not_configured_to_use_sso">
        <source>Your email is not configured to use SSO</source>
        <translation>Su correo electrónico no está configurado para usar SSO</translation>
    </message>
    <message id="landing_page.sso.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>La sesión ha caducado, vuelva a iniciar sesión.</translation>
    </message>
    <message id="landing_page.sso.unknown_response_please_login_again">
        <source>Unknown response, please login again.</source>
        <translation>Respuesta desconocida, vuelva a iniciar sesión.</translation>
    </message>
    <message id="invisible_access.this_feature_requires_monra_or_higher_plan">
        <source>This feature requires Monra or higher plan</source>
        <translation>Esta función requiere el plan Monra o superior</translation>
    </message>
    <message id="invisible_access.this_feature_requires_vireth_or_higher_plan">
        <source>This feature requires Vireth or higher plan</source>
        <translation>Esta función requiere el plan Vireth o superior</translation>
    </message>
    <message id="invisible_access.please_firstly_enable_auto_retry">
        <source>Please firstly enable auto retry</source>
        <translation>Primero active el reintento automático</translation>
    </message>
    <message id="invisible_access.duplicated_node">
        <source>Duplicated node</source>
        <translation>Nodo duplicado</translation>
    </message>
    <message id="invisible_access.you_have_duplicated_node_with_ip_duplicatedip_please_se">
        <source>You have duplicated node with IP: {duplicatedIp}, please select another node.</source>
        <translation>Tiene un nodo duplicado con la IP: {duplicatedIp}; seleccione otro nodo.</translation>
    </message>
    <message id="invisible_access.your_public_ip_is_publicvisibleip">
        <source>Your public IP is: {publicVisibleIp}</source>
        <translation>Su IP pública es: {publicVisibleIp}</translation>
    </message>
    <message id="invisible_access.country">
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message id="invisible_access.selected_target_holonode">
        <source>Selected target Holonode:</source>
        <translation>Holonode de destino seleccionado:</translation>
    </message>
    <message id="invisible_access.ip_publicvisibleip__country">
        <source>IP: {publicVisibleIp} - Country:</source>
        <translation>Dirección IP: {publicVisibleIp} - País:</translation>
    </message>
    <message id="invisible_access.select_target_country">
        <source>Select target country</source>
        <translation>Seleccionar país de destino</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_preserve_connectivity">
        <source>Auto retry on connection lost (preserve connectivity)</source>
        <translation>Reintento automático al perder la conexión (conservar la conectividad)</translation>
    </message>
    <message id="invisible_access.kill_switch_requires_auto_reconnect_to_be_enabled">
        <source>Kill switch requires auto reconnect to be enabled</source>
        <translation>El kill switch requiere que la reconexión automática esté activada</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_preserve_anonymity">
        <source>Kill switch mode (preserve anonymity)</source>
        <translation>Modo kill switch (conservar el anonimato)</translation>
    </message>
    <message id="invisible_access.current_info">
        <source>(Current: {info})</source>
        <translation>(Actual: {info})</translation>
    </message>
    <message id="invisible_access.current_info_country">
        <source>Current: {info} ({country})</source>
        <translation>Actual: {info} ({country})</translation>
    </message>
    <message id="invisible_access.change_data_source">
        <source>Change data source</source>
        <translation>Cambiar fuente de datos</translation>
    </message>
    <message id="invisible_access.select_data_source">
        <source>Select data source</source>
        <translation>Seleccionar fuente de datos</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_npreserve_connectivity">
        <source>Auto retry on connection lost 
(preserve connectivity)</source>
        <translation>Reintento automático al perder la conexión 
(conservar la conectividad)</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_npreserve_anonymity">
        <source>Kill switch mode 
(preserve anonymity)</source>
        <translation>Modo kill switch 
(conservar el anonimato)</translation>
    </message>
    <message id="invisible_access.status_info.your_public_ip_address_is_publicip">
        <source>Your public IP address is {publicIp}</source>
        <translation>Su dirección IP pública es {publicIp}</translation>
    </message>
    <message id="invisible_access.status_info.please_do_not_close_the_app">
        <source>Please do not close the app</source>
        <translation>No cierre la aplicación</translation>
    </message>
    <message id="invisible_access.status_info.connection_drop_detected_please_make_sure_you_have_inte">
        <source>Connection drop detected. Please make sure you have internet connection.</source>
        <translation>Se detectó una caída de la conexión. Asegúrese de tener conexión a Internet.</translation>
    </message>
    <message id="invisible_access.advanced.customize_nodes">
        <source>Customize nodes</source>
        <translation>Personalizar nodos</translation>
    </message>
    <message id="invisible_access.advanced.hide_node_customizations">
        <source>Hide node customizations</source>
        <translation>Ocultar la personalización de nodos</translation>
    </message>
    <message id="invisible_access.advanced.select_a_node">
        <source>Select a node</source>
        <translation>Seleccione un nodo</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_and_pu2_nodes_your_device_will_firstly_conne">
        <source>Select Pu1 and Pu2 nodes (Your device will firstly connect to these 2 nodes)</source>
        <translation>Seleccione los nodos Pu1 y Pu2 (su dispositivo se conectará primero a estos 2 nodos)</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_node">
        <source>Select Pu1 Node</source>
        <translation>Seleccionar nodo Pu1</translation>
    </message>
    <message id="invisible_access.advanced.select_pu2_node">
        <source>Select Pu2 Node</source>
        <translation>Seleccionar nodo Pu2</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node_this_node_transfers_data_among_pu2_ma">
        <source>Select Slave Node
(This node transfers data among Pu2, Master Node and Holonode)</source>
        <translation>Seleccionar nodo Slave
(Este nodo transfiere datos entre Pu2, el nodo Master y el Holonode)</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node">
        <source>Select Slave Node</source>
        <translation>Seleccionar nodo Slave</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node_your_data_exits_from_this_node">
        <source>Select Master node
(Your data exits from this node)</source>
        <translation>Seleccionar nodo Master
(Sus datos salen por este nodo)</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node">
        <source>Select Master Node</source>
        <translation>Seleccionar nodo Master</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode_this_is_your_public_ip">
        <source>Select Holonode
(This is your public IP)</source>
        <translation>Seleccionar Holonode
(Esta es su IP pública)</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode">
        <source>Select Holonode</source>
        <translation>Seleccionar Holonode</translation>
    </message>
    <message id="invisible_access.advanced.automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="invisible_access.advanced.by_continent">
        <source>By continent</source>
        <translation>Por continente</translation>
    </message>
    <message id="invisible_access.advanced.by_country">
        <source>By country</source>
        <translation>Por país</translation>
    </message>
    <message id="invisible_access.advanced.by_node_ip">
        <source>By node IP</source>
        <translation>Por IP del nodo</translation>
    </message>
    <message id="invisible_services.go_back_to_my_services">
        <source>Go back to my services</source>
        <translation>Volver a mis servicios</translation>
    </message>
    <message id="invisible_services.access_custom_service">
        <source>Access custom service</source>
        <translation>Acceder a un servicio personalizado</translation>
    </message>
    <message id="invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser">
        <source>You don't yet have any service. If you want to access services, please contact the Quelvane admin.</source>
        <translation>Todavía no tiene ningún servicio. Si quiere acceder a servicios, póngase en contacto con el administrador de Quelvane.</translation>
    </message>
    <message id="invisible_services.please_select_a_service">
        <source>Please select a service</source>
        <translation>Seleccione un servicio</translation>
    </message>
    <message id="invisible_services.please_select_one">
        <source>Please select one</source>
        <translation>Seleccione uno</translation>
    </message>
    <message id="invisible_services.select_a_service">
        <source>Select a service</source>
        <translation>Seleccionar un servicio</translation>
    </message>
    <message id="invisible_services.public_ip_of_the_server">
        <source>Public IP of the server</source>
        <translation>IP pública del servidor</translation>
    </message>
    <message id="invisible_services.private_url_of_the_service">
        <source>Private URL of the service</source>
        <translation>URL privada del servicio</translation>
    </message>
    <message id="invisible_services.open_service_in_browser">
        <source>Open service in browser</source>
        <translation>Abrir el servicio en el navegador</translation>
    </message>
    <message id="invisible_services.the_selected_service_is_inactive">
        <source>The selected service is inactive</source>
        <translation>El servicio seleccionado está inactivo</translation>
    </message>
    <message id="invisible_services.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="invisible_services.service_info">
        <source>Service info</source>
        <translation>Información del servicio</translation>
    </message>
    <message id="invisible_services.name_name">
        <source>Name: {name}</source>
        <translation>Nombre: {name}</translation>
    </message>
    <message id="invisible_services.organization_name">
        <source>Organization: {name}</source>
        <translation>Organización: {name}</translation>
    </message>
    <message id="invisible_services.status_status">
        <source>Status: {status}</source>
        <translation>Estado: {status}</translation>
    </message>
    <message id="invisible_services.local_uri_uri">
        <source>Local URI: {uri}</source>
        <translation>URI local: {uri}</translation>
    </message>
    <message id="invisible_services.online">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="invisible_services.offline">
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="invisible_services.no_app_installed_to_handle_this_link">
        <source>No app installed to handle this link</source>
        <translation>No hay ninguna aplicación instalada para abrir este enlace</translation>
    </message>
    <message id="invisible_services.could_not_open_link">
        <source>Could not open link</source>
        <translation>No se pudo abrir el enlace</translation>
    </message>
    <message id="invisible_services.invalid_url_scheme">
        <source>Invalid URL scheme</source>
        <translation>Esquema de URL no válido</translation>
    </message>
    <message id="invisible_services.failed_to_open_link">
        <source>Failed to open link</source>
        <translation>Error al abrir el enlace</translation>
    </message>
    <message id="invisible_services.copy_link">
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message id="invisible_services.platform_error">
        <source>Platform error</source>
        <translation>Error de la plataforma</translation>
    </message>
    <message id="my_account.current_plan">
        <source>Current plan</source>
        <translation>Plan actual</translation>
    </message>
    <message id="my_account.plan_expiration_date_expirationdate">
        <source>Plan expiration date: {expirationDate}</source>
        <translation>Fecha de vencimiento del plan: {expirationDate}</translation>
    </message>
    <message id="my_account.quelvane_account">
        <source>Quelvane account</source>
        <translation>Cuenta de Quelvane</translation>
    </message>
    <message id="my_account.privacy_policy">
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="my_account.follow_us_on">
        <source>Follow us on</source>
        <translation>Síganos en</translation>
    </message>
    <message id="settings.application_settings">
        <source>Application settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message id="settings.launch_at_computers_startup">
        <source>Launch at computer's startup</source>
        <translation>Iniciar al arrancar el ordenador</translation>
    </message>
    <message id="settings.enable_debug_log">
        <source>Enable debug log</source>
        <translation>Activar registro de depuración</translation>
    </message>
    <message id="settings.enable_log_timestamp">
        <source>Enable log timestamp</source>
        <translation>Activar marca de tiempo en el registro</translation>
    </message>
    <message id="settings.the_quelvane_service_will_need_to_be_restarted_do_you_w">
        <source>The Quelvane service will need to be restarted. Do you want to continue?</source>
        <translation>Será necesario reiniciar el servicio de Quelvane. ¿Desea continuar?</translation>
    </message>
    <message id="settings.change_dns_server">
        <source>Change DNS server</source>
        <translation>Cambiar servidor DNS</translation>
    </message>
    <message id="settings.optimize_by_disabling_ipv6_when_app_opens">
        <source>Optimize by disabling IPv6 when App opens</source>
        <translation>Optimizar desactivando IPv6 al abrir la aplicación</translation>
    </message>
    <message id="settings.port.connection_port">
        <source>Connection port</source>
        <translation>Puerto de conexión</translation>
    </message>
    <message id="settings.port.change_port">
        <source>Change port</source>
        <translation>Cambiar puerto</translation>
    </message>
    <message id="settings.port.select_connection_port">
        <source>Select connection port</source>
        <translation>Seleccionar puerto de conexión</translation>
    </message>
    <message id="settings.port.automatic">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="authentication_settings.authentication_settings">
        <source>Authentication Settings</source>
        <translation>Configuración de autenticación</translation>
    </message>
    <message id="authentication_settings.current_user_information">
        <source>Current User Information</source>
        <translation>Información del usuario actual</translation>
    </message>
    <message id="authentication_settings.username">
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="authentication_settings.unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="authentication_settings.change_password">
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="authentication_settings.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="authentication_settings.role">
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message id="authentication_settings.admin">
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message id="authentication_settings.user">
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message id="authentication_settings.user_management">
        <source>User Management</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message id="authentication_settings.add_new_user">
        <source>Add New User</source>
        <translation>Añadir usuario nuevo</translation>
    </message>
    <message id="authentication_settings.role_2">
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message id="authentication_settings.actions">
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message id="authentication_settings.copy_username">
        <source>Copy username</source>
        <translation>Copiar nombre de usuario</translation>
    </message>
    <message id="authentication_settings.delete_user">
        <source>Delete user</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message id="authentication_settings.username_copied_to_clipboard">
        <source>{username} copied to clipboard</source>
        <translation>{username} copiado al portapapeles</translation>
    </message>
    <message id="authentication_settings.confirm_delete">
        <source>Confirm Delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message id="authentication_settings.are_you_sure_you_want_to_delete_user_username">
        <source>Are you sure you want to delete user: {username}</source>
        <translation>¿Seguro que quiere eliminar al usuario: {username}</translation>
    </message>
    <message id="authentication_settings.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="authentication_settings.user_username_deleted">
        <source>User {username} deleted</source>
        <translation>Usuario {username} eliminado</translation>
    </message>
    <message id="authentication_settings.delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="authentication_settings.change_password_2">
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="authentication_settings.current_password">
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message id="authentication_settings.new_password">
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message id="authentication_settings.confirm_new_password">
        <source>Confirm new password</source>
        <translation>Confirmar contraseña nueva</translation>
    </message>
    <message id="authentication_settings.password_must_be_at_least_12_characters_long">
        <source>Password must be at least 12 characters long</source>
        <translation>La contraseña debe tener al menos 12 caracteres</translation>
    </message>
    <message id="authentication_settings.usernameemail">
        <source>Username/Email</source>
        <translation>Nombre de usuario/correo electrónico</translation>
    </message>
    <message id="authentication_settings.password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="authentication_settings.confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="authentication_settings.admin_user">
        <source>Admin User</source>
        <translation>Usuario administrador</translation>
    </message>
    <message id="authentication_settings.grant_administrative_privileges">
        <source>Grant administrative privileges</source>
        <translation>Conceder privilegios de administrador</translation>
    </message>
    <message id="authentication_settings.add_user">
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message id="authentication_settings.please_enter_a_username">
        <source>Please enter a username</source>
        <translation>Introduzca un nombre de usuario</translation>
    </message>
    <message id="authentication_settings.please_enter_a_password">
        <source>Please enter a password</source>
        <translation>Introduzca una contraseña</translation>
    </message>
    <message id="authentication_settings.passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="authentication_settings.user_username_added_successfully">
        <source>User {username} added successfully!</source>
        <translation>¡Usuario {username} añadido correctamente!</translation>
    </message>
    <message id="authentication_settings.please_enter_your_current_password">
        <source>Please enter your current password</source>
        <translation>Introduzca su contraseña actual</translation>
    </message>
    <message id="authentication_settings.please_enter_a_new_password">
        <source>Please enter a new password</source>
        <translation>Introduzca una contraseña nueva</translation>
    </message>
    <message id="authentication_settings.new_passwords_do_not_match">
        <source>New passwords do not match</source>
        <translation>Las contraseñas nuevas no coinciden</translation>
    </message>
    <message id="authentication_settings.new_password_must_be_different_from_current_password">
        <source>New password must be different from current password</source>
        <translation>La contraseña nueva debe ser distinta de la actual</translation>
    </message>
    <message id="authentication_settings.password_changed_successfully">
        <source>Password changed successfully</source>
        <translation>Contraseña cambiada correctamente</translation>
    </message>
    <message id="authentication_settings.username_already_exists">
        <source>Username already exists</source>
        <translation>El nombre de usuario ya existe</translation>
    </message>
    <message id="authentication_settings.current_password_is_incorrect">
        <source>Current password is incorrect</source>
        <translation>La contraseña actual es incorrecta</translation>
    </message>
    <message id="authentication_settings.enter_your_local_credentials_to_access_this_page">
        <source>Enter your local credentials to access this page</source>
        <translation>Introduzca sus credenciales locales para acceder a esta página</translation>
    </message>
    <message id="authentication_settings.end_web_session">
        <source>End web session</source>
        <translation>Finalizar sesión web</translation>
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
        <translation>¿Desea capturar el tráfico del router?</translation>
    </message>
    <message id="anonymisation_platform.selected_data_source">
        <source>Selected data source:</source>
        <translation>Fuente de datos seleccionada:</translation>
    </message>
    <message id="anonymisation_platform.local_traffic_capture">
        <source>local traffic capture</source>
        <translation>captura de tráfico local</translation>
    </message>
    <message id="anonymisation_platform.select_data_source">
        <source>Select data source</source>
        <translation>Seleccionar fuente de datos</translation>
    </message>
    <message id="anonymisation_platform.enter_rule_name">
        <source>Enter rule name</source>
        <translation>Introduzca el nombre de la regla</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_address">
        <source>Enter destination address</source>
        <translation>Introduzca la dirección de destino</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_port">
        <source>Enter destination port</source>
        <translation>Introduzca el puerto de destino</translation>
    </message>
    <message id="anonymisation_platform.enter_source_address">
        <source>Enter source address</source>
        <translation>Introduzca la dirección de origen</translation>
    </message>
    <message id="anonymisation_platform.enter_source_port">
        <source>Enter source port</source>
        <translation>Introduzca el puerto de origen</translation>
    </message>
    <message id="anonymisation_platform.enter_protocol_name">
        <source>Enter protocol name</source>
        <translation>Introduzca el nombre del protocolo</translation>
    </message>
    <message id="anonymisation_platform.route">
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message id="anonymisation_platform.create">
        <source>Create +</source>
        <translation>Crear +</translation>
    </message>
    <message id="anonymisation_platform.filters">
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message id="anonymisation_platform.you_dont_yet_have_any_rules_please_create_one_if_you_wa">
        <source>You don't yet have any rules. Please create one if you want to use multiroute</source>
        <translation>Todavía no tiene ninguna regla. Cree una si quiere usar varias rutas</translation>
    </message>
    <message id="anonymisation_platform.quelvane_route">
        <source>Quelvane route</source>
        <translation>Ruta Quelvane</translation>
    </message>
    <message id="anonymisation_platform.define_your_quelvane_route">
        <source>Define your Quelvane route</source>
        <translation>Defina su ruta Quelvane</translation>
    </message>
    <message id="anonymisation_platform.manage_route">
        <source>Manage Route</source>
        <translation>Gestionar ruta</translation>
    </message>
    <message id="anonymisation_platform.rule_name_is_required">
        <source>Rule name is required</source>
        <translation>El nombre de la regla es obligatorio</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_filter">
        <source>Enter Destination Filter</source>
        <translation>Introduzca el filtro de destino</translation>
    </message>
    <message id="anonymisation_platform.enter_source_filter">
        <source>Enter Source Filter</source>
        <translation>Introduzca el filtro de origen</translation>
    </message>
    <message id="anonymisation_platform.name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="anonymisation_platform.route_id">
        <source>Route Id</source>
        <translation>ID de ruta</translation>
    </message>
    <message id="anonymisation_platform.source">
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message id="anonymisation_platform.source_filters">
        <source>Source Filters</source>
        <translation>Filtros de origen</translation>
    </message>
    <message id="anonymisation_platform.destination">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="anonymisation_platform.destination_filters">
        <source>Destination Filters</source>
        <translation>Filtros de destino</translation>
    </message>
    <message id="anonymisation_platform.connect_selected">
        <source>Connect Selected</source>
        <translation>Conectar seleccionadas</translation>
    </message>
    <message id="anonymisation_platform.disconnect_selected">
        <source>Disconnect Selected</source>
        <translation>Desconectar seleccionadas</translation>
    </message>
    <message id="anonymisation_platform.total_number_of_active_routes_activeroutes">
        <source>Total number of active routes: {activeRoutes}</source>
        <translation>Número total de rutas activas: {activeRoutes}</translation>
    </message>
    <message id="anonymisation_platform.connect_all">
        <source>Connect all</source>
        <translation>Conectar todas</translation>
    </message>
    <message id="anonymisation_platform.disconnect_all">
        <source>Disconnect all</source>
        <translation>Desconectar todas</translation>
    </message>
    <message id="anonymisation_platform.select_refreshn_period">
        <source>Select Refresh
 period</source>
        <translation>Seleccionar periodo
 de actualización</translation>
    </message>
    <message id="anonymisation_platform.refresh_routes">
        <source>Refresh routes</source>
        <translation>Actualizar rutas</translation>
    </message>
    <message id="anonymisation_platform.delete_confirmation">
        <source>Delete confirmation</source>
        <translation>Confirmación de eliminación</translation>
    </message>
    <message id="anonymisation_platform.are_you_sure_you_want_to_delete_this_route">
        <source>Are you sure you want to delete this route?</source>
        <translation>¿Seguro que quiere eliminar esta ruta?</translation>
    </message>
    <message id="anonymisation_platform.import">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="anonymisation_platform.export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="anonymisation_platform.saved_config_successfully_in_download">
        <source>Saved config successfully in download</source>
        <translation>Configuración guardada correctamente en Descargas</translation>
    </message>
    <message id="anonymisation_platform.number_of_reconnect_tries">
        <source>Number of reconnect tries</source>
        <translation>Número de intentos de reconexión</translation>
    </message>
    <message id="anonymisation_platform.tenant">
        <source>Tenant</source>
        <translation>Inquilino</translation>
    </message>
    <message id="anonymisation_platform.failed_to_parse_fields_for_destination_filter_destinati">
        <source>Failed to parse fields for destination filter. Destination filter must include protocols, addresses, and ports.</source>
        <translation>No se pudieron interpretar los campos del filtro de destino. El filtro de destino debe incluir protocolos, direcciones y puertos.</translation>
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
        <translation>Formato: protocolos;direcciones;puertos 
 Ejemplo: tcp;any;!80

Protocolos: solo se permite un único protocolo: tcp, udp, icmp o any/*
 Direcciones: IP, intervalos (192.168.1.1-8.8.8.8), exclusiones (!8.8.8.8) o any/*
 Puertos: números, intervalos (2000-2050), exclusiones (!80) o any/*

Consejos:
 Use ! para excluir valores
 Use - para intervalos
 Separe varios valores con comas
 Introduzca una regla por línea</translation>
    </message>
    <message id="anonymisation_platform.filter_format">
        <source>Filter Format</source>
        <translation>Formato del filtro</translation>
    </message>
    <message id="anonymisation_platform.unable_to_validate_token_please_try_logging_in_again">
        <source>Unable to validate token. Please try logging in again.</source>
        <translation>No se pudo validar el token. Intente iniciar sesión de nuevo.</translation>
    </message>
    <message id="anonymisation_platform.your_quelvane_plan_has_changed_some_features_may_be_upd">
        <source>Your Quelvane plan has changed. Some features may be updated.</source>
        <translation>Su plan de Quelvane ha cambiado. Es posible que algunas funciones se actualicen.</translation>
    </message>
    <message id="anonymisation_platform.your_session_has_expired_please_log_in_again">
        <source>Your session has expired. Please log in again.</source>
        <translation>Su sesión ha caducado. Vuelva a iniciar sesión.</translation>
    </message>
    <message id="anonymisation_platform.stop_routes">
        <source>Stop Routes</source>
        <translation>Detener rutas</translation>
    </message>
    <message id="anonymisation_platform.retrying_in_seconds">
        <source>Retrying in {second}s</source>
        <translation>Reintentando en {second}s</translation>
    </message>
    <message id="anonymisation_platform.retrying">
        <source>Retrying</source>
        <translation>Reintentando</translation>
    </message>
    <message id="anonymisation_platform.click_here_to_expand">
        <source>(Click here to expand)</source>
        <translation>(Haga clic aquí para expandir)</translation>
    </message>
    <message id="anonymisation_platform.tunnel_route">
        <source>Tunnel Route</source>
        <translation>Ruta de túnel</translation>
    </message>
    <message id="anonymisation_platform.privacy_route">
        <source>Privacy Route</source>
        <translation>Ruta de privacidad</translation>
    </message>
    <message id="anonymisation_platform.quelvane_tunnel_route">
        <source>Quelvane tunnel route</source>
        <translation>Ruta de túnel Quelvane</translation>
    </message>
    <message id="anonymisation_platform.quelvane_privacy_route">
        <source>Quelvane privacy route</source>
        <translation>Ruta de privacidad Quelvane</translation>
    </message>
    <message id="anonymisation_platform.active_reference_id">
        <source>Active reference ID</source>
        <translation>ID de referencia activo</translation>
    </message>
    <message id="anonymisation_platform.status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="data_consumption.youve_used_monthlypercent_of_your_monthly_data_limit">
        <source>You've used {monthlyPercent}% of your monthly data limit</source>
        <translation>Ha usado el {monthlyPercent}% de su límite mensual de datos</translation>
    </message>
    <message id="data_consumption.youve_exceeded_your_monthly_data_limit_monthlypercent">
        <source>You've exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Ha superado su límite mensual de datos: {monthlyPercent}%</translation>
    </message>
    <message id="data_consumption.youve_significantly_exceeded_your_monthly_data_limit_mo">
        <source>You've significantly exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Ha superado con creces su límite mensual de datos: {monthlyPercent}%</translation>
    </message>
    <message id="ornet.link.the_service_is_not_running_the_client_keeps_trying">
        <source>The service is not running; the client keeps trying on its own.</source>
        <translation>El servicio no se está ejecutando; el cliente sigue intentándolo por sí solo.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user_uid">
        <source>The service pipes belong to another user (uid {uid}), so the client does not use them.</source>
        <translation>Las tuberías del servicio pertenecen a otro usuario (UID {uid}), por lo que el cliente no las usa.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user">
        <source>The service pipes belong to another user, so the client does not use them.</source>
        <translation>Las tuberías del servicio pertenecen a otro usuario, por lo que el cliente no las usa.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_cannot_be_opened_error">
        <source>The service pipes cannot be opened (error {error}).</source>
        <translation>No se pueden abrir las tuberías del servicio (error {error}).</translation>
    </message>
    <message id="ornet.link.the_service_did_not_answer_in_time">
        <source>The service did not answer in time.</source>
        <translation>El servicio no respondió a tiempo.</translation>
    </message>
    <message id="ornet.link.the_service_answered_something_the_client_cannot_read">
        <source>The service answered something the client cannot read.</source>
        <translation>El servicio respondió algo que el cliente no puede leer.</translation>
    </message>
    <message id="ornet.link.the_client_tries_again_in_a_few_seconds">
        <source>The client tries again in a few seconds.</source>
        <translation>El cliente lo volverá a intentar en unos segundos.</translation>
    </message>
    <message id="ornet.app.invisible_access">
        <source>Invisible Access</source>
        <translation>Acceso invisible</translation>
    </message>
    <message id="ornet.app.access">
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message id="ornet.app.services">
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message id="ornet.app.application_encountered_an_unknown_error">
        <source>Application encountered an unknown error.</source>
        <translation>La aplicación ha encontrado un error desconocido.</translation>
    </message>
    <message id="ornet.app.show_password">
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message id="ornet.app.hide_password">
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message id="ornet.app.lost_connection_to_quelvaned_service">
        <source>Lost connection to quelvaned service</source>
        <translation>Se perdió la conexión con el servicio quelvaned</translation>
    </message>
    <message id="ornet.app.login_with_protocol_sso">
        <source>Login with {protocol} SSO</source>
        <translation>Iniciar sesión con SSO {protocol}</translation>
    </message>
    <message id="ornet.app.no_browser_could_be_started_open_this_address_in_yo">
        <source>No browser could be started. Open this address in your browser:</source>
        <translation>No se pudo iniciar ningún navegador. Abra esta dirección en su navegador:</translation>
    </message>
    <message id="ornet.app.audit_logs">
        <source>Audit logs</source>
        <translation>Registros de auditoría</translation>
    </message>
    <message id="ornet.app.service_log">
        <source>Service log</source>
        <translation>Registro del servicio</translation>
    </message>
    <message id="ornet.app.city">
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message id="ornet.boot.connecting_to_the_service">
        <source>Connecting to the service…</source>
        <translation>Conectando con el servicio…</translation>
    </message>
    <message id="ornet.boot.reading_the_service_configuration">
        <source>Reading the service configuration…</source>
        <translation>Leyendo la configuración del servicio…</translation>
    </message>
    <message id="ornet.boot.checking_the_service_identity">
        <source>Checking the service identity…</source>
        <translation>Comprobando la identidad del servicio…</translation>
    </message>
    <message id="ornet.boot.checking_your_session">
        <source>Checking your session…</source>
        <translation>Comprobando su sesión…</translation>
    </message>
    <message id="ornet.boot.checking_for_a_new_version">
        <source>Checking for a new version…</source>
        <translation>Buscando una nueva versión…</translation>
    </message>
    <message id="ornet.boot.loading_your_account">
        <source>Loading your account…</source>
        <translation>Cargando su cuenta…</translation>
    </message>
    <message id="ornet.link.lost_connection_to_quelvaned_service_the_client_reco">
        <source>Lost connection to quelvaned service.
The client reconnects on its own as soon as the service runs again; to start it: sudo systemctl start quelvaned</source>
        <translation>Se perdió la conexión con el servicio quelvaned.
El cliente se reconecta por sí solo en cuanto el servicio vuelva a funcionar; para iniciarlo: sudo systemctl start quelvaned</translation>
    </message>
    <message id="ornet.route.invisible_access_stopped_without_you_asking">
        <source>Invisible Access stopped without you asking: your traffic is no longer protected. Connect again to restore the protection.</source>
        <translation>Acceso invisible se detuvo sin que usted lo pidiera: su tráfico ya no está protegido. Vuelva a conectarse para restablecer la protección.</translation>
    </message>
    <message id="ornet.route.the_route_to_service_stopped_without_you_asking">
        <source>The route to {service} stopped without you asking.</source>
        <translation>La ruta a {service} se detuvo sin que usted lo pidiera.</translation>
    </message>
    <message id="ornet.route.a_route_stopped_without_you_asking">
        <source>A route stopped without you asking.</source>
        <translation>Una ruta se detuvo sin que usted lo pidiera.</translation>
    </message>
    <message id="ornet.route.lost_the_service_while_routes_ran">
        <source>Lost the connection to the quelvaned service while your routes were running: your traffic may no longer be protected. The client keeps trying to reconnect.</source>
        <translation>Se perdió la conexión con el servicio quelvaned mientras sus rutas estaban activas: es posible que su tráfico ya no esté protegido. El cliente sigue intentando volver a conectarse.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_blocked_by_the_kill_switch">
        <source>Retrying — your traffic is blocked by the kill switch until the route is back.</source>
        <translation>Reintentando: el kill switch bloquea su tráfico hasta que la ruta vuelva.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_not_protected">
        <source>Retrying — your traffic is not protected until the route is back.</source>
        <translation>Reintentando: su tráfico no está protegido hasta que la ruta vuelva.</translation>
    </message>
    <message id="ornet.route.click_to_stop_retrying_and_disconnect">
        <source>Click to stop retrying and disconnect.</source>
        <translation>Haga clic para dejar de reintentar y desconectar.</translation>
    </message>
    <message id="ornet.services.the_route_of_this_service_could_not_be_found">
        <source>The route of this service could not be found. Refresh the list and try again.</source>
        <translation>No se ha encontrado la ruta de este servicio. Actualice la lista e inténtelo de nuevo.</translation>
    </message>
    <message id="ornet.web_auth.invalid_username_or_password">
        <source>Invalid username or password</source>
        <translation>Nombre de usuario o contraseña no válidos</translation>
    </message>
    <message id="ornet.web_auth.connection_error_please_try_again">
        <source>Connection error. Please try again.</source>
        <translation>Error de conexión. Inténtelo de nuevo.</translation>
    </message>
    <message id="ornet.web_auth.you">
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message id="ornet.log_action.created">
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message id="ornet.log_action.deleted">
        <source>Deleted</source>
        <translation>Eliminada</translation>
    </message>
    <message id="ornet.log_action.edited">
        <source>Edited</source>
        <translation>Editada</translation>
    </message>
    <message id="ornet.log_action.started">
        <source>Started</source>
        <translation>Iniciada</translation>
    </message>
    <message id="ornet.log_action.connected">
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message id="ornet.log_action.stopped">
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message id="ornet.log_action.failed">
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message id="ornet.log_action.reconnecting">
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
    <message id="ornet.log_action.refreshing">
        <source>Refreshing</source>
        <translation>Actualizando</translation>
    </message>
    <message id="ornet.log_status.success">
        <source>SUCCESS</source>
        <translation>ÉXITO</translation>
    </message>
    <message id="ornet.log_status.failed">
        <source>FAILED</source>
        <translation>FALLIDO</translation>
    </message>
    <message id="ornet.log_status.partial">
        <source>PARTIAL</source>
        <translation>PARCIAL</translation>
    </message>
    <message id="ornet.audit_log.n_changes" numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n cambio</numerusform>
            <numerusform>%n cambios</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_services" numerus="yes">
        <source>%n services</source>
        <translation>
            <numerusform>%n servicio</numerusform>
            <numerusform>%n servicios</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_more" numerus="yes">
        <source>+ %n more</source>
        <translation>
            <numerusform>+ %n más</numerusform>
            <numerusform>+ %n más</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_visits" numerus="yes">
        <source>%n visits</source>
        <translation>
            <numerusform>%n visita</numerusform>
            <numerusform>%n visitas</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_items" numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.route_id">
        <source>Route #{id}</source>
        <translation>Ruta n.º {id}</translation>
    </message>
    <message id="ornet.audit_log.true">
        <source>true</source>
        <translation>sí</translation>
    </message>
    <message id="ornet.audit_log.false">
        <source>false</source>
        <translation>no</translation>
    </message>
    <message id="ornet.hop.ip_ip">
        <source>IP: {ip}</source>
        <translation>Dirección IP: {ip}</translation>
    </message>
    <message id="ornet.hop.country_country">
        <source>Country: {country}</source>
        <translation>País: {country}</translation>
    </message>
    <message id="ornet.hop.continent_continent">
        <source>Continent: {continent}</source>
        <translation>Continente: {continent}</translation>
    </message>
    <message id="ornet.route.off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="ornet.route.no_name">
        <source>No name</source>
        <translation>Sin nombre</translation>
    </message>
    <message id="ornet.titles.become_invisible">
        <source>Become invisible</source>
        <translation>Hazte invisible</translation>
    </message>
    <message id="ornet.titles.invisible_services">
        <source>Invisible Services</source>
        <translation>Servicios invisibles</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_access">
        <source>Anonymisation Platform Access</source>
        <translation>Acceso a la plataforma de anonimización</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_services">
        <source>Anonymisation Platform Services</source>
        <translation>Servicios de la plataforma de anonimización</translation>
    </message>
    <message id="ornet.route.not_available">
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message id="ornet.app.unknown_version">
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message id="ornet.files.saved_config_in_folder">
        <source>Saved config successfully in {folder}</source>
        <translation>Configuración guardada correctamente en {folder}</translation>
    </message>
    <message id="ornet.select.no_matches">
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message id="ornet.select.search_countries">
        <source>Search by country or code</source>
        <translation>Buscar por país o código</translation>
    </message>
    <message id="ornet.select.search_continents">
        <source>Search continents</source>
        <translation>Buscar continentes</translation>
    </message>
    <message id="ornet.select.search_nodes">
        <source>Search by address, country, code or city</source>
        <translation>Buscar por dirección, país, código o ciudad</translation>
    </message>
    <message id="ornet.tray.open_window">
        <source>Open window</source>
        <translation>Abrir ventana</translation>
    </message>
    <message id="ornet.tray.quit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="ornet.tray.keep_running_in_the_tray_when_the_window_is_closed">
        <source>Keep running in the tray when the window is closed</source>
        <translation>Seguir en la bandeja del sistema al cerrar la ventana</translation>
    </message>
    <message id="ornet.tray.keeps_running_in_the_tray">
        <source>Quelvane Ornet keeps running here and your routes stay as they are. Choose Quit in the icon's menu to close it.</source>
        <translation>Quelvane Ornet sigue ejecutándose aquí y sus rutas no cambian. Elija Salir en el menú del icono para cerrarlo.</translation>
    </message>
    <message id="ornet.desktop_entry.generic_name">
        <source>Anonymisation network client</source>
        <translation>Cliente de la red de anonimización</translation>
    </message>
    <message id="ornet.desktop_entry.comment">
        <source>Protect your traffic with routes through the Quelvane network</source>
        <translation>Proteja su tráfico con rutas a través de la red Quelvane</translation>
    </message>
    <message id="ornet.desktop_entry.keywords">
        <source>anonymity;privacy;route;network;kill switch;</source>
        <translation>anonimato;privacidad;ruta;red;interruptor de emergencia;</translation>
    </message>
</context>
</TS>
