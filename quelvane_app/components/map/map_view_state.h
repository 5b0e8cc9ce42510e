#pragma once

#include "quelvane_app/components/map/pan_zoom_transform.h"

#include <QString>
#include <optional>

// What a map remembers for a screen that is left and shown again: the user's pan and zoom, the
// key of the places it last showed once (see QVMap::showPlacesOnce), so that coming back does
// not move the view again, and what its first view follows (see QVMap::setStartPlaces).
struct MapViewState {
    std::optional<PanZoomTransform> transformation;
    QString shownPlacesKey;
    // The places the first view was last fitted to.
    QString startPlacesKey;
    // The user has panned or zoomed the map: the first view follows its places no more.
    bool movedByUser = false;
};
