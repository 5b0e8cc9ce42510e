#include "quelvane_app/main_app/feature_pages.h"

#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"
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
