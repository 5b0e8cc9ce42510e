#pragma once

#include "quelvane_app/components/map/canvas/shapes/shape.h"

#include <QPainterPath>
#include <QTransform>

// A drawn path, kept in the painter's coordinates together with the transform that placed it
// on the widget, so that a tap in widget coordinates can be tested against it.
class PathShape : public Shape {
public:
    PathShape(const QPainterPath &path, const QTransform &toWidget, const ShapePaint &paint,
              GestureCallbackMap gestureCallbackMap);

    bool isInside(const QPointF &position) const override;

    const QPainterPath &path() const { return m_path; }

private:
    QPainterPath m_path;
    bool m_invertible;
    QTransform m_fromWidget;
};
