/*
 * Wraps one content widget and paints a fading hover background and a focus ring behind it. Enter
 * and leave events start a fade through fadeTo(); each animated value triggers a repaint, and
 * paintEvent() reads the current one from hoverAlpha(). Mouse and keyboard activation both end in
 * clicked(), and only while the container is clickable.
 */
#include "quelvane_app/components/hover_container.h"

#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kHoverAlpha = 0x11;
constexpr int kFadeMs = 50;
} // namespace

HoverContainer::HoverContainer(QWidget *content, QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this)), m_fade(new QVariantAnimation(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(0);
    m_fade->setEndValue(0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    trackKeyboardFocus(this);
    setContent(content);
}

void HoverContainer::setContent(QWidget *content)
{
    // Passing the current content again must not delete it. Earlier content is destroyed at once,
    // so pointers to it become invalid.
    if (m_content && m_content != content) {
        delete m_content;
    }
    m_content = content;
    if (content) {
        m_layout->addWidget(content);
    }
}

void HoverContainer::setClickable(bool clickable)
{
    m_clickable = clickable;
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

int HoverContainer::hoverAlpha() const
{
    return m_fade->currentValue().isValid() ? m_fade->currentValue().toInt() : 0;
}

// The fade starts from the alpha shown now, so a reversal midway does not jump: if the mouse
// leaves at alpha 8, it runs from 8 to 0 rather than from 17.
void HoverContainer::fadeTo(int alpha)
{
    m_fade->stop();
    m_fade->setStartValue(hoverAlpha());
    m_fade->setEndValue(alpha);
    m_fade->start();
}

void HoverContainer::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    fadeTo(kHoverAlpha);
    QWidget::enterEvent(event);
}

void HoverContainer::leaveEvent(QEvent *event)
{
    m_hovered = false;
    fadeTo(0);
    QWidget::leaveEvent(event);
}

void HoverContainer::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed, even outside its bounds, so the
    // position test lets a user cancel by dragging away.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void HoverContainer::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_clickable && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    // The base class ignores the key, so it moves on to the parent; the user menu relies on this
    // for its arrow keys.
    QWidget::keyPressEvent(event);
}

void HoverContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int alpha = hoverAlpha();
    if (alpha > 0) {
        painter.fillRect(rect(), QColor(0, 0, 0, alpha));
    }
    if (showsFocusRing(this)) {
        paintFocusRing(painter, QRectF(rect()), 4.0, QVPalette::accent);
    }
}

#include "moc_hover_container.cpp"
