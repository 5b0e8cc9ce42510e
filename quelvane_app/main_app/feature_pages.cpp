#include "quelvane_app/main_app/feature_pages.h"

#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"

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
    // The Invisible Services and Brimwall screens plug in here.
    case AppRoute::invisibleServices:
    case AppRoute::brimwall:
    default:
        break;
    }
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("featurePage.empty"));
    return empty;
}

QWidget *createWebAuthPage()
{
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("webAuthPage.empty"));
    return empty;
}
