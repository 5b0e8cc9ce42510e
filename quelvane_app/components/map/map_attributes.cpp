#include "quelvane_app/components/map/map_attributes.h"

#include <cmath>
#include <numbers>

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

double MapAttributes::mercatorYProject(double latitude)
{
    return std::log(std::tan(radians(latitude) / 2.0 + std::numbers::pi / 4.0));
}

QPointF MapAttributes::latLongToPixels(const LatLong &position, double width, double height) const
{
    double longitude = position.longitude;
    // The right edge lies past the date line, so the easternmost islands (west of the left
    // edge) are drawn at the right.
    if (longitude < topLeft.longitude && longitude > -180.0)
        longitude += 360.0;
    const double x = (radians(longitude) - radians(topLeft.longitude)) /
                     (radians(bottomRight.longitude) - radians(topLeft.longitude)) * width;
    const double y = (mercatorYProject(topLeft.latitude) - mercatorYProject(position.latitude)) /
                     (mercatorYProject(topLeft.latitude) - mercatorYProject(bottomRight.latitude)) * height;
    return {x, y};
}
