#include "quelvane_app/main_app/feature_pages.h"

#include <QWidget>

QWidget *createFeaturePage(AppRoute route)
{
    switch (route) {
    // The Invisible Access screen plugs in here (its page inside Layout2Columns), then the
    // Invisible Services, Anonymisation Platform, Anonymisation Services and Brimwall screens.
    case AppRoute::invisibleAccess:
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
