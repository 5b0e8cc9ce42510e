#pragma once

#include "quelvane_models/json_reader.h"

#include <QRandomGenerator>
#include <string>
#include <vector>

struct Scenario;

// Chooses one distinct, active node for each hop of a route, honouring each hop's country,
// continent or address constraint.
namespace node_picker {

// Hop keys of a privacy route, and of a tunnel route (no holonode).
const std::vector<std::string> &privacyHops();
const std::vector<std::string> &tunnelHops();
// The node list a hop draws from: "pu", "master" or "holonode".
std::string poolOf(const std::string &hop);

// Answers {hop: address}. `constraint` holds a node constraint per hop key (missing or
// null hops are automatic). Throws SimError ERR_NOT_ENOUGH_NODES when no choice fits.
Json pick(const Scenario &scenario, const Json &constraint, const std::vector<std::string> &hops,
          QRandomGenerator &random);

} // namespace node_picker
