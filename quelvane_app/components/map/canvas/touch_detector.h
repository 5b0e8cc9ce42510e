#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>

class TouchDetectionController;

// Hosts the widget made by its builder and turns every tap on it (or on anything inside it)
// into a tap-up gesture for the shapes drawn there, without taking the tap away from the
// widget itself.
class CanvasTouchDetector : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(QWidget *parent)>;

    explicit CanvasTouchDetector(const Builder &builder, QWidget *parent = nullptr);

    TouchDetectionController *controller() const { return m_controller; }
    QWidget *content() const { return m_content; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void watch(QObject *object);

    TouchDetectionController *m_controller;
    QWidget *m_content = nullptr;
    bool m_pressed = false;
    QPointF m_pressGlobal;
};
