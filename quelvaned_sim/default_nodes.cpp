/*
 * Makes the lists of network nodes as JSON: a fixed one with a node per city, and one of a
 * requested length that goes round the same cities again and again. Both build their entries with
 * makeNode, which derives id, flags and load from the index alone, so every run gives the same
 * nodes. The two lists differ in their addresses, their positions and in which nodes are down. The
 * city table drives both, and its order matters.
 */
#include "quelvaned_sim/scenario.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// One city of the table below, with latitude and longitude in decimal degrees, south and west
// negative. A city's place in the table sets its node's id, address, flags and whether it is down,
// so add new ones at the end; an insertion in the middle would shift all that follow.
struct NodeSite {
    const char *city;
    const char *country;
    const char *continent;
    double lat;
    double lng;
};

// Real city coordinates; addresses come from the documentation ranges only.
constexpr std::array<NodeSite, 64> kNodeSites = {{
    {"Frankfurt", "Germany", "Europe", 50.1109, 8.6821},
    {"Berlin", "Germany", "Europe", 52.5200, 13.4050},
    {"Amsterdam", "Netherlands", "Europe", 52.3676, 4.9041},
    {"Paris", "France", "Europe", 48.8566, 2.3522},
    {"Marseille", "France", "Europe", 43.2965, 5.3698},
    {"London", "United Kingdom", "Europe", 51.5074, -0.1278},
    {"Manchester", "United Kingdom", "Europe", 53.4808, -2.2426},
    {"Zurich", "Switzerland", "Europe", 47.3769, 8.5417},
    {"Stockholm", "Sweden", "Europe", 59.3293, 18.0686},
    {"Oslo", "Norway", "Europe", 59.9139, 10.7522},
    {"Helsinki", "Finland", "Europe", 60.1699, 24.9384},
    {"Warsaw", "Poland", "Europe", 52.2297, 21.0122},
    {"Madrid", "Spain", "Europe", 40.4168, -3.7038},
    {"Milan", "Italy", "Europe", 45.4642, 9.1900},
    {"Vienna", "Austria", "Europe", 48.2082, 16.3738},
    {"Reykjavik", "Iceland", "Europe", 64.1466, -21.9426},
    {"Dublin", "Ireland", "Europe", 53.3498, -6.2603},
    {"Lisbon", "Portugal", "Europe", 38.7223, -9.1393},
    {"New York", "United States", "North America", 40.7128, -74.0060},
    {"Ashburn", "United States", "North America", 39.0438, -77.4874},
    {"Chicago", "United States", "North America", 41.8781, -87.6298},
    {"Dallas", "United States", "North America", 32.7767, -96.7970},
    {"Los Angeles", "United States", "North America", 34.0522, -118.2437},
    {"Seattle", "United States", "North America", 47.6062, -122.3321},
    {"Miami", "United States", "North America", 25.7617, -80.1918},
    {"Toronto", "Canada", "North America", 43.6532, -79.3832},
    {"Montreal", "Canada", "North America", 45.5017, -73.5673},
    {"Vancouver", "Canada", "North America", 49.2827, -123.1207},
    {"Mexico City", "Mexico", "North America", 19.4326, -99.1332},
    {"Panama City", "Panama", "North America", 8.9824, -79.5199},
    {"Sao Paulo", "Brazil", "South America", -23.5505, -46.6333},
    {"Rio de Janeiro", "Brazil", "South America", -22.9068, -43.1729},
    {"Buenos Aires", "Argentina", "South America", -34.6037, -58.3816},
    {"Santiago", "Chile", "South America", -33.4489, -70.6693},
    {"Bogota", "Colombia", "South America", 4.7110, -74.0721},
    {"Lima", "Peru", "South America", -12.0464, -77.0428},
    {"Montevideo", "Uruguay", "South America", -34.9011, -56.1645},
    {"Tokyo", "Japan", "Asia", 35.6762, 139.6503},
    {"Osaka", "Japan", "Asia", 34.6937, 135.5023},
    {"Singapore", "Singapore", "Asia", 1.3521, 103.8198},
    {"Ho Chi Minh City", "Vietnam", "Asia", 10.8231, 106.6297},
    {"Seoul", "South Korea", "Asia", 37.5665, 126.9780},
    {"Mumbai", "India", "Asia", 19.0760, 72.8777},
    {"Bangalore", "India", "Asia", 12.9716, 77.5946},
    {"Manila", "Philippines", "Asia", 14.5995, 120.9842},
    {"Bangkok", "Thailand", "Asia", 13.7563, 100.5018},
    {"Jakarta", "Indonesia", "Asia", -6.2088, 106.8456},
    {"Tel Aviv", "Israel", "Asia", 32.0853, 34.7818},
    {"Dubai", "United Arab Emirates", "Asia", 25.2048, 55.2708},
    {"Kuala Lumpur", "Malaysia", "Asia", 3.1390, 101.6869},
    {"Johannesburg", "South Africa", "Africa", -26.2041, 28.0473},
    {"Cape Town", "South Africa", "Africa", -33.9249, 18.4241},
    {"Lagos", "Nigeria", "Africa", 6.5244, 3.3792},
    {"Nairobi", "Kenya", "Africa", -1.2921, 36.8219},
    {"Cairo", "Egypt", "Africa", 30.0444, 31.2357},
    {"Casablanca", "Morocco", "Africa", 33.5731, -7.5898},
    {"Accra", "Ghana", "Africa", 5.6037, -0.1870},
    {"Sydney", "Australia", "Oceania", -33.8688, 151.2093},
    {"Melbourne", "Australia", "Oceania", -37.8136, 144.9631},
    {"Perth", "Australia", "Oceania", -31.9505, 115.8605},
    {"Auckland", "New Zealand", "Oceania", -36.8485, 174.7633},
    {"Wellington", "New Zealand", "Oceania", -41.2865, 174.7762},
    {"Suva", "Fiji", "Oceania", -18.1248, 178.4501},
    {"Brisbane", "Australia", "Oceania", -27.4698, 153.0251},
}};

// Spread over the three documentation ranges, 21 or 22 addresses each.
std::string addressOf(std::size_t index)
{
    if (index < 21)
        return "192.0.2." + std::to_string(11 + index);
    if (index < 42)
        return "198.51.100." + std::to_string(11 + index - 21);
    return "203.0.113." + std::to_string(11 + index - 42);
}

// The three documentation ranges first (254 hosts each), then the benchmarking range.
std::string generatedAddressOf(std::size_t index)
{
    static constexpr const char *kDocumentation[] = {"192.0.2.", "198.51.100.", "203.0.113."};
    if (index < 3 * 254)
        return kDocumentation[index / 254] + std::to_string(index % 254 + 1);
    const std::size_t k = index - 3 * 254;
    const std::size_t subnet = k / 254;
    return "198." + std::to_string(18 + subnet / 256) + "." + std::to_string(subnet % 256) + "." +
           std::to_string(k % 254 + 1);
}

Json makeNode(std::size_t index, const NodeSite &site, const std::string &address, double lat, double lng,
              bool active)
{
    char id[32];
    // Always 24 hex digits: a fixed prefix of 8 and a zero-padded number of 16, which with the end
    // mark fits the buffer. Nodes with the same index in the two lists share an id.
    std::snprintf(id, sizeof id, "66a1f0c4%016zx", 0x51a7e000 + index);
    Json node = Json::object();
    node["_id"] = id;
    node["address"] = address;
    // The flags repeat every 2, 5 and 3 nodes. These have no common factor, so every combination
    // turns up within 30 nodes; index 4, for one, is masterCompatible but neither puCompatible nor
    // holonode.
    node["masterCompatible"] = index % 2 == 0;
    node["puCompatible"] = index % 5 != 4;
    node["holonode"] = index % 3 != 1;
    // The load lies between 0.00 and 0.89 and jumps about from node to node: index 3 gives 111 %
    // 90 = 21, so 0.21.
    node["status"] = {{"active", active}, {"load", static_cast<double>((index * 37) % 90) / 100.0}};
    // The position is passed apart from the site because generatedNodes shifts it; the names are
    // taken from the table as they are.
    node["location"] = {{"country", site.country},
                        {"continent", site.continent},
                        {"city", site.city},
                        {"lat", lat},
                        {"lng", lng}};
    return node;
}

} // namespace

Json builtInNodes()
{
    Json nodes = Json::array();
    for (std::size_t i = 0; i < kNodeSites.size(); ++i) {
        const auto &site = kNodeSites[i];
        // A few nodes are listed but down, as on the live network.
        const bool active = i != 15 && i != 62 && i != 47;
        // The nodes that are down are Reykjavik, Tel Aviv and Suva, picked by their place in the
        // table.
        nodes.push_back(makeNode(i, site, addressOf(i), site.lat, site.lng, active));
    }
    return nodes;
}

Json generatedNodes(int count)
{
    Json nodes = Json::array();
    // The clamp must come before the cast: a negative count would otherwise turn into a huge
    // unsigned number. Zero or less gives an empty list.
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(count, 0)); ++i) {
        const auto &site = kNodeSites[i % kNodeSites.size()];
        // Each round over the cities lands a little apart (within about 0.3 degrees), so that
        // the map has something to group.
        const auto round = static_cast<long>(i / kNodeSites.size());
        // Each shift runs from -0.30 to +0.30. Round 0 is moved as well, by -0.30 both ways; round
        // 1 gets +0.20 here and +0.23 for the longitude. The round is a signed number because the
        // - 30 would wrap round on an unsigned one. The shifts repeat after 61 rounds, which is
        // 3904 nodes.
        const double lat = site.lat + static_cast<double>((round * 7919) % 61 - 30) / 100.0;
        const double lng = site.lng + static_cast<double>((round * 104729) % 61 - 30) / 100.0;
        // Every 47th node is down, starting with 15: 15, 62, 109 and so on.
        nodes.push_back(makeNode(i, site, generatedAddressOf(i), lat, lng, i % 47 != 15));
    }
    return nodes;
}
