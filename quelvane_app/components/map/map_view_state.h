#pragma once

#include "quelvane_app/components/map/pan_zoom_transform.h"

#include <QString>
#include <optional>

// What a map remembers for a screen that is left and shown again: the user's pan and zoom, and
// the key of the places it last showed once (see QVMap::showPlacesOnce), so that coming back
// does not move the view again.
struct MapViewState {
    std::optional<PanZoomTransform> transformation;
    QString shownPlacesKey;
};
