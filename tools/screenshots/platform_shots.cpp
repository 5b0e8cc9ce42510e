/*
 * Builds a small set of platform routes through the provider and photographs the screen before,
 * during and after that work. The empty table comes first, so no route may exist when it starts;
 * three routes are then created, one is started, and the editor is opened on a stored one. Steps
 * that later pictures depend on report a failure and return early. Once the editor loop is
 * reached, the closing steps run even if an editor fails.
 */
#include "platform_shots.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_i18n/catalogue.h"
#include "shot_support.h"

#include <memory>

namespace {
// Fills the provider's edit fields, which all routes share, and then asks it to create a route
// from them. The reset comes first so that nothing from the previous route leaks into the next. An
// exception leaves the flag false, so a failure shows as the wait running into its time limit.
bool createRoute(QWidget *screen, const QString &name, const QString &filters, const std::string &source)
{
    AnonymizationPlatformProvider::instance().resetRouteSettings();
    AnonymizationPlatformProvider::instance().setRouteNameField(name);
    AnonymizationPlatformProvider::instance().setDestinationFilterField(filters);
    AnonymizationPlatformProvider::instance().setDataSourceConstarint(source);
    // The flag is shared because the coroutine may still be running when the wait gives up. It and
    // the screen are passed as parameters, which are kept in the coroutine's frame; captures would
    // die with the temporary lambda.
    auto done = std::make_shared<bool>(false);
    [](QWidget *screen, std::shared_ptr<bool> done) -> QCoro::Task<void> {
        try {
            *done = co_await AnonymizationPlatformProvider::instance().createNewRoute(screen);
        } catch (...) {
        }
    }(screen, done);
    return waitUntil([done] { return *done; });
}

} // namespace

void takePlatformShots(MainAppOnDesktop *window, Shots &shots)
{
    window->resize(1600, 820);
    AppRouterProvider::instance().navigateTo(AppRoute::anonymizationPlatform);
    // Looked up anew on each call, since the page may not exist until the navigation has taken
    // effect.
    auto page = [window] { return window->findChild<AnonymisationPlatformPage *>(); };
    if (!waitUntil([&] { return page() && page()->refreshDriver()->completedFetches() > 0; })) {
        shots.fail("platform screen");
        return;
    }
    settle();
    bothLanguages(shots, QStringLiteral("platform_empty"));

    QWidget *panel = page()->panel();
    // The chain stops at the first route that fails, so the table is photographed only with all
    // three present.
    const bool created =
        createRoute(panel, QStringLiteral("Office mail"), QStringLiteral("tcp;any;25,587\nudp;8.8.8.8;53"),
                    "local_traffic_capture") &&
        createRoute(panel, QStringLiteral("Research lab"), QStringLiteral("tcp;10.0.0.1-10.0.0.9;443"),
                    "local_traffic_capture") &&
        createRoute(panel, QStringLiteral("Backups"), QStringLiteral("any;192.168.1.20;!22"),
                    "local_traffic_capture");
    if (!created) {
        shots.fail("platform routes");
        return;
    }
    // The end of the task alone is not taken as proof that the route runs; its status is polled as
    // well, so that the table shows it active.
    if (!finish(AnonymizationPlatformProvider::instance().connectOrDisconnect(panel, 1)) || !waitUntil([] {
            return AnonymizationPlatformProvider::instance().getRouteStatusByKey(1) ==
                   UserRouteStatus::ROUTE_ACTIVE;
        })) {
        shots.fail("platform route start");
        return;
    }
    // The result is ignored on purpose of the flow: if the filter of route 3 does not appear in
    // time, the table is still photographed.
    waitUntil([] { return AnonymizationPlatformProvider::instance().shownDestinationFilter(3).has_value(); });
    bothLanguages(shots, QStringLiteral("platform_table"));

    // The locale is set before the editor is opened, so each editor is built in the language of
    // its picture.
    for (const char *locale : {"en", "de"}) {
        i18n::Catalogue::instance().setLocaleRaw(QString::fromLatin1(locale));
        page()->panel()->openEditor(2);
        auto *editor = window->findChild<AnonPlatformAdvanced *>();
        // An enabled Save button serves as the sign that the editor has finished loading the
        // stored route.
        if (!editor || !waitUntil([editor] { return editor->saveButton()->isEnabled(); })) {
            shots.fail("platform editor");
            // Leaves only the loop, so that the locale is still set back and route 1 is still
            // stopped below.
            break;
        }
        shots.takeWith(QStringLiteral("platform_editor") +
                           (QLatin1String(locale) == QLatin1String("de") ? QStringLiteral("_de") : QString()),
                       editor);
        editor->reject();
        // Gone before the next language's editor is looked for, which must not find this one.
        delete editor;
        settle(100);
    }
    i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en"));
    // The same call that started route 1, made now while it is active, stops it; the wait then
    // keeps the next screens from meeting a route that is still closing.
    finish(AnonymizationPlatformProvider::instance().connectOrDisconnect(panel, 1));
    waitUntil([] {
        return AnonymizationPlatformProvider::instance().getRouteStatusByKey(1) ==
               UserRouteStatus::ROUTE_INACTIVE;
    });
}
