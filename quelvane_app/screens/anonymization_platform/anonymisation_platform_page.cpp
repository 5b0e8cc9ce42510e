/*
 * Connects the platform's panel and provider to the shared route-table page: start() gets the
 * panel, its route and the fetch to run. Disposing of the refresh driver clears the Invisible
 * Access ready state.
 */
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"

AnonymisationPlatformPage::AnonymisationPlatformPage(QWidget *parent)
    : RouteTablePage(AnonymizationPlatformProvider::instance(), QStringLiteral("anonymisationPlatform"),
                     "platform", parent)
{
    start(new AnonPlatformLeft(this), AppRoute::anonymizationPlatform,
          [] { return AnonymizationPlatformProvider::instance().fetchData(); });
    // The table keeps its last content when a refresh fails; the driver has logged why.
    refreshDriver()->setOnDisposed([] {
        // Holds nothing of the page, so the clearing can finish after the page is gone.
        startDetached(InvisibleAccessProvider::instance().clearReadyState(), "Clearing Invisible Access");
    });
}

AnonPlatformLeft *AnonymisationPlatformPage::panel() const
{
    // Relies on the constructor handing start() an AnonPlatformLeft.
    return static_cast<AnonPlatformLeft *>(panelWidget());
}

#include "moc_anonymisation_platform_page.cpp"
