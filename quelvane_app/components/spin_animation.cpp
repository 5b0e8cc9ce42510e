/*
 * Animates an angle for a widget that paints itself turned. The owner's wish and the target's
 * visibility meet in sync(), which runs on each request and on each show or hide of the target.
 */
#include "quelvane_app/components/spin_animation.h"

#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace {
constexpr int kTurnMs = 2000;
}

SpinAnimation::SpinAnimation(QWidget *target)
    : QObject(target), m_target(target), m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    // 0 and -360 degrees draw alike, so the endless loop shows no jump.
    m_animation->setEndValue(-360.0);
    m_animation->setDuration(kTurnMs);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, target, qOverload<>(&QWidget::update));
    target->installEventFilter(this);
}

qreal SpinAnimation::angle() const
{
    return m_animation->state() == QAbstractAnimation::Running ? m_animation->currentValue().toReal() : 0.0;
}

void SpinAnimation::setRunning(bool running)
{
    m_wanted = running;
    sync();
}

bool SpinAnimation::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

bool SpinAnimation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        sync();
    }
    return QObject::eventFilter(watched, event);
}

void SpinAnimation::sync()
{
    // A request made while the target is hidden is only remembered; the later Show event starts
    // the turn.
    const bool run = m_wanted && m_target->isVisible();
    if (run && m_animation->state() != QAbstractAnimation::Running) {
        m_animation->start();
    } else if (!run && m_animation->state() != QAbstractAnimation::Stopped) {
        m_animation->stop();
    }
}

#include "moc_spin_animation.cpp"
