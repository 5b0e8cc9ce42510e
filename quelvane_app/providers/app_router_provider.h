#pragma once

#include "quelvane_app/providers/app_route.h"
#include "quelvane_app/providers/provider.h"

// The current top-level screen, and the rules that keep a running feature on screen.
class AppRouterProvider : public Provider {
    Q_OBJECT

public:
    static AppRouterProvider &instance();

    AppRoute current() const { return m_current; }
    // Throws NavigateError ("Please firstly disconnect") when refused and not forced.
    void navigateTo(AppRoute target, bool forced = false);
    // Whether the feature of that screen has a route start pending.
    bool iswaitingToConnect(AppRoute route) const;
    void reset() { m_current = AppRoute::loading; }

private:
    bool refusesToLeave() const;
    AppRoute m_current = AppRoute::loading;
};
