/*
 * Relays a detector's gestures to one current listener, and finds the controller for a widget by
 * walking up its parents, since a controller is a direct child of its detector.
 */
#include "quelvane_app/components/map/canvas/touch_detection_controller.h"

#include <QWidget>

TouchDetectionController::TouchDetectionController(QWidget *detector) : QObject(detector) {}

TouchDetectionController *TouchDetectionController::of(const QWidget *context)
{
    for (const QWidget *widget = context; widget; widget = widget->parentWidget()) {
        if (auto *controller =
                widget->findChild<TouchDetectionController *>(QString(), Qt::FindDirectChildrenOnly))
            return controller;
    }
    return nullptr;
}

void TouchDetectionController::addStreamListener(GestureListener listener)
{
    // Dropping the earlier connection keeps shapes from past paints from answering taps.
    disconnect(m_listener);
    m_listener = connect(this, &TouchDetectionController::gestureReceived, this, std::move(listener));
}

void TouchDetectionController::publish(const Gesture &gesture)
{
    emit gestureReceived(gesture);
}

QWidget *TouchDetectionController::detector() const
{
    // Holds because the constructor takes a QWidget as parent.
    return static_cast<QWidget *>(parent());
}

#include "moc_touch_detection_controller.cpp"
