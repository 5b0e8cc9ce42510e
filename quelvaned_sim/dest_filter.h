#pragma once

#include "quelvane_models/json_reader.h"

#include <string>

// Destination filter rules, one per line: "protocols;addresses;ports". A protocol is one of
// tcp, udp, icmp or any (also "*"); addresses and ports are comma-separated values, ranges
// ("a-b"), exclusions ("!value" or "!a-b") or any (also "*").
//
// The structured form of one rule is {"protocols", "addresses", "ports"}:
//   protocols {"protocol": "tcp"}
//   addresses {"any": bool, "include": [{"from", "to"}], "exclude": [{"from", "to"}]}
//   ports     the same with integer bounds.
namespace dest_filter {

// Throws std::invalid_argument with a message saying what is wrong with the rule.
Json parseRule(const std::string &line);
// Throws std::invalid_argument when the record is not a structured rule.
std::string serialiseRule(const Json &rule);

} // namespace dest_filter
