#pragma once

#include <string>
#include <vector>

// The service names its traffic capture sources "local_traffic_capture" or
// "network_interface_" + interface name; users see interfaces as "eth0 (Ethernet)".

inline constexpr const char *kLocalTrafficCapture = "local_traffic_capture";
inline constexpr const char *kNetworkInterfacePrefix = "network_interface_";

std::string dataSourceStringToDisplay(const std::string &name);
// Also takes a bare interface name; an empty text is the local capture.
std::string dataSourceDisplayToString(const std::string &display);

// "Loopback", "Bridge", "WiFi", "Ethernet", "Virtual" or "Unknown", from the name alone.
std::string getInterfaceTypeByName(const std::string &name);
// 1 (Ethernet) .. 5 (Loopback), 6 for anything else.
int getInterfacePriority(const std::string &display);

// The display forms of the service's data sources: the local capture first, then by
// interface priority, keeping the service's order among equals.
std::vector<std::string> orderDataSourcePool(const std::vector<std::string> &names);
