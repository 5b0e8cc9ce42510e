#include "quelvane_app/components/map/canvas/shapes/path.h"

PathShape::PathShape(const QPainterPath &path, const QTransform &toWidget, const ShapePaint &paint,
                     GestureCallbackMap gestureCallbackMap)
    : Shape(paint, std::move(gestureCallbackMap)), m_path(path), m_invertible(toWidget.isInvertible()),
      m_fromWidget(toWidget.inverted())
{
}

bool PathShape::isInside(const QPointF &position) const
{
    // A path squashed to nothing by its transform covers no area.
    return m_invertible && m_path.contains(m_fromWidget.map(position));
}
