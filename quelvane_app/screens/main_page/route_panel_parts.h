#pragma once

#include "quelvane_models/quelvane_node_constraint.h"
#include "quelvane_models/user_route_status.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

class ClickableText;
class QLabel;
class QVBoxLayout;
class QVCheckbox;
class QVCountdownButton;
class QWidget;

// Pieces of the panels that run one five-hop route for a feature (Invisible Access, Brimwall).

// A switch with its label beside it: the label wraps and is part of the switch's tap area.
QWidget *switchRow(QVCheckbox *box, ClickableText *label);

// Shows one of the panel's switches: its label (also the box's accessible name) and the holder's
// value. setInitialValue only moves a box when the holder's value changed, so a pending user
// change is not undone by an unrelated rebuild; setChecked makes sure it shows the holder.
void renderSwitch(QVCheckbox *box, ClickableText *label, const QString &text, bool value);

// A change of `box` to `checked`, unless refused: a refusal puts the box back and shows its
// text in an alert over `screen`.
void toggleSwitch(QWidget *screen, QVCheckbox *box, bool checked, const std::optional<QString> &refusal,
                  const std::function<void(bool)> &apply);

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

// While the route is rebuilt: whether its traffic is held back by the kill switch or flows
// unprotected meanwhile. Hidden otherwise.
void renderRetryNote(QLabel *note, UserRouteStatus status, bool killSwitch);

// The connect button of a route being rebuilt: "Retrying in Ns" with the seconds of the
// privacy route's reconnection, then `plainLabel`; pressing it stops the route.
QVCountdownButton *makeRetryCountdown(QWidget *parent, const QString &objectName,
                                      std::function<QString()> plainLabel,
                                      std::function<UserRouteStatus()> status,
                                      std::function<bool()> disabled);
// Takes the countdown off the panel once the route is no longer rebuilt, so that a later
// reconnection starts a fresh count.
void dropRetryCountdown(QVCountdownButton *&countdown);
