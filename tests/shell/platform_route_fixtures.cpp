/*
 * Builds two routes that differ only in id and name and serialises them with the client's own
 * document writer, so the fixture follows the format the client writes.
 */
#include "tests/shell/platform_route_fixtures.h"

#include "quelvane_app/utils/platform_config_document.h"

#include <map>
#include <string>

QByteArray twoPlatformRoutesDocument()
{
    std::map<std::int64_t, QuelvanePlatformRouteConstraint> routes;
    for (std::int64_t key = 1; key <= 2; ++key) {
        QuelvanePlatformRouteConstraint route;
        route.id = key;
        route.filterName = "Route " + std::to_string(key);
        route.dataSource = "local_traffic_capture";
        // The filter is parsed from JSON, which takes any address and any port but only TCP.
        route.destinationFilters.push_back(QuelvanePlatformDestinationConstraints::fromJson(Json::parse(
            R"({"protocols":{"protocol":"tcp"},"addresses":{"any":true},"ports":{"any":true}})")));
        routes.emplace(key, route);
    }
    return writePlatformConfigDocument(routes);
}
