#include "quelvane_app/main_app/feature_pages.h"

#include "quelvane_app/screens/invisible_access/invisible_access_page.h"

#include <QWidget>

QWidget *createFeaturePage(AppRoute route)
{
    switch (route) {
    case AppRoute::invisibleAccess:
        return new InvisibleAccessPage;
    // The Invisible Services, Anonymisation Platform, Anonymisation Services and Brimwall
    // screens plug in here.
    case AppRoute::invisibleServices:
    case AppRoute::anonymizationPlatform:
    case AppRoute::anonymizationServices:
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
