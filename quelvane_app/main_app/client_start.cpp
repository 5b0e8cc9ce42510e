/*
 * Holds the start-up steps that need the application object, plus the call that brings the window
 * forward. The settings step installs the log file, so the look step that follows it can report a
 * font failure there.
 */
#include "quelvane_app/main_app/client_start.h"

#include "quelvane_app/application/startup_trace.h"
#include "quelvane_app/components/kit_resources.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/providers/token_validity_provider.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_rotation.h"
#include "quelvane_runtime/quelvane_preferences.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

// Both halves in their order, for a caller with nothing to do between them; main() calls them
// apart, to apply the launch options in between.
void prepareClient()
{
    prepareSettings();
    prepareLook();
}

void prepareSettings()
{
    // QSettings and QStandardPaths build their default locations from these two names, so they are
    // set before the preferences and the log file.
    QApplication::setApplicationName(QStringLiteral("Quelvane Ornet"));
    QApplication::setOrganizationName(QStringLiteral("Quelvane"));
    // The desktop ties the windows to the menu entry by this name (the Wayland application id).
    QGuiApplication::setDesktopFileName(QLatin1String(Config::APP_ID));
    QuelvanePreferences::init();
    // Reads the stored language, so the preferences must be initialised first.
    i18n::Catalogue::instance().setLocaleRaw(QuelvanePreferences::getLanguage());
    StartupTrace::mark(StartupTrace::milestone::catalogueLoaded);
    DailyLogFile::install();
    StartupTrace::logReady();
}

void prepareLook()
{
    initKitResources();
    if (!registerManropeFont()) {
        logger().warning("The Manrope font could not be loaded; the desktop's font is used");
    }
    StartupTrace::mark(StartupTrace::milestone::fontsLoaded);
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(QVAssets::appIcon)));
}

void createStateHolders()
{
    // The returned references are dropped: the calls are made only to create the holders, and the
    // order of these lines is the order of creation.
    GlobalProvider::instance();
    AppRouterProvider::instance();
    AuthProvider::instance();
    InvisibleAccessProvider::instance();
    InvisibleServiceProvider::instance();
    AnonymizationPlatformProvider::instance();
    AnonymizationServiceProvider::instance();
    PageRefreshProvider::instance();
    BrimwallProvider::instance();
    WebAuthenticationProvider::instance();
    TokenValidityProvider::instance();
}

void showAndFocus(QWidget *window)
{
    window->show();
    // show() alone can leave an already open window behind others; raise() changes the stacking,
    // and activateWindow() asks for the keyboard focus, which the window system may refuse.
    window->raise();
    window->activateWindow();
}
