#pragma once

#include "quelvane_app/components/map/canvas/shapes/shape.h"

#include <memory>
#include <set>
#include <vector>

// The shapes of one paint, in drawing order, and the dispatch of gestures to them.
class ShapeHandler {
public:
    void addShape(std::unique_ptr<Shape> shape);
    void handleGestureEvent(const Gesture &gesture) const;

    // The shape drawn last among those that contain the position, or none: a tap never
    // reaches two shapes.
    std::vector<const Shape *> getTouchedShapes(const QPointF &position) const;

    const std::vector<std::unique_ptr<Shape>> &shapes() const { return m_shapes; }

private:
    std::vector<std::unique_ptr<Shape>> m_shapes;
    std::set<GestureType> m_registeredGestures;
};
