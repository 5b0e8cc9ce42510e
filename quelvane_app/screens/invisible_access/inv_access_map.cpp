/*
 * Shows the node list on a map, with role labels, the running route as a path and a card for a
 * tapped node. The constructor fills in the markers and follows the holder and the route table;
 * the path, the start places and an open card are brought up to date in render(). The widget
 * stores no nodes of its own: each helper reads the holders again, and the card is tracked by node
 * id. The view state is shared and outlives the widget.
 */
#include "quelvane_app/screens/invisible_access/inv_access_map.h"

#include "quelvane_app/components/map/qv_map.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QVBoxLayout>

namespace {
// The pointer leads into the holder's own list, so use it at once and do not keep it past a change
// of that list. Null means that no node has this id.
const QuelvaneNode *nodeWithId(const QString &id)
{
    for (const QuelvaneNode &node : InvisibleAccessProvider::instance().allNodes()) {
        if (QString::fromStdString(node.id) == id)
            return &node;
    }
    return nullptr;
}

// The city is not part of the node record; the service sends it beside the country.
QString placeOf(const QuelvaneNode &node)
{
    QString city;
    const Json &raw = node.rawJson();
    // A record without a location yields an empty Json, which fails the is_object() test below.
    // Each type is tested before it is read, so an odd record costs only the city.
    const Json &location = raw.contains("location") ? raw["location"] : Json();
    if (location.is_object() && location.contains("city") && location["city"].is_string()) {
        city = QString::fromStdString(location["city"].get<std::string>()).trimmed();
    }
    const QString country = QString::fromStdString(node.country);
    // "Berlin, Germany" with a city, and just "Germany" when it is missing or blank.
    return city.isEmpty() ? country : city + QStringLiteral(", ") + country;
}

// Identifies one run of one route through its hops: a new start, or new hops, is a new key.
QString routeKey(const std::vector<QuelvaneNode> &hops)
{
    // Without a route the id part is 0. Route 7 through nodes A and B gives "7|A|B", so the same
    // hops under a new route id still make a different key.
    const auto route = GlobalProvider::instance().getPrivacyRoute();
    QStringList parts{QString::number(route ? route->id : 0)};
    for (const QuelvaneNode &hop : hops) {
        parts << QString::fromStdString(hop.address);
    }
    return parts.join(QLatin1Char('|'));
}
} // namespace

InvAccessMap::InvAccessMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invisibleAccess.map"));
    m_map = new QVMap(
        mapNodes(),
        [this](const QString &id) {
            logger().debug("Tapped node " + id.toStdString());
            showNodeCard(id);
        },
        [](const QStringList &ids) {
            logger().debug("Tapped node group " + ids.join(QStringLiteral(", ")).toStdString());
        },
        this);
    // The map gets a pointer to the state, which is why viewState() must return an object that
    // outlives the widget.
    m_map->keepViewIn(&viewState());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_map);
    // The hop labels follow the pinned hops (holder) and the running route (route table).
    connect(&InvisibleAccessProvider::instance(), &Provider::changed, this, &InvAccessMap::render);
    connect(&GlobalProvider::instance(), &Provider::changed, this, &InvAccessMap::render);
}

MapViewState &InvAccessMap::viewState()
{
    // One state for all instances, made on first use and kept until the program ends, so a map
    // built later starts from the view the last one left.
    static MapViewState state;
    return state;
}

std::vector<MapNode> InvAccessMap::mapNodes()
{
    const InvisibleAccessProvider &holder = InvisibleAccessProvider::instance();
    std::vector<MapNode> nodes;
    nodes.reserve(holder.allNodes().size());
    for (const QuelvaneNode &node : holder.allNodes()) {
        MapNode marker;
        marker.latitude = node.lat;
        marker.longitude = node.lng;
        marker.id = QString::fromStdString(node.id);
        // A node without a role keeps an empty label but still gets its marker.
        if (const auto role = holder.getNodeRole(node)) {
            marker.label = QString::fromStdString(displayLabel(*role));
        }
        nodes.push_back(std::move(marker));
    }
    return nodes;
}

std::vector<QuelvaneNode> InvAccessMap::routeHops()
{
    const InvisibleAccessProvider &holder = InvisibleAccessProvider::instance();
    std::vector<QuelvaneNode> hops;
    // With no route there is no path, even if the holder could still name addresses.
    if (holder.status() == UserRouteStatus::ROUTE_INACTIVE)
        return hops;
    // The order of kAllNodeRoles is the order in which the path is drawn. A skipped hop leaves no
    // gap: if the middle one of three is missing, the path joins the first to the third.
    for (NodeRole role : kAllNodeRoles) {
        const auto address = holder.getConnectedNodeIP(role);
        if (!address)
            continue;
        // A hop on a node the list does not hold has no place on the map.
        QuelvaneNode node = holder.getNodeByIP(*address);
        if (!node.id.empty())
            hops.push_back(std::move(node));
    }
    return hops;
}

// Gathers what the first view should take in: the places of the hops as chosen, then those of the
// running route. A hop pinned to a country with three nodes adds all three, and a route with five
// known hops brings that to eight. A place may occur twice, and a hop left on automatic adds
// nothing by itself.
std::vector<LatLong> InvAccessMap::firstViewPlaces()
{
    const InvisibleAccessProvider &holder = InvisibleAccessProvider::instance();
    std::vector<LatLong> places;
    for (NodeRole role : kAllNodeRoles) {
        const QuelvaneNodeConstraint &hop = holder.routeConstraint().hop(role);
        // A pinned address is the narrower choice, so the country is looked at only when there is
        // none.
        if (hop.ip) {
            // A node the list does not hold has no place on the map.
            const QuelvaneNode node = holder.getNodeByIP(*hop.ip);
            if (!node.id.empty())
                places.push_back(LatLong{node.lat, node.lng});
        } else if (hop.country) {
            for (const QuelvaneNode &node : holder.allNodes()) {
                if (node.country == *hop.country)
                    places.push_back(LatLong{node.lat, node.lng});
            }
        }
    }
    for (const QuelvaneNode &hop : routeHops()) {
        places.push_back(LatLong{hop.lat, hop.lng});
    }
    return places;
}

MapNodeCard::Rows InvAccessMap::nodeCardRows(const QuelvaneNode &node)
{
    // The role is looked up when the rows are built, so the rows must be built again once roles
    // change; render() does that for an open card.
    const auto role = InvisibleAccessProvider::instance().getNodeRole(node);
    return {
        // The place of a node on the map's node card ("Berlin, Germany").
        {i18n::tr.ornet.app.city(), placeOf(node)},
        {i18n::tr.authentication_settings.role(),
         role ? QString::fromStdString(displayLabel(*role)) : QStringLiteral("—")},
    };
}

void InvAccessMap::showNodeCard(const QString &id)
{
    const QuelvaneNode *node = nodeWithId(id);
    // The list may have changed since the card was opened, so a node that is gone closes its card
    // instead of leaving old details up.
    if (!node) {
        m_map->closeNodeCard();
        return;
    }
    m_map->showNodeCard(id, QString::fromStdString(node->address), nodeCardRows(*node));
}

void InvAccessMap::render()
{
    // The markers are replaced on each change, since their labels depend on the current roles.
    m_map->setNodes(mapNodes());
    const std::vector<QuelvaneNode> hops = routeHops();
    std::vector<LatLong> places;
    for (const QuelvaneNode &hop : hops) {
        places.push_back(LatLong{hop.lat, hop.lng});
    }
    // Set even when empty, which clears the path of a route that has stopped.
    m_map->setPath(places);
    const std::vector<LatLong> firstView = firstViewPlaces();
    m_map->setStartPlaces(firstView);
    // A path needs two ends, so a route with fewer than two known hops does not ask for a view.
    // render() runs on each change of the holders; the key lets the map tell a new route from a
    // repeat of the same one.
    if (places.size() >= 2) {
        m_map->showPlacesOnce(routeKey(hops), firstView);
    }
    // The card follows the node's role as the route starts and stops.
    if (!m_map->nodeCardId().isEmpty()) {
        showNodeCard(m_map->nodeCardId());
    }
}

#include "moc_inv_access_map.cpp"
