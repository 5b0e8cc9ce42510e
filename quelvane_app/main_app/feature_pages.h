#pragma once

#include "quelvane_app/providers/app_route.h"

class QWidget;

// The page the main layout shows for a feature screen. Each feature screen is created here;
// a screen that has no page yet gets an empty content area.
QWidget *createFeaturePage(AppRoute route);

// The web-served variant's sign-in page, shown in the welcome layout; empty until that page
// plugs in here.
QWidget *createWebAuthPage();
