/*
 * Takes the pictures of the logs by driving the running app like a user. A short connection comes
 * first, so that there are entries to show; then the audit window is photographed tab by tab, with
 * the details of one entry, and the log viewer last. Steps wait for a state, or settle for a fixed
 * time, before a picture is taken. A step that fails is counted in the Shots object instead of
 * stopping the program.
 */
#include "audit_logs_shots.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/topbar_commands.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/audit_logs/action_logs_screen.h"
#include "quelvane_app/screens/audit_logs/audit_logs_screen.h"
#include "quelvane_app/screens/audit_logs/log_details_dialog.h"
#include "quelvane_app/screens/audit_logs/traffic_logs_screen.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/logs_viewer/logs_dialog.h"
#include "quelvane_i18n/catalogue.h"
#include "shot_support.h"

#include <QApplication>

namespace {
// Finds a window that was opened without handing back a pointer: the first visible top-level
// widget of type T, or null when there is none.
template <typename T> T *shownTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

void setLocale(const char *locale)
{
    i18n::Catalogue::instance().setLocaleRaw(QString::fromLatin1(locale));
    settle(200);
}

// English keeps the bare name and German gets a suffix: "log_viewer" with "de" becomes
// "log_viewer_de".
QString named(const char *name, const char *locale)
{
    return QString::fromLatin1(name) + (QLatin1String(locale) == QLatin1String("de") ? QStringLiteral("_de") : QString());
}

// Connects Invisible Access, lets a little traffic pass and disconnects, so that both logs have
// something of this session to show.
bool connectAndDisconnect(MainAppOnDesktop *window)
{
    AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess);
    auto *page = window->findChild<InvisibleAccessPage *>();
    auto &access = InvisibleAccessProvider::instance();
    if (!page)
        return false;
    // The same button starts and stops the route, so the route must be inactive on entry for this
    // click to connect.
    page->panel()->connectButton()->click();
    if (!waitUntil([&] { return access.status() == UserRouteStatus::ROUTE_ACTIVE; }))
        return false;
    settle(1500);
    page->panel()->connectButton()->click();
    return waitUntil([&] { return access.status() == UserRouteStatus::ROUTE_INACTIVE; });
}
} // namespace

void takeAuditLogShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(700, 900);
    if (!connectAndDisconnect(window)) {
        shots.fail("invisible access route for the logs");
        return;
    }
    TopbarCommands::run(QVTopbarItem::auditLogs, window);
    AuditLogsScreen *audit = shownTopLevel<AuditLogsScreen>();
    if (!audit || !waitUntil([audit] { return !audit->actionLogs()->isLoading(); })) {
        shots.fail("audit logs");
        return;
    }
    audit->resize(1280, 720);
    // Pictures of the audit window need a Shots object of their own, bound to that window but
    // saving to the same directory. Its failures are added to the caller's count further down.
    Shots auditShots(audit, shots.dir());
    bothLanguages(auditShots, QStringLiteral("audit_logs_actions"));

    for (const char *locale : {"en", "de"}) {
        setLocale(locale);
        // The dialog is opened anew after the locale change, once per language.
        audit->actionLogs()->openDetails(0);
        auto *details = shownTopLevel<LogDetailsDialog>();
        if (!details) {
            auditShots.fail("log details");
            break;
        }
        // Centred across the audit window, 40 px below its top: a dialog 600 wide in the 1280 wide
        // window starts at x = 340.
        details->move(audit->mapToGlobal(QPoint((audit->width() - details->width()) / 2, 40)));
        settle(300);
        auditShots.takeWith(named("audit_logs_details", locale), details);
        details->close();
        settle(100);
    }
    // Also reached through the break above, so a failed details picture still leaves the app in
    // English for the next ones.
    setLocale("en");

    audit->showTab(1);
    if (!waitUntil([audit] { return !audit->trafficLogs()->isLoading(); })) {
        auditShots.fail("traffic logs");
    } else {
        bothLanguages(auditShots, QStringLiteral("audit_logs_traffic"));
    }
    shots.failures += auditShots.failures;
    audit->close();
    settle(100);

    for (const char *locale : {"en", "de"}) {
        setLocale(locale);
        QVModal *viewer = showLogsDialog(window);
        auto *content = viewer->findChild<LogsDialogContent *>();
        if (!waitUntil([content] { return content->state() != LogsState::loading; })) {
            shots.fail("log viewer");
            viewer->close();
            // Leaves the loop rather than the function, so that the locale is still reset below.
            break;
        }
        settle(600);
        shots.takeWith(named("log_viewer", locale), viewer);
        viewer->close();
        settle(100);
    }
    setLocale("en");
}
