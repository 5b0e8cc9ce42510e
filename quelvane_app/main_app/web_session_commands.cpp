/*
 * Carries out the web mode commands for the authentication settings and for signing out. Each
 * checks for web mode first, and outside it only logs a warning.
 */
#include "quelvane_app/main_app/web_session_commands.h"

#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/providers/web_mode.h"
#include "quelvane_app/screens/auth/web_authentication_settings.h"
#include "quelvane_runtime/log_desktop.h"

void WebSessionCommands::openAuthenticationSettings(QWidget *screen)
{
    if (!WebMode::enabled()) {
        logger().warning("Authentication settings are only offered in web mode");
        return;
    }
    showWebAuthenticationSettings(screen);
}

QCoro::Task<void> WebSessionCommands::endWebSession()
{
    if (!WebMode::enabled()) {
        logger().warning("There is no web session outside web mode");
        co_return;
    }
    // The reboot waits until the logout has finished; if the logout throws, the exception reaches
    // the caller and no reboot follows.
    co_await WebAuthenticationProvider::instance().logout();
    QuelvaneApplication::instance().reboot();
}
