/*
 * Draws a clickable icon in three layers: a round hover or press tint, the icon, and the keyboard
 * focus ring. QAbstractButton supplies the click handling, while the constructor adds the focus
 * tracking that showsFocusRing() later reads in paintEvent(). The setters store a value and ask
 * for a repaint; the size stays as the constructor set it.
 */
#include "quelvane_app/components/qv_icon_button.h"

#include "quelvane_app/components/keyboard_activation.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_focus_ring.h"

#include <QPainter>

namespace {
constexpr int kQvIconButtonPadding = 4;
}

QVIconButton::QVIconButton(const QString &iconName, const QString &accessibleText, int iconSize, QColor color,
                           QWidget *parent)
    : QAbstractButton(parent), m_iconName(iconName), m_iconSize(iconSize), m_color(color)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button but a click does not move the focus to it, so clicking leaves the
    // focus in a neighbouring text field.
    setFocusPolicy(Qt::TabFocus);
    trackKeyboardFocus(this);
    pressOnEnter(this);
    setFixedSize(sizeHint());
    setAccessibleText(accessibleText);
}

void QVIconButton::setIconName(const QString &name)
{
    m_iconName = name;
    update();
}

void QVIconButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void QVIconButton::setAccessibleText(const QString &text)
{
    setAccessibleName(text);
    setToolTip(text);
}

QSize QVIconButton::sizeHint() const
{
    // Padding counts on both sides: a 20 pixel icon gives a 28 pixel button.
    return QSize(m_iconSize + 2 * kQvIconButtonPadding, m_iconSize + 2 * kQvIconButtonPadding);
}

void QVIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    // A disabled button gets no tint even with the mouse over it.
    if (isEnabled() && (underMouse() || isDown())) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QVPalette::withOpacity(QVPalette::darkBlue, isDown() ? 0.14 : 0.07));
        painter.drawEllipse(area);
    }
    const QColor color = isEnabled() ? m_color : QVPalette::disabledGrey;
    const QRectF iconRect = area.adjusted(kQvIconButtonPadding, kQvIconButtonPadding, -kQvIconButtonPadding,
                                          -kQvIconButtonPadding);
    QVAssets::paintIcon(painter, iconRect, m_iconName, color);
    if (showsFocusRing(this)) {
        // Half the height turns the ring into a circle: at 28 pixels the radius is 14, which
        // paintFocusRing() cuts to 13 for its 26 pixel ring.
        paintFocusRing(painter, area, area.height() / 2.0, QVPalette::accent);
    }
}

#include "moc_qv_icon_button.cpp"
