/*
 * Keeps a route as points in map coordinates and paints it as a cased line with an arrow in the
 * middle of each leg that is long enough. setHops() projects the hops once; paint() only maps the
 * stored points to the screen, so panning and zooming need no new projection.
 */
#include "quelvane_app/components/map/map_route_path.h"

#include "quelvane_app/components/qv_palette.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kLineWidth = 2.5;
constexpr qreal kCasingWidth = 5.5;
constexpr qreal kArrowLength = 9.0;
constexpr qreal kArrowHalfWidth = 5.0;
// Legs shorter than this on screen get no arrow: it would cover the markers at their ends.
constexpr qreal kMinimumLegForArrow = 40.0;

// The arrow is centred on the leg's middle. For a leg from (0,0) to (100,0) the tip is at x =
// 54.5, the base at x = 45.5 and its corners at y = 5 and y = -5. The leg's length is a divisor
// and must not be zero, which the caller's minimum length ensures.
QPolygonF arrowHead(const QLineF &leg)
{
    const QPointF tip = leg.pointAt(0.5) + (leg.p2() - leg.p1()) / leg.length() * (kArrowLength / 2);
    const QLineF back = QLineF(tip, leg.p1());
    const QPointF base = back.pointAt(kArrowLength / back.length());
    const QPointF normal = QPointF(-(leg.dy()), leg.dx()) / leg.length() * kArrowHalfWidth;
    return QPolygonF({tip, base + normal, base - normal});
}
} // namespace

void MapRoutePath::setHops(const std::vector<LatLong> &hops)
{
    m_mapPoints.clear();
    for (const LatLong &hop : hops) {
        m_mapPoints.append(m_attributes.latLongToPixels(hop, m_attributes.mapWidth, m_attributes.mapHeight));
    }
}

void MapRoutePath::paint(QPainter &painter, const QTransform &mapToScreen) const
{
    if (isEmpty())
        return;
    // The points are mapped here rather than by transforming the painter, so line width and arrow
    // size stay the same at any zoom.
    const QPolygonF screen = mapToScreen.map(m_mapPoints);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A light casing keeps the line readable over land and sea alike.
    painter.setPen(QPen(QVPalette::withOpacity(QVPalette::white, 0.8), kCasingWidth, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(screen);
    painter.setPen(QPen(QVPalette::secondAccent, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(screen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QVPalette::secondAccent);
    for (int i = 0; i + 1 < screen.size(); ++i) {
        const QLineF leg(screen[i], screen[i + 1]);
        if (leg.length() >= kMinimumLegForArrow)
            painter.drawPolygon(arrowHead(leg));
    }
    painter.restore();
}
