#pragma once

#include "quelvane_models/quelvane_node_constraint.h"
#include "quelvane_models/user_route_status.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// The Holonode a route exits by: the hop as chosen, and its address while the route is connected.
struct HoloTarget {
    UserRouteStatus status = UserRouteStatus::ROUTE_INACTIVE;
    QuelvaneNodeConstraint choice;
    std::optional<std::string> connected;
};

// The country the route exits in: the connected Holonode's, else the pinned one, else
// "Automatic". Only a connected route's exit counts: one being rebuilt may come back elsewhere.
QString targetCountry(const HoloTarget &target);
// The address lines with the target country after them in bold, as rich text.
QString targetAddressText(const HoloTarget &target);

// The dialog of Holonode countries (in the user's language, "Automatic" first, `current` marked);
// the choice reaches `choose` with the country's own name, or empty for "Automatic".
void showTargetCountryDialog(QWidget *screen, const QString &current,
                             std::function<void(const QuelvaneNodeConstraint &)> choose);
