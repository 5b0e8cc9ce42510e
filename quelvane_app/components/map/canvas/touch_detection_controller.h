#pragma once

#include "quelvane_app/components/map/canvas/types/types.h"

#include <QObject>

class QWidget;

// The gesture stream of one detector. Only the last listener added receives gestures, so the
// shapes of the latest paint replace those of the paint before.
class TouchDetectionController : public QObject {
    Q_OBJECT
public:
    explicit TouchDetectionController(QWidget *detector);

    // The controller of the nearest detector at or above the context, or none.
    static TouchDetectionController *of(const QWidget *context);

    void addStreamListener(GestureListener listener);
    void publish(const Gesture &gesture);

    QWidget *detector() const;

signals:
    void gestureReceived(const Gesture &gesture);

private:
    QMetaObject::Connection m_listener;
};
