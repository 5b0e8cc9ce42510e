#pragma once

#include <QString>

// One side-bar entry: the name of what it leads to (the caller's; the tile's object name is
// "sidebar." followed by it), its label and icon, and whether a route of its feature is running.
struct NavItem {
    QString id;
    QString label;
    QString icon; // one of QVIcons
    bool active = false;
};
