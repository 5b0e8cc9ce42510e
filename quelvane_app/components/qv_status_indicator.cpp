/*
 * Paints a small status mark, either a filled dot or the spinning icon borrowed from
 * QVLoadingIcon. All state changes go through setState, which keeps the animation, the accessible
 * name and the painted look in step.
 */
#include "quelvane_app/components/qv_status_indicator.h"

#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/spin_animation.h"

#include <QPainter>

namespace {
QString accessibleState(QVStatusIndicatorState state)
{
    switch (state) {
    case QVStatusIndicatorState::active:
        return QStringLiteral("active");
    case QVStatusIndicatorState::inactive:
        return QStringLiteral("inactive");
    case QVStatusIndicatorState::loading:
        return QStringLiteral("loading");
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}
} // namespace

QVStatusIndicator::QVStatusIndicator(QVStatusIndicatorState state, int size, QWidget *parent)
    : QWidget(parent), m_state(state), m_size(size), m_spin(new SpinAnimation(this))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The member already holds the state; this call also starts the spin if needed and sets the
    // accessible name.
    setState(state);
}

void QVStatusIndicator::setState(QVStatusIndicatorState state)
{
    m_state = state;
    // The animation runs only while loading, since the dots have nothing to turn.
    m_spin->setRunning(state == QVStatusIndicatorState::loading);
    setAccessibleName(accessibleState(state));
    update();
}

void QVStatusIndicator::setIndicatorSize(int size)
{
    m_size = size;
    setFixedSize(size, size);
    update();
}

QSize QVStatusIndicator::sizeHint() const
{
    return QSize(m_size, m_size);
}

void QVStatusIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    if (m_state == QVStatusIndicatorState::loading) {
        QVLoadingIcon::paint(painter, area, QVPalette::darkBlue, m_spin->angle());
        return;
    }
    painter.setPen(Qt::NoPen);
    // Loading has returned above, so whatever is not active here is drawn as inactive.
    painter.setBrush(m_state == QVStatusIndicatorState::active ? QVPalette::accent : QVPalette::inactiveGrey);
    painter.drawEllipse(area);
}

#include "moc_qv_status_indicator.cpp"
