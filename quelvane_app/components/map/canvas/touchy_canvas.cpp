/*
 * Draws paths and records each as a shape in a handler shared with the listener on the nearest
 * controller. The listener is connected before anything is drawn, and sees later shapes through
 * the shared pointer. A new canvas under the same detector replaces that listener.
 */
#include "quelvane_app/components/map/canvas/touchy_canvas.h"

#include "quelvane_app/components/map/canvas/shapes/path.h"
#include "quelvane_app/components/map/canvas/touch_detection_controller.h"

#include <QPainter>
#include <QPointer>
#include <QWidget>

TouchyCanvas::TouchyCanvas(QWidget *context, QPainter *canvas)
    : m_canvas(canvas), m_shapeHandler(std::make_shared<ShapeHandler>())
{
    TouchDetectionController *controller = TouchDetectionController::of(context);
    // With no detector, drawing still works but taps reach no shape.
    if (!controller)
        return;
    // The listener owns the handler, so the shapes live exactly as long as they can be tapped.
    QPointer<QWidget> painted(context);
    controller->addStreamListener([handler = m_shapeHandler, painted,
                                   detector = controller->detector()](const Gesture &gesture) {
        if (!painted)
            return;
        Gesture local = gesture;
        // For a widget at (0, 40) in the detector, a tap at (30, 100) becomes (30, 60).
        local.gestureDetail.localPosition = painted->mapFrom(detector, gesture.gestureDetail.localPosition);
        handler->handleGestureEvent(local);
    });
}

void TouchyCanvas::drawPath(const QPainterPath &path, const ShapePaint &paint,
                            GestureCallbackMap gestureCallbackMap)
{
    auto shape =
        std::make_unique<PathShape>(path, m_canvas->worldTransform(), paint, std::move(gestureCallbackMap));
    // Taken from the shape, whose constructor has replaced a zero stroke width.
    m_canvas->setPen(shape->paint().pen());
    m_canvas->setBrush(shape->paint().brush());
    m_canvas->drawPath(path);
    m_shapeHandler->addShape(std::move(shape));
}
