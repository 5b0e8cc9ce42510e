/*
 * Runs the commands of the top bar through a table that maps each one to a function taking the
 * screen it was asked from. Callers can add or replace entries, and run() looks them up at each
 * press. Signing out bypasses the table, because it is a coroutine that has to report its own
 * failure.
 */
#include "quelvane_app/main_app/topbar_commands.h"

#include "quelvane_app/main_app/web_session_commands.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/token_validity_provider.h"
#include "quelvane_app/screens/audit_logs/audit_logs_screen.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_app/screens/logs_viewer/logs_dialog.h"
#include "quelvane_app/screens/logs_viewer/report_bug_dialog.h"
#include "quelvane_app/screens/settings/language_dialog.h"
#include "quelvane_app/screens/settings/settings_page.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QPointer>
#include <QWidget>
#include <map>

namespace {
// The table is built on the first call, so registering an opener does not depend on the order in
// which static objects are initialised. The reference lets setOpener change the same table that
// run() reads.
std::map<QVTopbarItem, TopbarCommands::Opener> &openers()
{
    static std::map<QVTopbarItem, TopbarCommands::Opener> registered{
        {QVTopbarItem::myAccount,
         [](QWidget *screen) { openWebLink(screen, consolePage(QStringLiteral("/dashboard/profile/"))); }},
        {QVTopbarItem::settings, [](QWidget *screen) { showSettingsDialog(screen); }},
        {QVTopbarItem::changeLanguage, [](QWidget *screen) { showChangeLanguageDialog(screen); }},
        {QVTopbarItem::authenticationSettings,
         [](QWidget *screen) { WebSessionCommands::openAuthenticationSettings(screen); }},
        {QVTopbarItem::endWebSession,
         [](QWidget *) { startDetached(WebSessionCommands::endWebSession(), "Ending the web session failed"); }},
        {QVTopbarItem::showLogs, [](QWidget *screen) { showLogsDialog(screen); }},
        {QVTopbarItem::auditLogs, [](QWidget *screen) { showAuditLogDialog(screen); }},
        {QVTopbarItem::reportBug, [](QWidget *screen) { showReportBugDialog(screen); }},
    };
    return registered;
}

// The screen may be destroyed while the sign-out is awaited; the QPointer is then null, and the
// failure is logged without an alert.
QCoro::Task<void> signOut(QPointer<QWidget> screen)
{
    try {
        co_await signOutAndShowSignIn();
    } catch (const std::exception &e) {
        logger().error(std::string("Sign-out failed: ") + e.what());
        if (screen) {
            showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
        }
    }
}
} // namespace

void TopbarCommands::setOpener(QVTopbarItem item, Opener opener)
{
    openers()[item] = std::move(opener);
}

void TopbarCommands::run(QVTopbarItem item, QWidget *screen)
{
    if (item == QVTopbarItem::signOut) {
        startDetached(signOut(screen), "Sign-out failed");
        return;
    }
    const auto found = openers().find(item);
    // An entry can exist and still be empty, and calling an empty std::function would throw.
    if (found == openers().end() || !found->second) {
        logger().warning(std::string("No dialog registered for the menu command ") + toString(item));
        return;
    }
    found->second(screen);
}
