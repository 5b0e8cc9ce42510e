/*
 * Photographs the app's web mode against the web server whose port the simulator reports. The app
 * is pointed at that server and rebooted, the sign-in form is filled in and submitted, and the
 * settings dialog is opened over the signed-in window. A step that times out is recorded in shots,
 * and every return after WebMode::enable also calls WebMode::disable.
 */
#include "web_mode_shots.h"

#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/providers/web_mode.h"
#include "quelvane_app/screens/auth/web_auth_page.h"
#include "quelvane_app/screens/auth/web_authentication_settings.h"
#include "quelvane_models/json_reader.h"
#include "shot_support.h"
#include "sim_process.h"

#include <QUrl>

void takeWebModeShots(MainAppOnDesktop *window, Shots &shots, const SimProcess &sim)
{
    const Json status = Json::parse(sim.ctl({QStringLiteral("status")}).toStdString(), nullptr, false);
    // With exceptions off, bad JSON comes back as a discarded value, so test that before value(),
    // which throws on anything but an object. A missing webPort defaults to 0 and fails too.
    if (status.is_discarded() || !status.value("webPort", 0)) {
        shots.fail("web endpoints");
        return;
    }
    const QUrl server(QStringLiteral("http://127.0.0.1:%1").arg(status["webPort"].get<int>()));
    auto &web = WebAuthenticationProvider::instance();
    WebMode::enable(server);
    web.setServerUrl(server);
    const auto route = [] { return AppRouterProvider::instance().current(); };
    QuelvaneApplication::instance().reboot();
    if (!waitUntil([&] { return window->findChild<WebAuthPage *>() != nullptr; })) {
        shots.fail("web sign-in page");
        WebMode::disable();
        return;
    }
    settle();
    bothLanguages(shots, QStringLiteral("web_sign_in"));

    auto *page = window->findChild<WebAuthPage *>();
    page->usernameInput()->setText(QStringLiteral("admin"));
    page->passwordInput()->setText(QStringLiteral("quelvane-admin"));
    page->loginButton()->click();
    // Leaving the login route is not enough: loading also differs from it, so both are excluded.
    if (!waitUntil([&] { return route() != AppRoute::webAuthLogin && route() != AppRoute::loading; })) {
        shots.fail("web sign-in");
        WebMode::disable();
        return;
    }
    WebAuthenticationSettings *dialog = showWebAuthenticationSettings(window->mainApp());
    if (waitUntil([&] { return dialog->isLoaded(); })) {
        settle();
        bothLanguages(shots, QStringLiteral("web_authentication_settings"), dialog);
    } else {
        // No return here, so the dialog is still closed and web mode switched off below.
        shots.fail("authentication settings");
    }
    dialog->close();
    WebMode::disable();
}
