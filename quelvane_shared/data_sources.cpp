/*
 * Translates the service's capture source names into the texts users see and back, and orders them
 * for display. The type of an interface comes from its name through a rule table and is written
 * into the display text, where getInterfacePriority looks for it again. The type words in kRules
 * and kPriorityOrder therefore have to agree, or a type falls to the last rank.
 */
#include "quelvane_shared/data_sources.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct InterfaceRule {
    enum Match { equals, startsWith, contains } match;
    std::string_view text;
    std::string_view type;
};

// First match wins; some rules can never decide but are kept so the table reads whole.
constexpr std::array<InterfaceRule, 23> kRules = {{
    {InterfaceRule::equals, "lo", "Loopback"},        {InterfaceRule::startsWith, "br", "Bridge"},
    {InterfaceRule::startsWith, "bridge", "Bridge"},  {InterfaceRule::startsWith, "virbr", "Bridge"},
    {InterfaceRule::contains, "bridge", "Bridge"},    {InterfaceRule::startsWith, "wl", "WiFi"},
    {InterfaceRule::startsWith, "wlan", "WiFi"},      {InterfaceRule::startsWith, "wifi", "WiFi"},
    {InterfaceRule::startsWith, "ath", "WiFi"},       {InterfaceRule::startsWith, "ra", "WiFi"},
    {InterfaceRule::startsWith, "eth", "Ethernet"},   {InterfaceRule::startsWith, "en", "Ethernet"},
    {InterfaceRule::startsWith, "em", "Ethernet"},    {InterfaceRule::startsWith, "eno", "Ethernet"},
    {InterfaceRule::startsWith, "enp", "Ethernet"},   {InterfaceRule::startsWith, "ens", "Ethernet"},
    {InterfaceRule::startsWith, "enx", "Ethernet"},   {InterfaceRule::startsWith, "tun", "Virtual"},
    {InterfaceRule::startsWith, "tap", "Virtual"},    {InterfaceRule::startsWith, "veth", "Virtual"},
    {InterfaceRule::startsWith, "docker", "Virtual"}, {InterfaceRule::startsWith, "vbox", "Virtual"},
    {InterfaceRule::startsWith, "vmnet", "Virtual"},
}};

bool matches(const InterfaceRule &rule, std::string_view name)
{
    switch (rule.match) {
    case InterfaceRule::equals:
        return name == rule.text;
    case InterfaceRule::startsWith:
        return name.starts_with(rule.text);
    case InterfaceRule::contains:
        return name.find(rule.text) != std::string_view::npos;
    }
    return false;
}

// The position gives the rank: index 0 becomes 1 and index 4 becomes 5.
constexpr std::array<std::string_view, 5> kPriorityOrder = {"Ethernet", "WiFi", "Bridge", "Virtual",
                                                            "Loopback"};

} // namespace

std::string dataSourceStringToDisplay(const std::string &name)
{
    const std::string prefix = kNetworkInterfacePrefix;
    // The local capture has no prefix and passes unchanged, as does any other name without one.
    if (!name.starts_with(prefix))
        return name;
    const std::string interfaceName = name.substr(prefix.size());
    return interfaceName + " (" + getInterfaceTypeByName(interfaceName) + ")";
}

std::string dataSourceDisplayToString(const std::string &display)
{
    if (display.empty() || display == kLocalTrafficCapture)
        return kLocalTrafficCapture;
    // Cuts off the type: "eth0 (Ethernet)" becomes "eth0". Without " (" the search gives npos and
    // the whole text is kept.
    const std::string name = display.substr(0, display.find(" ("));
    // A full service name is accepted as it is, so the prefix is not added twice.
    if (name.starts_with(kNetworkInterfacePrefix))
        return name;
    return kNetworkInterfacePrefix + name;
}

std::string getInterfaceTypeByName(const std::string &name)
{
    // The order decides where rules overlap: "docker_bridge" is a Bridge, because the rule looking
    // for "bridge" anywhere comes before the one for "docker".
    for (const auto &rule : kRules) {
        if (matches(rule, name))
            return std::string(rule.type);
    }
    return "Unknown";
}

int getInterfacePriority(const std::string &display)
{
    for (std::size_t i = 0; i < kPriorityOrder.size(); ++i) {
        // Looks for the type word anywhere in the text, so this needs the display form: a bare
        // "eth0" ranks 6, while "eth0 (Ethernet)" ranks 1.
        if (display.find(kPriorityOrder[i]) != std::string::npos)
            return static_cast<int>(i) + 1;
    }
    // One more than the length of kPriorityOrder; it has to grow with that table, or unknown types
    // would tie with the last entry.
    return 6;
}

std::vector<std::string> orderDataSourcePool(const std::vector<std::string> &names)
{
    std::vector<std::string> pool;
    pool.reserve(names.size());
    for (const auto &name : names)
        pool.push_back(dataSourceStringToDisplay(name));
    auto rank = [](const std::string &display) {
        // Rank 0 puts the local capture before the best interface rank, 1.
        return display == kLocalTrafficCapture ? 0 : getInterfacePriority(display);
    };
    // Stability keeps equal ranks in the order received: wlan0, eth1, eth0 come out as eth1, eth0,
    // wlan0.
    std::stable_sort(pool.begin(), pool.end(),
                     [&rank](const std::string &a, const std::string &b) { return rank(a) < rank(b); });
    return pool;
}
