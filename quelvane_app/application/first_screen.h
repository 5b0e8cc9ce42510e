#pragma once

#include "quelvane_app/providers/app_route.h"
#include "quelvane_models/application_mode.h"
#include "quelvane_models/quelvane_plan.h"

#include <optional>

// The feature screen a boot opens for a signed-in account.
struct FirstScreenFacts {
    // Some route of the service runs (or is starting or reconnecting).
    bool anyRouteActive = false;
    // The service's application mode, as it answers now.
    ApplicationMode applicationMode = ApplicationMode::invisibleAccess;
    // The feature screen shown when the link to the service was lost, if any.
    std::optional<AppRoute> returnTo;
    // The signed-in account's plan; none without an account record.
    std::optional<QuelvanePlanType> plan;
};

// The screen of a feature area.
AppRoute routeForMode(ApplicationMode mode);
// Whether the plan lets the user work on that screen: the Anonymisation Platform and the
// Anonymisation Services take Duskel (their pages show "Please upgrade" to anyone else).
bool planOpens(AppRoute route, std::optional<QuelvanePlanType> plan);
// A running route's screen comes first, whatever the plan: the user must be able to stop it.
// Otherwise the screen the user was on before the link was lost, then the screen of the
// service's mode where the plan opens it, else Invisible Access.
AppRoute firstScreen(const FirstScreenFacts &facts);
