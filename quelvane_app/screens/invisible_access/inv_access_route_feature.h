#pragma once

#include <memory>

class RouteFeature;

// What the Invisible Access panel and node editor read from and hand to the Invisible Access
// holder.
std::unique_ptr<RouteFeature> invAccessRouteFeature();
