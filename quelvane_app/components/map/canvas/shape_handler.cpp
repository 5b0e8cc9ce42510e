/*
 * Collects shapes in drawing order and passes a gesture to the topmost one under its position. The
 * set of registered gesture types lets a gesture that no shape listens for skip the hit test.
 */
#include "quelvane_app/components/map/canvas/shape_handler.h"

#include "quelvane_app/components/map/canvas/shapes/util.h"

void ShapeHandler::addShape(std::unique_ptr<Shape> shape)
{
    for (const auto &[type, callback] : shape->gestureCallbackMap())
        m_registeredGestures.insert(type);
    m_shapes.push_back(std::move(shape));
}

void ShapeHandler::handleGestureEvent(const Gesture &gesture) const
{
    const QPointF position = TouchCanvasUtil::getPointFromGestureDetail(gesture.gestureDetail);
    if (!m_registeredGestures.contains(gesture.gestureType))
        return;
    // The topmost shape absorbs the gesture even if it has no callback for that type; shapes
    // beneath it are not tried.
    for (const Shape *shape : getTouchedShapes(position)) {
        const auto &callbacks = shape->gestureCallbackMap();
        const auto callback = callbacks.find(gesture.gestureType);
        if (callback != callbacks.end() && callback->second)
            callback->second(gesture.gestureDetail);
    }
}

std::vector<const Shape *> ShapeHandler::getTouchedShapes(const QPointF &position) const
{
    for (auto it = m_shapes.rbegin(); it != m_shapes.rend(); ++it) {
        if ((*it)->isInside(position))
            return {it->get()};
    }
    return {};
}
