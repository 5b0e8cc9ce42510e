/*
 * Watches the hosted content and its descendants through event filters and publishes a tap-up when
 * a left press and release lie close together. Construction installs the filters on the existing
 * widget tree, and child-added events extend them to widgets that join later. The press is
 * remembered in members shared by the whole tree.
 */
#include "quelvane_app/components/map/canvas/touch_detector.h"

#include "quelvane_app/components/map/canvas/touch_detection_controller.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>

CanvasTouchDetector::CanvasTouchDetector(const Builder &builder, QWidget *parent)
    : QWidget(parent), m_controller(new TouchDetectionController(this))
{
    m_content = builder(this);
    if (m_content) {
        m_content->setParent(this);
        m_content->setGeometry(rect());
        watch(m_content);
    }
}

void CanvasTouchDetector::watch(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watch(child);
    }
}

void CanvasTouchDetector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

bool CanvasTouchDetector::eventFilter(QObject *watched, QEvent *event)
{
    // An event that a child leaves unhandled travels up to its parent and passes here again;
    // the pressed flag keeps that from making two gestures of one tap.
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // The child may still be under construction here, so nothing beyond its QObject part is
        // relied on.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watch(child);
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_pressGlobal = mouse->globalPosition();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !m_pressed)
            break;
        // Cleared before the distance test, so a drag uses up its press too.
        m_pressed = false;
        const QPointF global = mouse->globalPosition();
        // With a drag distance of 10, a move by 4 and 3 adds up to 7 and is a tap.
        if ((global - m_pressGlobal).manhattanLength() >= QApplication::startDragDistance())
            break; // a drag, not a tap
        const QPointF local = mapFromGlobal(global);
        m_controller->publish(Gesture{GestureType::onTapUp, TapUpDetails{local, global}});
        break;
    }
    default:
        break;
    }
    // The base returns false, so the watched widget still receives the event.
    return QWidget::eventFilter(watched, event);
}

#include "moc_touch_detector.cpp"
