#pragma once

#include <QObject>

class QVariantAnimation;
class QWidget;

// The turn of the kit's loading icon: counter-clockwise, one full turn every 2 seconds, without
// end. It runs only while its widget is visible, so hidden spinners cost nothing.
class SpinAnimation : public QObject {
    Q_OBJECT
public:
    explicit SpinAnimation(QWidget *target);

    // Rotation in degrees for QPainter::rotate (negative turns counter-clockwise).
    qreal angle() const;
    void setRunning(bool running);
    bool isRunning() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sync();

    QWidget *m_target;
    QVariantAnimation *m_animation;
    bool m_wanted = false;
};
