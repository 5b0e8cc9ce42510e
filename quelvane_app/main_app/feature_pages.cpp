/*
 * Builds page widgets: a route is mapped to a new page for its feature, and the web sign-in page
 * is created with its success signal tied to a reboot of the application. The pages are made
 * without a parent, so the caller must put them in a layout or otherwise take ownership.
 */
#include "quelvane_app/main_app/feature_pages.h"

#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"
#include "quelvane_app/screens/auth/web_auth_page.h"
#include "quelvane_app/screens/brimwall/brimwall_page.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/invisible_service/invisible_service_page.h"

#include <QWidget>

QWidget *createFeaturePage(AppRoute route)
{
    switch (route) {
    case AppRoute::invisibleAccess:
        return new InvisibleAccessPage;
    case AppRoute::anonymizationPlatform:
        return new AnonymisationPlatformPage;
    case AppRoute::anonymizationServices:
        return new AnonymisationServicePage;
    case AppRoute::invisibleServices:
        return new InvisibleServicePage;
    case AppRoute::brimwall:
        return new BrimwallPage;
    default:
        break;
    }
    // A route without a case still gets a real widget, not null, so the caller can place the
    // result without a check.
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("featurePage.empty"));
    return empty;
}

QWidget *createWebAuthPage()
{
    auto *page = new WebAuthPage;
    // A fresh boot, not a second one beside the running boot, so events are subscribed once.
    QObject::connect(page, &WebAuthPage::signedIn, page, [] { QuelvaneApplication::instance().reboot(); });
    return page;
}
