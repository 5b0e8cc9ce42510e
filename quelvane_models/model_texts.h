#pragma once

#include "quelvane_models/user_route_status.h"

#include <string>

// User-visible texts that records produce, in the current interface language.
namespace model_texts {

std::string automatic();
std::string pu1();
std::string pu2();
std::string slave();
std::string master();
std::string holonode();

// The parts of a pinned hop's description: "IP: 10.0.0.1", "Country: FR", "Continent: Europe".
std::string hopIp(const std::string &ip);
std::string hopCountry(const std::string &country);
std::string hopContinent(const std::string &continent);

// How the client names a route status: "Connecting...", "Connected", "Disconnecting...",
// "Disconnected", and "Reconnecting..." for the three reconnecting statuses.
std::string routeStatus(UserRouteStatus status);

} // namespace model_texts
