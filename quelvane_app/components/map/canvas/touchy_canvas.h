#pragma once

#include "quelvane_app/components/map/canvas/shape_handler.h"

#include <QPainterPath>
#include <memory>

class QPainter;
class QWidget;

// Made at the start of a paint: draws on the real canvas and keeps what it drew for the
// taps that follow, until the next paint makes a new one.
class TouchyCanvas {
public:
    // The context is the widget painted on; its nearest detector delivers the taps.
    TouchyCanvas(QWidget *context, QPainter *canvas);

    // Draws the path with the painter's current transform and registers it for gestures.
    void drawPath(const QPainterPath &path, const ShapePaint &paint,
                  GestureCallbackMap gestureCallbackMap = {});

    QPainter *canvas() const { return m_canvas; }
    const ShapeHandler &shapeHandler() const { return *m_shapeHandler; }

private:
    QPainter *m_canvas;
    std::shared_ptr<ShapeHandler> m_shapeHandler;
};
