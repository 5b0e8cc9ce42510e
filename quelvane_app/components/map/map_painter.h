#pragma once

#include "quelvane_app/components/map/canvas/touchy_canvas.h"
#include "quelvane_app/components/map/data/world_map.h"

#include <QString>
#include <functional>

using CountryTapCallback =
    std::function<void(const QString &code, const QString &name, const TapUpDetails &details)>;

// Draws the countries of the document in its own coordinates (the canvas transform places
// them) and registers each outline for taps. Countries wholly outside the visible area (in
// map coordinates; a null area means all) can be neither seen nor tapped and are skipped.
class MapPainter {
public:
    static void paint(TouchyCanvas &canvas, const WorldMapDocument &document,
                      const CountryTapCallback &onCountryTap, const QRectF &visibleArea = QRectF());
};
