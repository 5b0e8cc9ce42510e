/*
 * Resets the process-wide providers between tests and supplies small route and status helpers. A
 * reset only changes state; coroutines already asleep notice it when they wake, so
 * settleAfterReset should follow resetHolders with the longest sleep in use.
 */
#include "holder_states.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"

#include <QTest>

void resetHolders()
{
    GlobalProvider::instance().reset();
    GlobalProvider::instance().setApplicationMode(ApplicationMode::invisibleAccess);
    AppRouterProvider::instance().reset();
    AuthProvider::instance().reset();
    InvisibleAccessProvider::instance().reset();
    // Set separately from the reset just before it, so that no wait to connect carries over into
    // the next test.
    InvisibleAccessProvider::instance().setWaitingToConnect(false);
    InvisibleServiceProvider::instance().reset();
    AnonymizationPlatformProvider::instance().restoreInitialState();
    AnonymizationServiceProvider::instance().reset();
    BrimwallProvider::instance().reset();
}

void settleAfterReset(std::chrono::milliseconds sleepers)
{
    // qWait keeps the event loop running, which lets suspended work finish. The extra 50 ms
    // applies even when `sleepers` is zero.
    QTest::qWait(static_cast<int>(sleepers.count()) + 50);
}

QuelvaneRoute testRoute(std::int64_t id, UserRouteStatus status, bool privacy)
{
    QuelvaneRoute route;
    route.id = id;
    route.status = status;
    route.mode = privacy ? QuelvaneMode::privacy : QuelvaneMode::tunnel;
    if (privacy) {
        // Only privacy routes get this address; service routes leave `pr` at its default.
        route.pr = "203.0.113.9";
    }
    return route;
}

QString statusMessage()
{
    return GlobalProvider::instance().statusMessage().value_or(QString());
}
