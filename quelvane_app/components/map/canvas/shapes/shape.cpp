#include "quelvane_app/components/map/canvas/shapes/shape.h"

namespace {

// A zero width would make the pen a one-device-pixel cosmetic line that ignores the zoom.
constexpr double kThinnestStroke = 0.001;

} // namespace

QPen ShapePaint::pen() const
{
    if (style != Style::stroke)
        return Qt::NoPen;
    QPen pen(color);
    pen.setWidthF(strokeWidth);
    pen.setCosmetic(false);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QBrush ShapePaint::brush() const
{
    return style == Style::fill ? QBrush(color) : QBrush(Qt::NoBrush);
}

Shape::Shape(const ShapePaint &paint, GestureCallbackMap gestureCallbackMap)
    : m_paint(paint), m_gestureCallbackMap(std::move(gestureCallbackMap))
{
    if (m_paint.strokeWidth == 0.0)
        m_paint.strokeWidth = kThinnestStroke;
}
