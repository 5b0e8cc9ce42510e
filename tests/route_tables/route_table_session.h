/*
 * Binds each route-table feature to its provider, widgets, key type and mode at compile time, so
 * that one templated session can drive either screen in an end-to-end test. A case calls begin()
 * first and goes on only if it returns true: the stages build on each other, from the simulated
 * service through sign-in and plan to the first finished fetch. Afterwards the accessors look
 * widgets up afresh from the window on each call, while provider, router and account are reached
 * through their shared instances. State in those instances is therefore common to the test and the
 * application it drives.
 */
#pragma once

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/anonymization_platform/platform_route_row.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"
#include "quelvane_app/screens/anonymization_services/anonymise_service_advanced.h"
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"
#include "quelvane_app/screens/anonymization_services/service_route_row.h"
#include "quelvane_app/screens/anonymization_services/service_route_table.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_models/quelvane_entity.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_waits.h"

#include <QLabel>
#include <QSize>
#include <QTest>
#include <cstdint>
#include <string>

// The screens of one route-table feature, as its end-to-end tests drive them.
struct PlatformScreens {
    using Holder = AnonymizationPlatformProvider;
    using Page = AnonymisationPlatformPage;
    using Panel = AnonPlatformLeft;
    using Table = AnonPlatformRouteTable;
    using Row = PlatformRouteRow;
    using Editor = AnonPlatformAdvanced;
    using Key = std::int64_t;
    static constexpr const char *mode = "anonymisationPlatform";
    static constexpr AppRoute screen = AppRoute::anonymizationPlatform;
    static constexpr QSize windowSize{1700, 900};
    // The demo accounts of the platform are on the plan that includes it.
    static constexpr bool upgradesPlan = false;
};

// Has to offer the same member names as PlatformScreens, since the session template uses them
// without a common base class. Rows are keyed by text here, by number there.
struct ServiceScreens {
    using Holder = AnonymizationServiceProvider;
    using Page = AnonymisationServicePage;
    using Panel = AnonymizationServiceLeft;
    using Table = ServiceRouteTable;
    using Row = ServiceRouteRow;
    using Editor = AnonymiseServiceAdvanced;
    using Key = std::string;
    static constexpr const char *mode = "anonymisationServices";
    static constexpr AppRoute screen = AppRoute::anonymizationServices;
    static constexpr QSize windowSize{1800, 950};
    // Default of begin()'s second argument, so a plain begin(email) moves the account up first; a
    // case that wants the account below the plan passes false.
    static constexpr bool upgradesPlan = true;
};

// A signed-in window on the route-table screen of `Screens`, its data fetched, with the service
// in the feature's mode and, where the feature needs it, the account moved to the plan that
// includes the feature (`upgrade`).
template <class Screens> struct RouteTableSession : EndToEnd {
    using Key = typename Screens::Key;

    static typename Screens::Holder &holder() { return Screens::Holder::instance(); }
    static bool ctl(const QStringList &arguments) { return SimLauncher::ctl(arguments).exitCode == 0; }

    bool begin(const QString &email, bool upgrade = Screens::upgradesPlan)
    {
        // The short circuit keeps the mode command from being sent when the simulator did not
        // start.
        if (!startSim() || !ctl({QStringLiteral("mode"), QString::fromLatin1(Screens::mode)}))
            return false;
        openWindow();
        window->resize(Screens::windowSize);
        if (!signInWithPassword(*this, email, kWait))
            return false;
        // Comes after sign-in because upgradePlan() waits for the signed-in account to change, and
        // before navigation so the screen opens with the plan in place.
        if (upgrade && !upgradePlan())
            return false;
        AppRouterProvider::instance().navigateTo(Screens::screen);
        // page() is tested first because it is null until the widget exists; a completed fetch
        // alone is not enough, the provider must also report ready.
        return QTest::qWaitFor(
            [this] { return page() && page()->refreshDriver()->completedFetches() > 0 && holder().ready(); },
            kWait);
    }

    typename Screens::Page *page() const { return window->findChild<typename Screens::Page *>(); }
    // Dereferences page() unchecked, so it may be used only once begin() has succeeded.
    typename Screens::Panel *panel() const { return page()->panel(); }
    typename Screens::Row *row(const Key &key) const { return panel()->routeTable()->row(key); }
    typename Screens::Editor *editor() const { return window->findChild<typename Screens::Editor *>(); }
    QString alert() const { return shownAlertText(window); }
    // A missing row gives an empty text instead of a crash, which lets a polling wait start before
    // the row is there.
    QString status(const Key &key) const { return row(key) ? row(key)->statusText()->text() : QString(); }
    QString connectLabel(const Key &key) const
    {
        return row(key) ? row(key)->connectButton()->label() : QString();
    }

private:
    bool upgradePlan()
    {
        if (!ctl({QStringLiteral("set-plan"), QStringLiteral("Duskel-monthly")}))
            return false;
        // The command's exit code only tells that it was accepted; the wait ends when the
        // application's own account shows the new plan.
        return QTest::qWaitFor(
            [] {
                const QuelvaneEntity *account = AuthProvider::instance().currentAccount();
                return account && account->planType == QuelvanePlanType::Duskel;
            },
            kWait);
    }
};
