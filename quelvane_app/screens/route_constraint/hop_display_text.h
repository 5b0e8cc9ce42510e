#pragma once

#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_node_constraint.h"

#include <QString>
#include <optional>
#include <string>

// "Current: <address> (<country>)": the hop's connected address with the country of the last
// node of the role's pool that has it (empty when none has).
QString currentHopWithCountry(NodeRole role, const std::string &address);

// The label of a hop whose route shows the connected hop with its country (Invisible Access and
// the platform's editor): the choice alone while not connected, the connected hop once it is.
// `current` is the text of currentHopWithCountry, none while not connected.
QString hopTextWithCountry(const QuelvaneNodeConstraint &choice, const std::optional<QString> &current);

// "<address> (<country>)" for a node choice; an address no fetched node has reads "unknown".
QString nodeChoiceText(const std::string &address);

// The label of a hop whose route shows the connected address after the choice (Brimwall): the
// choice ("Automatic", the country, the continent, or the node with its country), followed while
// connected by "(Current: <address>)". A node choice shows the node alone.
QString hopTextWithCurrentAddress(const QuelvaneNodeConstraint &choice,
                                  const std::optional<std::string> &connected);
