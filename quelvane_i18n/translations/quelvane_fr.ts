<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="common.no">
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message id="common.confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="common.discard">
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message id="common.error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="common.loading">
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="common.stop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="common.start">
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message id="common.submit">
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message id="common.add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="common.remove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="common.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="common.copy_to_clipboard">
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message id="common.copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message id="common.actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="common.enable">
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message id="common.disable">
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message id="common.version_version">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="common.change_language">
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="common.loading_2">
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message id="common.please_wait">
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message id="common.connect">
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message id="common.disconnect">
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message id="common.hide_map">
        <source>Hide map</source>
        <translation>Masquer la carte</translation>
    </message>
    <message id="common.show_map">
        <source>Show map</source>
        <translation>Afficher la carte</translation>
    </message>
    <message id="common.edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="common.start_on_apps_boot">
        <source>Start on App's boot</source>
        <translation>Démarrer au lancement de l'application</translation>
    </message>
    <message id="common.warning">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="common.address">
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message id="common.protocol">
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message id="common.port">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="common.skip_for_now">
        <source>Skip for now</source>
        <translation>Ignorer pour l'instant</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="app.my_account">
        <source>My account</source>
        <translation>Mon compte</translation>
    </message>
    <message id="app.settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="app.report_a_bug">
        <source>Report a bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message id="app.sign_out">
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="app.are_you_sure_you_want_to_logout">
        <source>Are you sure you want to logout?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message id="app.plan_plan">
        <source>Plan: {plan}</source>
        <translation>Forfait : {plan}</translation>
    </message>
    <message id="app.welcome">
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message id="app.logs">
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message id="app.application_logs">
        <source>Application Logs</source>
        <translation>Journaux de l'application</translation>
    </message>
    <message id="app.plans">
        <source>Plans</source>
        <translation>Forfaits</translation>
    </message>
    <message id="app.refresh_nodesservices">
        <source>Refresh nodes/services</source>
        <translation>Actualiser les nœuds/services</translation>
    </message>
    <message id="report_a_bug.step_1_copy_the_log">
        <source>Step 1: Copy the log</source>
        <translation>Étape 1 : Copiez le journal</translation>
    </message>
    <message id="report_a_bug.step_2_send_email_and_paste_the_log_content_to_email">
        <source>Step 2: Send email and paste the log content to email</source>
        <translation>Étape 2 : Envoyez un e-mail et collez-y le contenu du journal</translation>
    </message>
    <message id="report_a_bug.quelvane_team_will_reponse_to_your_email_as_soon_as_pos">
        <source>Quelvane team will reponse to your email as soon as possible</source>
        <translation>L'équipe Quelvane répondra à votre e-mail dans les meilleurs délais</translation>
    </message>
    <message id="report_a_bug.no_email_app_found">
        <source>No Email App Found</source>
        <translation>Aucune application de messagerie trouvée</translation>
    </message>
    <message id="report_a_bug.we_couldnt_find_any_email_app_on_your_device_please_ins">
        <source>We couldnt find any email app on your device. Please install an email client to send the report.</source>
        <translation>Nous n'avons trouvé aucune application de messagerie sur votre appareil. Veuillez installer un client de messagerie pour envoyer le rapport.</translation>
    </message>
    <message id="report_a_bug.send_email">
        <source>Send Email</source>
        <translation>Envoyer l'e-mail</translation>
    </message>
    <message id="report_a_bug.by_clicking_send_email_we_will_automatically_redirect_y">
        <source>By clicking 'Send Email', we will automatically redirect you to your email app with the log files attached.
Please provide a detailed description of the bug, and then send the email to our support team.</source>
        <translation>En cliquant sur 'Envoyer l'e-mail', vous serez automatiquement redirigé vers votre application de messagerie avec les fichiers journaux en pièce jointe.
Veuillez décrire le bug en détail, puis envoyer l'e-mail à notre équipe d'assistance.</translation>
    </message>
    <message id="report_a_bug.report_a_bug">
        <source>Report a bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message id="report_a_bug.we_have_already_attached_log_files_for_you_to_help_us_r">
        <source>We have already attached log files for you. To help us resolve the issue, Kindly provide the details to reproduce the issue:

1. Open Quelvane Ornet and login</source>
        <translation>Nous avons déjà joint les fichiers journaux. Pour nous aider à résoudre le problème, veuillez indiquer les étapes pour le reproduire :

1. Ouvrir Quelvane Ornet et se connecter</translation>
    </message>
    <message id="report_a_bug.environment">
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message id="report_a_bug.log_file_report">
        <source>Log File Report</source>
        <translation>Rapport des fichiers journaux</translation>
    </message>
    <message id="report_a_bug.no_log_files_found">
        <source>No log files found</source>
        <translation>Aucun fichier journal trouvé</translation>
    </message>
    <message id="report_a_bug.copied">
        <source>Copied!</source>
        <translation>Copié !</translation>
    </message>
    <message id="report_a_bug.reload">
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message id="report_a_bug.sending">
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message id="error.error_detected">
        <source>Error detected</source>
        <translation>Erreur détectée</translation>
    </message>
    <message id="error.error_message">
        <source>Error: {message}</source>
        <translation>Erreur : {message}</translation>
    </message>
    <message id="error.please_firstly_disconnect">
        <source>Please firstly disconnect</source>
        <translation>Veuillez d'abord vous déconnecter</translation>
    </message>
    <message id="error.unknown_error_please_try_again">
        <source>Unknown error, please try again.</source>
        <translation>Erreur inconnue, veuillez réessayer.</translation>
    </message>
    <message id="error.network_error_please_check_your_internet_connection">
        <source>Network error, please check your internet connection.</source>
        <translation>Erreur réseau, veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message id="error.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Session expirée, veuillez vous reconnecter.</translation>
    </message>
    <message id="error.account_have_not_yet_verified_please_check_your_inbox">
        <source>Account have not yet verified, please check your inbox.</source>
        <translation>Le compte n'a pas encore été vérifié, veuillez consulter votre boîte de réception.</translation>
    </message>
    <message id="error.incorrect_email_or_password">
        <source>Incorrect email or password.</source>
        <translation>E-mail ou mot de passe incorrect.</translation>
    </message>
    <message id="error.there_are_not_enough_nodes_to_make_a_route">
        <source>There are not enough nodes to make a route.</source>
        <translation>Il n'y a pas assez de nœuds pour établir une route.</translation>
    </message>
    <message id="error.invalid_json_format">
        <source>Invalid JSON format.</source>
        <translation>Format JSON non valide.</translation>
    </message>
    <message id="error.error_you_have_duplicated_nodes">
        <source>Error: You have duplicated nodes</source>
        <translation>Erreur : vous avez des nœuds en double</translation>
    </message>
    <message id="error.error_private_url_must_starts_with_http_or_https">
        <source>Error: Private URL must starts with http or https</source>
        <translation>Erreur : l'URL privée doit commencer par http ou https</translation>
    </message>
    <message id="error.error_private_url_is_invalid">
        <source>Error: Private URL is invalid</source>
        <translation>Erreur : l'URL privée n'est pas valide</translation>
    </message>
    <message id="error.error_public_ip_is_invalid_requires_an_ipv4">
        <source>Error: Public IP is invalid (requires an IPv4)</source>
        <translation>Erreur : l'IP publique n'est pas valide (IPv4 requise)</translation>
    </message>
    <message id="error.error_local_url_must_use_an_ipv4_address">
        <source>Error: Local URL must use an IPv4 address</source>
        <translation>Erreur : l'URL locale doit utiliser une adresse IPv4</translation>
    </message>
    <message id="error.unknown_error_while_connecting_to_the_service">
        <source>Unknown error while connecting to the service</source>
        <translation>Erreur inconnue lors de la connexion au service</translation>
    </message>
    <message id="error.lost_connection_to_quelvaned_service_maybe_it_crashed_p">
        <source>Lost connection to quelvaned service (maybe it crashed).
Please relaunch the app.</source>
        <translation>Connexion au service quelvaned perdue (il s'est peut-être arrêté brutalement).
Veuillez relancer l'application.</translation>
    </message>
    <message id="error.cannot_connect_to_quelvaned_service">
        <source>Cannot connect to quelvaned service</source>
        <translation>Impossible de se connecter au service quelvaned</translation>
    </message>
    <message id="error.token_expired_please_reopen_the_app">
        <source>Token expired, please re-open the app</source>
        <translation>Jeton expiré, veuillez rouvrir l'application</translation>
    </message>
    <message id="error.please_contact_quelvane_if_the_error_still_persists">
        <source>Please contact Quelvane if the error still persists.</source>
        <translation>Veuillez contacter Quelvane si l'erreur persiste.</translation>
    </message>
    <message id="error.oops_something_went_wrong_please_check_your_internet_co">
        <source>OOPS! Something went wrong. 
Please check your internet connection and retry.</source>
        <translation>OUPS ! Une erreur s'est produite. 
Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message id="error.please_open_windows_service_and_verify_if_quelvane_serv">
        <source>Please open Windows Service and verify if Quelvane service is running</source>
        <translation>Veuillez ouvrir les Services Windows et vérifier que le service Quelvane est en cours d'exécution</translation>
    </message>
    <message id="error.please_run_this_command_in_a_terminal_sudo_systemctl_re">
        <source>Please run this command in a terminal:
sudo systemctl restart quelvaned

Then, re-open this application</source>
        <translation>Veuillez exécuter cette commande dans un terminal :
sudo systemctl restart quelvaned

Puis rouvrez cette application</translation>
    </message>
    <message id="error.error_please_try_again_later">
        <source>{error}. Please try again later!</source>
        <translation>{error}. Veuillez réessayer plus tard !</translation>
    </message>
    <message id="warning.you_entered_a_private_dns_ip_nthis_may_cause_dns_leaks">
        <source>You entered a private DNS IP. 
This may cause DNS leaks when the VPN is active.</source>
        <translation>Vous avez saisi une IP DNS privée. 
Cela peut provoquer des fuites DNS lorsque le VPN est actif.</translation>
    </message>
    <message id="warning.i_understand">
        <source>I understand</source>
        <translation>J'ai compris</translation>
    </message>
    <message id="warning.please_upgrade_to_plan_to_access_this_feature">
        <source>Please upgrade to {plan} to access this feature!</source>
        <translation>Veuillez passer à {plan} pour accéder à cette fonctionnalité !</translation>
    </message>
    <message id="warning.private_dns_detected__service_will_be_opened_using_its">
        <source>Private DNS detected — Service will be opened using its IPs</source>
        <translation>DNS privé détecté — Le service sera ouvert à l'aide de ses IP</translation>
    </message>
    <message id="warning.private_dns_is_enabled_on_your_device_this_setting_has">
        <source>Private DNS is enabled on your device, this setting has effect only on your first DNS query to this private DNS server.</source>
        <translation>Le DNS privé est activé sur votre appareil ; ce réglage ne s'applique qu'à votre première requête DNS vers ce serveur DNS privé.</translation>
    </message>
    <message id="warning.invalid_dns_address">
        <source>Invalid DNS address.</source>
        <translation>Adresse DNS non valide.</translation>
    </message>
    <message id="status.status_status">
        <source>Status: {status}</source>
        <translation>Statut : {status}</translation>
    </message>
    <message id="status.disconnected">
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message id="status.connecting">
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message id="status.connected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="status.disconnecting">
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message id="status.reconnecting">
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message id="status.waiting">
        <source>Waiting...</source>
        <translation>En attente...</translation>
    </message>
    <message id="status.notification.connecting_to_quelvane_network">
        <source>Connecting to Quelvane network...</source>
        <translation>Connexion au réseau Quelvane...</translation>
    </message>
    <message id="status.notification.connection_lost_reconnecting">
        <source>Connection lost. Reconnecting...</source>
        <translation>Connexion perdue. Reconnexion...</translation>
    </message>
    <message id="status.notification.disconnecting_from_quelvane_network">
        <source>Disconnecting from Quelvane network...</source>
        <translation>Déconnexion du réseau Quelvane...</translation>
    </message>
    <message id="audit_log.audit_logs">
        <source>Audit Logs</source>
        <translation>Journaux d'audit</translation>
    </message>
    <message id="audit_log.actions_logs">
        <source>Actions Logs</source>
        <translation>Journaux des actions</translation>
    </message>
    <message id="audit_log.traffic_logs">
        <source>Traffic Logs</source>
        <translation>Journaux du trafic</translation>
    </message>
    <message id="audit_log.change_log_path">
        <source>Change Log Path</source>
        <translation>Modifier le chemin des journaux</translation>
    </message>
    <message id="audit_log.log_directory_path">
        <source>Log Directory Path</source>
        <translation>Chemin du répertoire des journaux</translation>
    </message>
    <message id="audit_log.current">
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message id="audit_log.not_configured">
        <source>Not configured</source>
        <translation>Non configuré</translation>
    </message>
    <message id="audit_log.save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="audit_log.log_path_updated_to">
        <source>Log path updated to</source>
        <translation>Chemin des journaux remplacé par</translation>
    </message>
    <message id="audit_log.failed_to_update">
        <source>Failed to update</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message id="audit_log.no_directory">
        <source>No directory</source>
        <translation>Aucun répertoire</translation>
    </message>
    <message id="audit_log.sorted_by">
        <source>Sorted by</source>
        <translation>Trié par</translation>
    </message>
    <message id="audit_log.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="audit_log.errors">
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message id="audit_log.warnings">
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message id="audit_log.refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="audit_log.timestamp">
        <source>Timestamp</source>
        <translation>Horodatage</translation>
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
        <translation>Utilisateur</translation>
    </message>
    <message id="audit_log.error_loading_logs">
        <source>Error loading logs</source>
        <translation>Erreur lors du chargement des journaux</translation>
    </message>
    <message id="audit_log.retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="audit_log.no_logs_found">
        <source>No logs found</source>
        <translation>Aucun journal trouvé</translation>
    </message>
    <message id="audit_log.route__service_name">
        <source>Route / Service Name</source>
        <translation>Route / Nom du service</translation>
    </message>
    <message id="audit_log.data_source">
        <source>Data Source</source>
        <translation>Source de données</translation>
    </message>
    <message id="audit_log.filter">
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message id="audit_log.changes">
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message id="audit_log.details">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="audit_log.view_full_details">
        <source>View full details</source>
        <translation>Voir tous les détails</translation>
    </message>
    <message id="audit_log.log_details">
        <source>Log details</source>
        <translation>Détails du journal</translation>
    </message>
    <message id="audit_log.general">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="audit_log.route_params">
        <source>Route Params</source>
        <translation>Paramètres de la route</translation>
    </message>
    <message id="audit_log.name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="audit_log.source_filter">
        <source>Source Filter</source>
        <translation>Filtre de source</translation>
    </message>
    <message id="audit_log.destination_filter">
        <source>Destination Filter</source>
        <translation>Filtre de destination</translation>
    </message>
    <message id="audit_log.refresh_period">
        <source>Refresh Period</source>
        <translation>Période d'actualisation</translation>
    </message>
    <message id="audit_log.start_on_boot">
        <source>Start on Boot</source>
        <translation>Démarrer au démarrage</translation>
    </message>
    <message id="audit_log.route_constraint">
        <source>Route Constraint</source>
        <translation>Contrainte de route</translation>
    </message>
    <message id="audit_log.connected_route_details">
        <source>Connected Route Details</source>
        <translation>Détails de la route connectée</translation>
    </message>
    <message id="audit_log.old_paramaters">
        <source>Old Paramaters</source>
        <translation>Anciens paramètres</translation>
    </message>
    <message id="audit_log.new_paramaters">
        <source>New Paramaters</source>
        <translation>Nouveaux paramètres</translation>
    </message>
    <message id="audit_log.no_constraints_configured">
        <source>No constraints configured</source>
        <translation>Aucune contrainte configurée</translation>
    </message>
    <message id="audit_log.last_1_hour">
        <source>Last 1 Hour</source>
        <translation>Dernière heure</translation>
    </message>
    <message id="audit_log.last_hour_hours">
        <source>Last {hour} Hours</source>
        <translation>Dernières {hour} heures</translation>
    </message>
    <message id="audit_log.last_day_days">
        <source>Last {day} Days</source>
        <translation>Derniers {day} jours</translation>
    </message>
    <message id="audit_log.custom_range">
        <source>Custom Range</source>
        <translation>Période personnalisée</translation>
    </message>
    <message id="audit_log.total_routes">
        <source>Total Routes</source>
        <translation>Total des routes</translation>
    </message>
    <message id="audit_log.download">
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message id="audit_log.upload">
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message id="audit_log.loading_traffic_logs">
        <source>Loading traffic logs...</source>
        <translation>Chargement des journaux du trafic...</translation>
    </message>
    <message id="audit_log.error_loading_traffic_logs">
        <source>Error loading traffic logs</source>
        <translation>Erreur lors du chargement des journaux du trafic</translation>
    </message>
    <message id="audit_log.no_traffic_logs_found">
        <source>No traffic logs found</source>
        <translation>Aucun journal du trafic trouvé</translation>
    </message>
    <message id="audit_log.no_traffic_data">
        <source>No traffic data</source>
        <translation>Aucune donnée de trafic</translation>
    </message>
    <message id="audit_log.route_id">
        <source>Route ID</source>
        <translation>ID de route</translation>
    </message>
    <message id="audit_log.route_uuid">
        <source>Route UUID</source>
        <translation>UUID de route</translation>
    </message>
    <message id="audit_log.route_route_details">
        <source>Route {route} Details</source>
        <translation>Détails de la route {route}</translation>
    </message>
    <message id="audit_log.public_ip">
        <source>Public IP</source>
        <translation>IP publique</translation>
    </message>
    <message id="audit_log.time_range">
        <source>Time Range</source>
        <translation>Période</translation>
    </message>
    <message id="audit_log.duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="audit_log.total_traffic">
        <source>Total Traffic</source>
        <translation>Trafic total</translation>
    </message>
    <message id="audit_log.services_visited">
        <source>Services Visited</source>
        <translation>Services visités</translation>
    </message>
    <message id="audit_log.details_2">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="audit_log.view_details">
        <source>View details</source>
        <translation>Voir les détails</translation>
    </message>
    <message id="audit_log.start_time">
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message id="audit_log.end_time">
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message id="audit_log.no_services_visited">
        <source>No services visited</source>
        <translation>Aucun service visité</translation>
    </message>
    <message id="audit_log.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="audit_log.visits">
        <source>visits</source>
        <translation>visites</translation>
    </message>
    <message id="audit_log.the_audit_log_file_appears_to_be_corrupted_please_check">
        <source>The audit log file appears to be corrupted. Please check the file format.</source>
        <translation>Le fichier journal d'audit semble corrompu. Veuillez vérifier le format du fichier.</translation>
    </message>
    <message id="audit_log.status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="audit_log.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="landing_page.signin">
        <source>Sign-in</source>
        <translation>Connexion</translation>
    </message>
    <message id="landing_page.your_email">
        <source>Your email</source>
        <translation>Votre e-mail</translation>
    </message>
    <message id="landing_page.password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="landing_page.login">
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message id="landing_page.use_single_signon">
        <source>Use single sign-on</source>
        <translation>Utiliser l'authentification unique</translation>
    </message>
    <message id="landing_page.sign_up">
        <source>Sign up</source>
        <translation>S'inscrire</translation>
    </message>
    <message id="landing_page.forgot_your_password">
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message id="landing_page.remember_me">
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message id="landing_page.in_order_to_be_compliant_with_the_law_in_terms_of_legal">
        <source>In order to be compliant with the law in terms of legal obligations, some connection data may be kept.</source>
        <translation>Afin de respecter la loi en matière d'obligations légales, certaines données de connexion peuvent être conservées.</translation>
    </message>
    <message id="landing_page.new_version_available">
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message id="landing_page.you_are_using_quelvane_ornet_version_currentversion_but">
        <source>You are using Quelvane Ornet version {currentVersion}, but the latest version is {latestVersion}. Please upgrade the application.</source>
        <translation>Vous utilisez Quelvane Ornet version {currentVersion}, mais la dernière version est {latestVersion}. Veuillez mettre à jour l'application.</translation>
    </message>
    <message id="landing_page.go_to_download">
        <source>Go to download</source>
        <translation>Aller au téléchargement</translation>
    </message>
    <message id="landing_page.token.login_with_token">
        <source>Login with token</source>
        <translation>Se connecter avec un jeton</translation>
    </message>
    <message id="landing_page.token.enter_token">
        <source>Enter token</source>
        <translation>Saisissez le jeton</translation>
    </message>
    <message id="landing_page.token.invalid_token_please_try_again">
        <source>Invalid token. Please try again</source>
        <translation>Jeton non valide. Veuillez réessayer</translation>
    </message>
    <message id="landing_page.token.please_login_again">
        <source>Please login again</source>
        <translation>Veuillez vous reconnecter</translation>
    </message>
    <message id="landing_page.token.request_for_new_token">
        <source>Request for new token</source>
        <translation>Demander un nouveau jeton</translation>
    </message>
    <message id="landing_page.token.please_enter_a_valid_token">
        <source>Please enter a valid token.</source>
        <translation>Veuillez saisir un jeton valide.</translation>
    </message>
    <message id="landing_page.token.generate_token">
        <source>Generate Token</source>
        <translation>Générer un jeton</translation>
    </message>
    <message id="landing_page.mfa.please_enter_the_code_generated_by_your_authenticator_a">
        <source>Please enter the code generated by your Authenticator app</source>
        <translation>Veuillez saisir le code généré par votre application d'authentification</translation>
    </message>
    <message id="landing_page.mfa.enter_6digit_code">
        <source>Enter 6-digit code</source>
        <translation>Saisissez le code à 6 chiffres</translation>
    </message>
    <message id="landing_page.mfa.invalid_code_please_try_again">
        <source>Invalid code. Please try again</source>
        <translation>Code non valide. Veuillez réessayer</translation>
    </message>
    <message id="landing_page.mfa.please_login_again">
        <source>Please login again</source>
        <translation>Veuillez vous reconnecter</translation>
    </message>
    <message id="landing_page.sso.login_with_saml_sso">
        <source>Login with SAML SSO</source>
        <translation>Se connecter avec le SSO SAML</translation>
    </message>
    <message id="landing_page.sso.enter_email">
        <source>Enter email</source>
        <translation>Saisissez l'e-mail</translation>
    </message>
    <message id="landing_page.sso.login_with_a_password">
        <source>Login with a password</source>
        <translation>Se connecter avec un mot de passe</translation>
    </message>
    <message id="landing_page.sso.your_email_is_not_configured_to_use_sso">
        <source>Your email is not configured to use SSO</source>
        <translation>Votre e-mail n'est pas configuré pour utiliser le SSO</translation>
    </message>
    <message id="landing_page.sso.session_expired_please_login_again">
        <source>Session expired, please login again.</source>
        <translation>Session expirée, veuillez vous reconnecter.</translation>
    </message>
    <message id="landing_page.sso.unknown_response_please_login_again">
        <source>Unknown response, please login again.</source>
        <translation>Réponse inconnue, veuillez vous reconnecter.</translation>
    </message>
    <message id="invisible_access.this_feature_requires_monra_or_higher_plan">
        <source>This feature requires Monra or higher plan</source>
        <translation>Cette fonctionnalité nécessite le forfait Monra ou supérieur</translation>
    </message>
    <message id="invisible_access.this_feature_requires_vireth_or_higher_plan">
        <source>This feature requires Vireth or higher plan</source>
        <translation>Cette fonctionnalité nécessite le forfait Vireth ou supérieur</translation>
    </message>
    <message id="invisible_access.please_firstly_enable_auto_retry">
        <source>Please firstly enable auto retry</source>
        <translation>Veuillez d'abord activer la nouvelle tentative automatique</translation>
    </message>
    <message id="invisible_access.duplicated_node">
        <source>Duplicated node</source>
        <translation>Nœud en double</translation>
    </message>
    <message id="invisible_access.you_have_duplicated_node_with_ip_duplicatedip_please_se">
        <source>You have duplicated node with IP: {duplicatedIp}, please select another node.</source>
        <translation>Vous avez un nœud en double avec l'IP : {duplicatedIp}, veuillez sélectionner un autre nœud.</translation>
    </message>
    <message id="invisible_access.your_public_ip_is_publicvisibleip">
        <source>Your public IP is: {publicVisibleIp}</source>
        <translation>Votre IP publique est : {publicVisibleIp}</translation>
    </message>
    <message id="invisible_access.country">
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message id="invisible_access.selected_target_holonode">
        <source>Selected target Holonode:</source>
        <translation>Holonode cible sélectionné :</translation>
    </message>
    <message id="invisible_access.ip_publicvisibleip__country">
        <source>IP: {publicVisibleIp} - Country:</source>
        <translation>Adresse IP : {publicVisibleIp} - Pays :</translation>
    </message>
    <message id="invisible_access.select_target_country">
        <source>Select target country</source>
        <translation>Sélectionner le pays cible</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_preserve_connectivity">
        <source>Auto retry on connection lost (preserve connectivity)</source>
        <translation>Nouvelle tentative automatique en cas de perte de connexion (préserver la connectivité)</translation>
    </message>
    <message id="invisible_access.kill_switch_requires_auto_reconnect_to_be_enabled">
        <source>Kill switch requires auto reconnect to be enabled</source>
        <translation>Le kill switch nécessite que la reconnexion automatique soit activée</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_preserve_anonymity">
        <source>Kill switch mode (preserve anonymity)</source>
        <translation>Mode kill switch (préserver l'anonymat)</translation>
    </message>
    <message id="invisible_access.current_info">
        <source>(Current: {info})</source>
        <translation>(Actuel : {info})</translation>
    </message>
    <message id="invisible_access.current_info_country">
        <source>Current: {info} ({country})</source>
        <translation>Actuel : {info} ({country})</translation>
    </message>
    <message id="invisible_access.change_data_source">
        <source>Change data source</source>
        <translation>Changer de source de données</translation>
    </message>
    <message id="invisible_access.select_data_source">
        <source>Select data source</source>
        <translation>Sélectionner la source de données</translation>
    </message>
    <message id="invisible_access.auto_retry_on_connection_lost_npreserve_connectivity">
        <source>Auto retry on connection lost 
(preserve connectivity)</source>
        <translation>Nouvelle tentative automatique en cas de perte de connexion 
(préserver la connectivité)</translation>
    </message>
    <message id="invisible_access.kill_switch_mode_npreserve_anonymity">
        <source>Kill switch mode 
(preserve anonymity)</source>
        <translation>Mode kill switch 
(préserver l'anonymat)</translation>
    </message>
    <message id="invisible_access.status_info.your_public_ip_address_is_publicip">
        <source>Your public IP address is {publicIp}</source>
        <translation>Votre adresse IP publique est {publicIp}</translation>
    </message>
    <message id="invisible_access.status_info.please_do_not_close_the_app">
        <source>Please do not close the app</source>
        <translation>Veuillez ne pas fermer l'application</translation>
    </message>
    <message id="invisible_access.status_info.connection_drop_detected_please_make_sure_you_have_inte">
        <source>Connection drop detected. Please make sure you have internet connection.</source>
        <translation>Coupure de connexion détectée. Veuillez vérifier que vous êtes connecté à Internet.</translation>
    </message>
    <message id="invisible_access.advanced.customize_nodes">
        <source>Customize nodes</source>
        <translation>Personnaliser les nœuds</translation>
    </message>
    <message id="invisible_access.advanced.hide_node_customizations">
        <source>Hide node customizations</source>
        <translation>Masquer la personnalisation des nœuds</translation>
    </message>
    <message id="invisible_access.advanced.select_a_node">
        <source>Select a node</source>
        <translation>Sélectionnez un nœud</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_and_pu2_nodes_your_device_will_firstly_conne">
        <source>Select Pu1 and Pu2 nodes (Your device will firstly connect to these 2 nodes)</source>
        <translation>Sélectionnez les nœuds Pu1 et Pu2 (votre appareil se connectera d'abord à ces 2 nœuds)</translation>
    </message>
    <message id="invisible_access.advanced.select_pu1_node">
        <source>Select Pu1 Node</source>
        <translation>Sélectionner le nœud Pu1</translation>
    </message>
    <message id="invisible_access.advanced.select_pu2_node">
        <source>Select Pu2 Node</source>
        <translation>Sélectionner le nœud Pu2</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node_this_node_transfers_data_among_pu2_ma">
        <source>Select Slave Node
(This node transfers data among Pu2, Master Node and Holonode)</source>
        <translation>Sélectionner le nœud Slave
(Ce nœud transfère les données entre Pu2, le nœud Master et le Holonode)</translation>
    </message>
    <message id="invisible_access.advanced.select_slave_node">
        <source>Select Slave Node</source>
        <translation>Sélectionner le nœud Slave</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node_your_data_exits_from_this_node">
        <source>Select Master node
(Your data exits from this node)</source>
        <translation>Sélectionner le nœud Master
(Vos données sortent par ce nœud)</translation>
    </message>
    <message id="invisible_access.advanced.select_master_node">
        <source>Select Master Node</source>
        <translation>Sélectionner le nœud Master</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode_this_is_your_public_ip">
        <source>Select Holonode
(This is your public IP)</source>
        <translation>Sélectionner le Holonode
(C'est votre IP publique)</translation>
    </message>
    <message id="invisible_access.advanced.select_holonode">
        <source>Select Holonode</source>
        <translation>Sélectionner le Holonode</translation>
    </message>
    <message id="invisible_access.advanced.automatic">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="invisible_access.advanced.by_continent">
        <source>By continent</source>
        <translation>Par continent</translation>
    </message>
    <message id="invisible_access.advanced.by_country">
        <source>By country</source>
        <translation>Par pays</translation>
    </message>
    <message id="invisible_access.advanced.by_node_ip">
        <source>By node IP</source>
        <translation>Par IP du nœud</translation>
    </message>
    <message id="invisible_services.go_back_to_my_services">
        <source>Go back to my services</source>
        <translation>Revenir à mes services</translation>
    </message>
    <message id="invisible_services.access_custom_service">
        <source>Access custom service</source>
        <translation>Accéder à un service personnalisé</translation>
    </message>
    <message id="invisible_services.you_dont_yet_have_any_service_if_you_want_to_access_ser">
        <source>You don't yet have any service. If you want to access services, please contact the Quelvane admin.</source>
        <translation>Vous n'avez encore aucun service. Si vous souhaitez accéder à des services, veuillez contacter l'administrateur Quelvane.</translation>
    </message>
    <message id="invisible_services.please_select_a_service">
        <source>Please select a service</source>
        <translation>Veuillez sélectionner un service</translation>
    </message>
    <message id="invisible_services.please_select_one">
        <source>Please select one</source>
        <translation>Veuillez en sélectionner un</translation>
    </message>
    <message id="invisible_services.select_a_service">
        <source>Select a service</source>
        <translation>Sélectionner un service</translation>
    </message>
    <message id="invisible_services.public_ip_of_the_server">
        <source>Public IP of the server</source>
        <translation>IP publique du serveur</translation>
    </message>
    <message id="invisible_services.private_url_of_the_service">
        <source>Private URL of the service</source>
        <translation>URL privée du service</translation>
    </message>
    <message id="invisible_services.open_service_in_browser">
        <source>Open service in browser</source>
        <translation>Ouvrir le service dans le navigateur</translation>
    </message>
    <message id="invisible_services.the_selected_service_is_inactive">
        <source>The selected service is inactive</source>
        <translation>Le service sélectionné est inactif</translation>
    </message>
    <message id="invisible_services.open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="invisible_services.service_info">
        <source>Service info</source>
        <translation>Informations sur le service</translation>
    </message>
    <message id="invisible_services.name_name">
        <source>Name: {name}</source>
        <translation>Nom : {name}</translation>
    </message>
    <message id="invisible_services.organization_name">
        <source>Organization: {name}</source>
        <translation>Organisation : {name}</translation>
    </message>
    <message id="invisible_services.status_status">
        <source>Status: {status}</source>
        <translation>Statut : {status}</translation>
    </message>
    <message id="invisible_services.local_uri_uri">
        <source>Local URI: {uri}</source>
        <translation>URI locale : {uri}</translation>
    </message>
    <message id="invisible_services.online">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="invisible_services.offline">
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="invisible_services.no_app_installed_to_handle_this_link">
        <source>No app installed to handle this link</source>
        <translation>Aucune application installée pour ouvrir ce lien</translation>
    </message>
    <message id="invisible_services.could_not_open_link">
        <source>Could not open link</source>
        <translation>Impossible d'ouvrir le lien</translation>
    </message>
    <message id="invisible_services.invalid_url_scheme">
        <source>Invalid URL scheme</source>
        <translation>Schéma d'URL non valide</translation>
    </message>
    <message id="invisible_services.failed_to_open_link">
        <source>Failed to open link</source>
        <translation>Échec de l'ouverture du lien</translation>
    </message>
    <message id="invisible_services.copy_link">
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message id="invisible_services.platform_error">
        <source>Platform error</source>
        <translation>Erreur de la plateforme</translation>
    </message>
    <message id="my_account.current_plan">
        <source>Current plan</source>
        <translation>Forfait actuel</translation>
    </message>
    <message id="my_account.plan_expiration_date_expirationdate">
        <source>Plan expiration date: {expirationDate}</source>
        <translation>Date d'expiration du forfait : {expirationDate}</translation>
    </message>
    <message id="my_account.quelvane_account">
        <source>Quelvane account</source>
        <translation>Compte Quelvane</translation>
    </message>
    <message id="my_account.privacy_policy">
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="my_account.follow_us_on">
        <source>Follow us on</source>
        <translation>Suivez-nous sur</translation>
    </message>
    <message id="settings.application_settings">
        <source>Application settings</source>
        <translation>Paramètres de l'application</translation>
    </message>
    <message id="settings.launch_at_computers_startup">
        <source>Launch at computer's startup</source>
        <translation>Lancer au démarrage de l'ordinateur</translation>
    </message>
    <message id="settings.enable_debug_log">
        <source>Enable debug log</source>
        <translation>Activer le journal de débogage</translation>
    </message>
    <message id="settings.enable_log_timestamp">
        <source>Enable log timestamp</source>
        <translation>Activer l'horodatage du journal</translation>
    </message>
    <message id="settings.the_quelvane_service_will_need_to_be_restarted_do_you_w">
        <source>The Quelvane service will need to be restarted. Do you want to continue?</source>
        <translation>Le service Quelvane devra être redémarré. Voulez-vous continuer ?</translation>
    </message>
    <message id="settings.change_dns_server">
        <source>Change DNS server</source>
        <translation>Changer de serveur DNS</translation>
    </message>
    <message id="settings.optimize_by_disabling_ipv6_when_app_opens">
        <source>Optimize by disabling IPv6 when App opens</source>
        <translation>Optimiser en désactivant IPv6 à l'ouverture de l'application</translation>
    </message>
    <message id="settings.port.connection_port">
        <source>Connection port</source>
        <translation>Port de connexion</translation>
    </message>
    <message id="settings.port.change_port">
        <source>Change port</source>
        <translation>Changer de port</translation>
    </message>
    <message id="settings.port.select_connection_port">
        <source>Select connection port</source>
        <translation>Sélectionner le port de connexion</translation>
    </message>
    <message id="settings.port.automatic">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="authentication_settings.authentication_settings">
        <source>Authentication Settings</source>
        <translation>Paramètres d'authentification</translation>
    </message>
    <message id="authentication_settings.current_user_information">
        <source>Current User Information</source>
        <translation>Informations sur l'utilisateur actuel</translation>
    </message>
    <message id="authentication_settings.username">
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="authentication_settings.unknown">
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message id="authentication_settings.change_password">
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message id="authentication_settings.copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="authentication_settings.role">
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message id="authentication_settings.admin">
        <source>Admin</source>
        <translation>Administrateur</translation>
    </message>
    <message id="authentication_settings.user">
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="authentication_settings.user_management">
        <source>User Management</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message id="authentication_settings.add_new_user">
        <source>Add New User</source>
        <translation>Ajouter un nouvel utilisateur</translation>
    </message>
    <message id="authentication_settings.role_2">
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message id="authentication_settings.actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="authentication_settings.copy_username">
        <source>Copy username</source>
        <translation>Copier le nom d'utilisateur</translation>
    </message>
    <message id="authentication_settings.delete_user">
        <source>Delete user</source>
        <translation>Supprimer l'utilisateur</translation>
    </message>
    <message id="authentication_settings.username_copied_to_clipboard">
        <source>{username} copied to clipboard</source>
        <translation>{username} copié dans le presse-papiers</translation>
    </message>
    <message id="authentication_settings.confirm_delete">
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message id="authentication_settings.are_you_sure_you_want_to_delete_user_username">
        <source>Are you sure you want to delete user: {username}</source>
        <translation>Voulez-vous vraiment supprimer l'utilisateur : {username}</translation>
    </message>
    <message id="authentication_settings.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="authentication_settings.user_username_deleted">
        <source>User {username} deleted</source>
        <translation>Utilisateur {username} supprimé</translation>
    </message>
    <message id="authentication_settings.delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="authentication_settings.change_password_2">
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message id="authentication_settings.current_password">
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message id="authentication_settings.new_password">
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="authentication_settings.confirm_new_password">
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message id="authentication_settings.password_must_be_at_least_12_characters_long">
        <source>Password must be at least 12 characters long</source>
        <translation>Le mot de passe doit comporter au moins 12 caractères</translation>
    </message>
    <message id="authentication_settings.usernameemail">
        <source>Username/Email</source>
        <translation>Nom d'utilisateur/e-mail</translation>
    </message>
    <message id="authentication_settings.password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="authentication_settings.confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="authentication_settings.admin_user">
        <source>Admin User</source>
        <translation>Utilisateur administrateur</translation>
    </message>
    <message id="authentication_settings.grant_administrative_privileges">
        <source>Grant administrative privileges</source>
        <translation>Accorder les droits d'administration</translation>
    </message>
    <message id="authentication_settings.add_user">
        <source>Add User</source>
        <translation>Ajouter l'utilisateur</translation>
    </message>
    <message id="authentication_settings.please_enter_a_username">
        <source>Please enter a username</source>
        <translation>Veuillez saisir un nom d'utilisateur</translation>
    </message>
    <message id="authentication_settings.please_enter_a_password">
        <source>Please enter a password</source>
        <translation>Veuillez saisir un mot de passe</translation>
    </message>
    <message id="authentication_settings.passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="authentication_settings.user_username_added_successfully">
        <source>User {username} added successfully!</source>
        <translation>Utilisateur {username} ajouté avec succès !</translation>
    </message>
    <message id="authentication_settings.please_enter_your_current_password">
        <source>Please enter your current password</source>
        <translation>Veuillez saisir votre mot de passe actuel</translation>
    </message>
    <message id="authentication_settings.please_enter_a_new_password">
        <source>Please enter a new password</source>
        <translation>Veuillez saisir un nouveau mot de passe</translation>
    </message>
    <message id="authentication_settings.new_passwords_do_not_match">
        <source>New passwords do not match</source>
        <translation>Les nouveaux mots de passe ne correspondent pas</translation>
    </message>
    <message id="authentication_settings.new_password_must_be_different_from_current_password">
        <source>New password must be different from current password</source>
        <translation>Le nouveau mot de passe doit être différent du mot de passe actuel</translation>
    </message>
    <message id="authentication_settings.password_changed_successfully">
        <source>Password changed successfully</source>
        <translation>Mot de passe modifié avec succès</translation>
    </message>
    <message id="authentication_settings.username_already_exists">
        <source>Username already exists</source>
        <translation>Ce nom d'utilisateur existe déjà</translation>
    </message>
    <message id="authentication_settings.current_password_is_incorrect">
        <source>Current password is incorrect</source>
        <translation>Le mot de passe actuel est incorrect</translation>
    </message>
    <message id="authentication_settings.enter_your_local_credentials_to_access_this_page">
        <source>Enter your local credentials to access this page</source>
        <translation>Saisissez vos identifiants locaux pour accéder à cette page</translation>
    </message>
    <message id="authentication_settings.end_web_session">
        <source>End web session</source>
        <translation>Terminer la session web</translation>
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
        <translation>Voulez-vous capturer le trafic du routeur ?</translation>
    </message>
    <message id="anonymisation_platform.selected_data_source">
        <source>Selected data source:</source>
        <translation>Source de données sélectionnée :</translation>
    </message>
    <message id="anonymisation_platform.local_traffic_capture">
        <source>local traffic capture</source>
        <translation>capture du trafic local</translation>
    </message>
    <message id="anonymisation_platform.select_data_source">
        <source>Select data source</source>
        <translation>Sélectionner la source de données</translation>
    </message>
    <message id="anonymisation_platform.enter_rule_name">
        <source>Enter rule name</source>
        <translation>Saisissez le nom de la règle</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_address">
        <source>Enter destination address</source>
        <translation>Saisissez l'adresse de destination</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_port">
        <source>Enter destination port</source>
        <translation>Saisissez le port de destination</translation>
    </message>
    <message id="anonymisation_platform.enter_source_address">
        <source>Enter source address</source>
        <translation>Saisissez l'adresse source</translation>
    </message>
    <message id="anonymisation_platform.enter_source_port">
        <source>Enter source port</source>
        <translation>Saisissez le port source</translation>
    </message>
    <message id="anonymisation_platform.enter_protocol_name">
        <source>Enter protocol name</source>
        <translation>Saisissez le nom du protocole</translation>
    </message>
    <message id="anonymisation_platform.route">
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message id="anonymisation_platform.create">
        <source>Create +</source>
        <translation>Créer +</translation>
    </message>
    <message id="anonymisation_platform.filters">
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message id="anonymisation_platform.you_dont_yet_have_any_rules_please_create_one_if_you_wa">
        <source>You don't yet have any rules. Please create one if you want to use multiroute</source>
        <translation>Vous n'avez encore aucune règle. Veuillez en créer une si vous souhaitez utiliser plusieurs routes</translation>
    </message>
    <message id="anonymisation_platform.quelvane_route">
        <source>Quelvane route</source>
        <translation>Route Quelvane</translation>
    </message>
    <message id="anonymisation_platform.define_your_quelvane_route">
        <source>Define your Quelvane route</source>
        <translation>Définissez votre route Quelvane</translation>
    </message>
    <message id="anonymisation_platform.manage_route">
        <source>Manage Route</source>
        <translation>Gérer la route</translation>
    </message>
    <message id="anonymisation_platform.rule_name_is_required">
        <source>Rule name is required</source>
        <translation>Le nom de la règle est obligatoire</translation>
    </message>
    <message id="anonymisation_platform.enter_destination_filter">
        <source>Enter Destination Filter</source>
        <translation>Saisissez le filtre de destination</translation>
    </message>
    <message id="anonymisation_platform.enter_source_filter">
        <source>Enter Source Filter</source>
        <translation>Saisissez le filtre de source</translation>
    </message>
    <message id="anonymisation_platform.name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="anonymisation_platform.route_id">
        <source>Route Id</source>
        <translation>ID de route</translation>
    </message>
    <message id="anonymisation_platform.source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="anonymisation_platform.source_filters">
        <source>Source Filters</source>
        <translation>Filtres de source</translation>
    </message>
    <message id="anonymisation_platform.destination">
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message id="anonymisation_platform.destination_filters">
        <source>Destination Filters</source>
        <translation>Filtres de destination</translation>
    </message>
    <message id="anonymisation_platform.connect_selected">
        <source>Connect Selected</source>
        <translation>Connecter la sélection</translation>
    </message>
    <message id="anonymisation_platform.disconnect_selected">
        <source>Disconnect Selected</source>
        <translation>Déconnecter la sélection</translation>
    </message>
    <message id="anonymisation_platform.total_number_of_active_routes_activeroutes">
        <source>Total number of active routes: {activeRoutes}</source>
        <translation>Nombre total de routes actives : {activeRoutes}</translation>
    </message>
    <message id="anonymisation_platform.connect_all">
        <source>Connect all</source>
        <translation>Tout connecter</translation>
    </message>
    <message id="anonymisation_platform.disconnect_all">
        <source>Disconnect all</source>
        <translation>Tout déconnecter</translation>
    </message>
    <message id="anonymisation_platform.select_refreshn_period">
        <source>Select Refresh
 period</source>
        <translation>Choisir la période
 d'actualisation</translation>
    </message>
    <message id="anonymisation_platform.refresh_routes">
        <source>Refresh routes</source>
        <translation>Actualiser les routes</translation>
    </message>
    <message id="anonymisation_platform.delete_confirmation">
        <source>Delete confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message id="anonymisation_platform.are_you_sure_you_want_to_delete_this_route">
        <source>Are you sure you want to delete this route?</source>
        <translation>Voulez-vous vraiment supprimer cette route ?</translation>
    </message>
    <message id="anonymisation_platform.import">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="anonymisation_platform.export">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="anonymisation_platform.saved_config_successfully_in_download">
        <source>Saved config successfully in download</source>
        <translation>Configuration enregistrée avec succès dans Téléchargements</translation>
    </message>
    <message id="anonymisation_platform.number_of_reconnect_tries">
        <source>Number of reconnect tries</source>
        <translation>Nombre de tentatives de reconnexion</translation>
    </message>
    <message id="anonymisation_platform.tenant">
        <source>Tenant</source>
        <translation>Locataire</translation>
    </message>
    <message id="anonymisation_platform.failed_to_parse_fields_for_destination_filter_destinati">
        <source>Failed to parse fields for destination filter. Destination filter must include protocols, addresses, and ports.</source>
        <translation>Impossible d'analyser les champs du filtre de destination. Le filtre de destination doit comporter des protocoles, des adresses et des ports.</translation>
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
        <translation>Format : protocoles;adresses;ports 
 Exemple : tcp;any;!80

Protocoles : un seul protocole est autorisé : tcp, udp, icmp ou any/*
 Adresses : IP, plages (192.168.1.1-8.8.8.8), exclusions (!8.8.8.8) ou any/*
 Ports : numéros, plages (2000-2050), exclusions (!80) ou any/*

Conseils :
 Utilisez ! pour exclure des valeurs
 Utilisez - pour les plages
 Séparez plusieurs valeurs par des virgules
 Saisissez une règle par ligne</translation>
    </message>
    <message id="anonymisation_platform.filter_format">
        <source>Filter Format</source>
        <translation>Format du filtre</translation>
    </message>
    <message id="anonymisation_platform.unable_to_validate_token_please_try_logging_in_again">
        <source>Unable to validate token. Please try logging in again.</source>
        <translation>Impossible de valider le jeton. Veuillez vous reconnecter.</translation>
    </message>
    <message id="anonymisation_platform.your_quelvane_plan_has_changed_some_features_may_be_upd">
        <source>Your Quelvane plan has changed. Some features may be updated.</source>
        <translation>Votre forfait Quelvane a changé. Certaines fonctionnalités peuvent être mises à jour.</translation>
    </message>
    <message id="anonymisation_platform.your_session_has_expired_please_log_in_again">
        <source>Your session has expired. Please log in again.</source>
        <translation>Votre session a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message id="anonymisation_platform.stop_routes">
        <source>Stop Routes</source>
        <translation>Arrêter les routes</translation>
    </message>
    <message id="anonymisation_platform.retrying_in_seconds">
        <source>Retrying in {second}s</source>
        <translation>Nouvel essai dans {second}s</translation>
    </message>
    <message id="anonymisation_platform.retrying">
        <source>Retrying</source>
        <translation>Nouvel essai</translation>
    </message>
    <message id="anonymisation_platform.click_here_to_expand">
        <source>(Click here to expand)</source>
        <translation>(Cliquez ici pour développer)</translation>
    </message>
    <message id="anonymisation_platform.tunnel_route">
        <source>Tunnel Route</source>
        <translation>Route tunnel</translation>
    </message>
    <message id="anonymisation_platform.privacy_route">
        <source>Privacy Route</source>
        <translation>Route de confidentialité</translation>
    </message>
    <message id="anonymisation_platform.quelvane_tunnel_route">
        <source>Quelvane tunnel route</source>
        <translation>Route tunnel Quelvane</translation>
    </message>
    <message id="anonymisation_platform.quelvane_privacy_route">
        <source>Quelvane privacy route</source>
        <translation>Route de confidentialité Quelvane</translation>
    </message>
    <message id="anonymisation_platform.active_reference_id">
        <source>Active reference ID</source>
        <translation>ID de référence actif</translation>
    </message>
    <message id="anonymisation_platform.status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="data_consumption.youve_used_monthlypercent_of_your_monthly_data_limit">
        <source>You've used {monthlyPercent}% of your monthly data limit</source>
        <translation>Vous avez utilisé {monthlyPercent}% de votre limite mensuelle de données</translation>
    </message>
    <message id="data_consumption.youve_exceeded_your_monthly_data_limit_monthlypercent">
        <source>You've exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Vous avez dépassé votre limite mensuelle de données : {monthlyPercent}%</translation>
    </message>
    <message id="data_consumption.youve_significantly_exceeded_your_monthly_data_limit_mo">
        <source>You've significantly exceeded your monthly data limit {monthlyPercent}%</source>
        <translation>Vous avez largement dépassé votre limite mensuelle de données : {monthlyPercent}%</translation>
    </message>
    <message id="ornet.link.the_service_is_not_running_the_client_keeps_trying">
        <source>The service is not running; the client keeps trying on its own.</source>
        <translation>Le service n'est pas lancé ; le client réessaie de lui-même.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user_uid">
        <source>The service pipes belong to another user (uid {uid}), so the client does not use them.</source>
        <translation>Les tubes du service appartiennent à un autre utilisateur (UID {uid}) ; le client ne les utilise donc pas.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_belong_to_another_user">
        <source>The service pipes belong to another user, so the client does not use them.</source>
        <translation>Les tubes du service appartiennent à un autre utilisateur ; le client ne les utilise donc pas.</translation>
    </message>
    <message id="ornet.link.the_service_pipes_cannot_be_opened_error">
        <source>The service pipes cannot be opened (error {error}).</source>
        <translation>Impossible d'ouvrir les tubes du service (erreur {error}).</translation>
    </message>
    <message id="ornet.link.the_service_did_not_answer_in_time">
        <source>The service did not answer in time.</source>
        <translation>Le service n'a pas répondu à temps.</translation>
    </message>
    <message id="ornet.link.the_service_answered_something_the_client_cannot_read">
        <source>The service answered something the client cannot read.</source>
        <translation>Le service a répondu quelque chose que le client ne peut pas lire.</translation>
    </message>
    <message id="ornet.link.the_client_tries_again_in_a_few_seconds">
        <source>The client tries again in a few seconds.</source>
        <translation>Le client réessaiera dans quelques secondes.</translation>
    </message>
    <message id="ornet.app.invisible_access">
        <source>Invisible Access</source>
        <translation>Accès invisible</translation>
    </message>
    <message id="ornet.app.access">
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message id="ornet.app.services">
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message id="ornet.app.application_encountered_an_unknown_error">
        <source>Application encountered an unknown error.</source>
        <translation>L'application a rencontré une erreur inconnue.</translation>
    </message>
    <message id="ornet.app.show_password">
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message id="ornet.app.hide_password">
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message id="ornet.app.lost_connection_to_quelvaned_service">
        <source>Lost connection to quelvaned service</source>
        <translation>Connexion au service quelvaned perdue</translation>
    </message>
    <message id="ornet.app.login_with_protocol_sso">
        <source>Login with {protocol} SSO</source>
        <translation>Se connecter avec le SSO {protocol}</translation>
    </message>
    <message id="ornet.app.no_browser_could_be_started_open_this_address_in_yo">
        <source>No browser could be started. Open this address in your browser:</source>
        <translation>Aucun navigateur n'a pu être lancé. Ouvrez cette adresse dans votre navigateur :</translation>
    </message>
    <message id="ornet.app.audit_logs">
        <source>Audit logs</source>
        <translation>Journaux d'audit</translation>
    </message>
    <message id="ornet.app.service_log">
        <source>Service log</source>
        <translation>Journal du service</translation>
    </message>
    <message id="ornet.app.city">
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message id="ornet.boot.connecting_to_the_service">
        <source>Connecting to the service…</source>
        <translation>Connexion au service…</translation>
    </message>
    <message id="ornet.boot.reading_the_service_configuration">
        <source>Reading the service configuration…</source>
        <translation>Lecture de la configuration du service…</translation>
    </message>
    <message id="ornet.boot.checking_the_service_identity">
        <source>Checking the service identity…</source>
        <translation>Vérification de l'identité du service…</translation>
    </message>
    <message id="ornet.boot.checking_your_session">
        <source>Checking your session…</source>
        <translation>Vérification de votre session…</translation>
    </message>
    <message id="ornet.boot.checking_for_a_new_version">
        <source>Checking for a new version…</source>
        <translation>Recherche d'une nouvelle version…</translation>
    </message>
    <message id="ornet.boot.loading_your_account">
        <source>Loading your account…</source>
        <translation>Chargement de votre compte…</translation>
    </message>
    <message id="ornet.link.lost_connection_to_quelvaned_service_the_client_reco">
        <source>Lost connection to quelvaned service.
The client reconnects on its own as soon as the service runs again; to start it: sudo systemctl start quelvaned</source>
        <translation>Connexion au service quelvaned perdue.
Le client se reconnecte tout seul dès que le service fonctionne à nouveau ; pour le démarrer : sudo systemctl start quelvaned</translation>
    </message>
    <message id="ornet.route.invisible_access_stopped_without_you_asking">
        <source>Invisible Access stopped without you asking: your traffic is no longer protected. Connect again to restore the protection.</source>
        <translation>Accès invisible s'est arrêté sans que vous l'ayez demandé : votre trafic n'est plus protégé. Reconnectez-vous pour rétablir la protection.</translation>
    </message>
    <message id="ornet.route.the_route_to_service_stopped_without_you_asking">
        <source>The route to {service} stopped without you asking.</source>
        <translation>La route vers {service} s'est arrêtée sans que vous l'ayez demandé.</translation>
    </message>
    <message id="ornet.route.a_route_stopped_without_you_asking">
        <source>A route stopped without you asking.</source>
        <translation>Une route s'est arrêtée sans que vous l'ayez demandé.</translation>
    </message>
    <message id="ornet.route.lost_the_service_while_routes_ran">
        <source>Lost the connection to the quelvaned service while your routes were running: your traffic may no longer be protected. The client keeps trying to reconnect.</source>
        <translation>La connexion au service quelvaned a été perdue pendant que vos routes fonctionnaient : votre trafic n'est peut-être plus protégé. Le client continue d'essayer de se reconnecter.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_blocked_by_the_kill_switch">
        <source>Retrying — your traffic is blocked by the kill switch until the route is back.</source>
        <translation>Nouvelle tentative — le kill switch bloque votre trafic jusqu'au retour de la route.</translation>
    </message>
    <message id="ornet.route.retrying_traffic_is_not_protected">
        <source>Retrying — your traffic is not protected until the route is back.</source>
        <translation>Nouvelle tentative — votre trafic n'est pas protégé jusqu'au retour de la route.</translation>
    </message>
    <message id="ornet.route.click_to_stop_retrying_and_disconnect">
        <source>Click to stop retrying and disconnect.</source>
        <translation>Cliquez pour arrêter les tentatives et vous déconnecter.</translation>
    </message>
    <message id="ornet.services.the_route_of_this_service_could_not_be_found">
        <source>The route of this service could not be found. Refresh the list and try again.</source>
        <translation>La route de ce service est introuvable. Actualisez la liste et réessayez.</translation>
    </message>
    <message id="ornet.web_auth.invalid_username_or_password">
        <source>Invalid username or password</source>
        <translation>Nom d'utilisateur ou mot de passe non valide</translation>
    </message>
    <message id="ornet.web_auth.connection_error_please_try_again">
        <source>Connection error. Please try again.</source>
        <translation>Erreur de connexion. Veuillez réessayer.</translation>
    </message>
    <message id="ornet.web_auth.you">
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message id="ornet.log_action.created">
        <source>Created</source>
        <translation>Créée</translation>
    </message>
    <message id="ornet.log_action.deleted">
        <source>Deleted</source>
        <translation>Supprimée</translation>
    </message>
    <message id="ornet.log_action.edited">
        <source>Edited</source>
        <translation>Modifiée</translation>
    </message>
    <message id="ornet.log_action.started">
        <source>Started</source>
        <translation>Démarrée</translation>
    </message>
    <message id="ornet.log_action.connected">
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message id="ornet.log_action.stopped">
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message id="ornet.log_action.failed">
        <source>Failed</source>
        <translation>Échouée</translation>
    </message>
    <message id="ornet.log_action.reconnecting">
        <source>Reconnecting</source>
        <translation>Reconnexion</translation>
    </message>
    <message id="ornet.log_action.refreshing">
        <source>Refreshing</source>
        <translation>Actualisation</translation>
    </message>
    <message id="ornet.log_status.success">
        <source>SUCCESS</source>
        <translation>SUCCÈS</translation>
    </message>
    <message id="ornet.log_status.failed">
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message id="ornet.log_status.partial">
        <source>PARTIAL</source>
        <translation>PARTIEL</translation>
    </message>
    <message id="ornet.audit_log.n_changes" numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n modification</numerusform>
            <numerusform>%n modifications</numerusform>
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
            <numerusform>+ %n autre</numerusform>
            <numerusform>+ %n autres</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_visits" numerus="yes">
        <source>%n visits</source>
        <translation>
            <numerusform>%n visite</numerusform>
            <numerusform>%n visites</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.n_items" numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message id="ornet.audit_log.route_id">
        <source>Route #{id}</source>
        <translation>Route n° {id}</translation>
    </message>
    <message id="ornet.audit_log.true">
        <source>true</source>
        <translation>oui</translation>
    </message>
    <message id="ornet.audit_log.false">
        <source>false</source>
        <translation>non</translation>
    </message>
    <message id="ornet.hop.ip_ip">
        <source>IP: {ip}</source>
        <translation>Adresse IP : {ip}</translation>
    </message>
    <message id="ornet.hop.country_country">
        <source>Country: {country}</source>
        <translation>Pays : {country}</translation>
    </message>
    <message id="ornet.hop.continent_continent">
        <source>Continent: {continent}</source>
        <translation>Continent : {continent}</translation>
    </message>
    <message id="ornet.route.off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="ornet.route.no_name">
        <source>No name</source>
        <translation>Sans nom</translation>
    </message>
    <message id="ornet.titles.become_invisible">
        <source>Become invisible</source>
        <translation>Devenez invisible</translation>
    </message>
    <message id="ornet.titles.invisible_services">
        <source>Invisible Services</source>
        <translation>Services invisibles</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_access">
        <source>Anonymisation Platform Access</source>
        <translation>Accès à la plateforme d'anonymisation</translation>
    </message>
    <message id="ornet.titles.anonymisation_platform_services">
        <source>Anonymisation Platform Services</source>
        <translation>Services de la plateforme d'anonymisation</translation>
    </message>
    <message id="ornet.route.not_available">
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message id="ornet.app.unknown_version">
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message id="ornet.files.saved_config_in_folder">
        <source>Saved config successfully in {folder}</source>
        <translation>Configuration enregistrée dans {folder}</translation>
    </message>
    <message id="ornet.select.no_matches">
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="ornet.select.search_countries">
        <source>Search by country or code</source>
        <translation>Rechercher par pays ou code</translation>
    </message>
    <message id="ornet.select.search_continents">
        <source>Search continents</source>
        <translation>Rechercher un continent</translation>
    </message>
    <message id="ornet.select.search_nodes">
        <source>Search by address, country, code or city</source>
        <translation>Rechercher par adresse, pays, code ou ville</translation>
    </message>
    <message id="ornet.tray.open_window">
        <source>Open window</source>
        <translation>Ouvrir la fenêtre</translation>
    </message>
    <message id="ornet.tray.quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="ornet.tray.keep_running_in_the_tray_when_the_window_is_closed">
        <source>Keep running in the tray when the window is closed</source>
        <translation>Rester dans la zone de notification à la fermeture de la fenêtre</translation>
    </message>
    <message id="ornet.tray.keeps_running_in_the_tray">
        <source>Quelvane Ornet keeps running here and your routes stay as they are. Choose Quit in the icon's menu to close it.</source>
        <translation>Quelvane Ornet continue de fonctionner ici et vos routes restent telles quelles. Choisissez Quitter dans le menu de l'icône pour le fermer.</translation>
    </message>
    <message id="ornet.desktop_entry.generic_name">
        <source>Anonymisation network client</source>
        <translation>Client du réseau d'anonymisation</translation>
    </message>
    <message id="ornet.desktop_entry.comment">
        <source>Protect your traffic with routes through the Quelvane network</source>
        <translation>Protégez votre trafic avec des routes à travers le réseau Quelvane</translation>
    </message>
    <message id="ornet.desktop_entry.keywords">
        <source>anonymity;privacy;route;network;kill switch;</source>
        <translation>anonymat;confidentialité;route;réseau;coupe-circuit;</translation>
    </message>
</context>
</TS>
