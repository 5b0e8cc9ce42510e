#pragma once

#include <memory>

class RouteFeature;

// What the Brimwall panel and node editor read from and hand to the Brimwall holder.
std::unique_ptr<RouteFeature> brimwallRouteFeature();
