#pragma once

#include "quelvane_app/providers/app_route.h"

#include <QString>

// One side-bar entry: the screen it leads to, its label and icon, and whether a route of its
// feature is running.
struct NavItem {
    AppRoute route;
    QString label;
    QString icon; // one of QVIcons
    bool active = false;
};
