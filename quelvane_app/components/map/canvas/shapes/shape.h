#pragma once

#include "quelvane_app/components/map/canvas/types/types.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPointF>

// How a shape was drawn: filled, or stroked with a width in the painter's coordinates.
struct ShapePaint {
    enum class Style { fill, stroke };

    QColor color;
    Style style = Style::fill;
    double strokeWidth = 0.0;

    static ShapePaint filled(const QColor &color) { return {color, Style::fill, 0.0}; }
    static ShapePaint stroked(const QColor &color, double width) { return {color, Style::stroke, width}; }

    QPen pen() const;
    QBrush brush() const;
};

// A drawn figure that may answer gestures. Hit-testing is by the figure's area whatever the
// paint, and a shape that contains the position stops the search (opaque).
class Shape {
public:
    Shape(const ShapePaint &paint, GestureCallbackMap gestureCallbackMap);
    virtual ~Shape() = default;

    virtual bool isInside(const QPointF &position) const = 0;

    const ShapePaint &paint() const { return m_paint; }
    const GestureCallbackMap &gestureCallbackMap() const { return m_gestureCallbackMap; }

private:
    ShapePaint m_paint;
    GestureCallbackMap m_gestureCallbackMap;
};
