/*
 * Draws the user's name as a pill-shaped button that shrinks with the bar. The size hints measure
 * the name in the same font that paintEvent() uses, and paintEvent() shortens the name to the
 * width it really got. It records in m_nameCut whether anything was lost, and event() uses that to
 * decide about the tool tip, so the answer is as recent as the last paint.
 */
#include "quelvane_app/components/frame/user_button.h"

#include "quelvane_app/components/keyboard_activation.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/whole_text_tool_tip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int kHeight = 40;
constexpr qreal kUserButtonRadius = 32.0;
constexpr int kPaddingX = 16;
constexpr int kUserButtonIconSize = 20;
constexpr int kGap = 8;
// What is left of a long name when the bar is narrow.
constexpr int kMinNameWidth = 60;
constexpr qreal kTextSize = 14.0;

QFont nameFont()
{
    return qvFont(kTextSize, QFont::DemiBold);
}
} // namespace

UserButton::UserButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Tab can focus the button, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    trackKeyboardFocus(this);
    pressOnEnter(this);
    // The whole name while the bar has room; cut (and whole on hover) when it has not.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// A name that measures 80 gives 16 * 2 + 20 + 8 + 81 = 141 by 40.
QSize UserButton::sizeHint() const
{
    // Measured as painted, with a pixel to spare for rounding.
    const int nameWidth = qCeil(QFontMetricsF(nameFont()).horizontalAdvance(text())) + 1;
    return QSize(kPaddingX * 2 + kUserButtonIconSize + kGap + nameWidth, kHeight);
}

// The minimum is capped at 32 + 20 + 8 + 60 = 120. A shorter name keeps its full width as the
// minimum, so it is not cut to make room.
QSize UserButton::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    return QSize(qMin(whole.width(), kPaddingX * 2 + kUserButtonIconSize + kGap + kMinNameWidth), kHeight);
}

bool UserButton::event(QEvent *event)
{
    if (showWholeTextAsToolTip(this, event, text(), m_nameCut))
        return true;
    return QAbstractButton::event(event);
}

void UserButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void UserButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void UserButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius cannot exceed half the pill's height: at a height of 40 it is 39 / 2 = 19.5,
    // which makes the ends semicircles.
    const qreal radius = qMin(kUserButtonRadius, pill.height() / 2.0);
    painter.setPen(QPen(QVPalette::white, 1.0));
    painter.setBrush(m_hovered || isDown() ? QVPalette::withOpacity(QVPalette::white, 0.12)
                                           : QColor(Qt::transparent));
    painter.drawRoundedRect(pill, radius, radius);

    const QRectF iconRect(kPaddingX, (height() - kUserButtonIconSize) / 2.0, kUserButtonIconSize,
                          kUserButtonIconSize);
    QVAssets::paintIcon(painter, iconRect, QString::fromLatin1(QVIcons::user), QVPalette::white);

    painter.setFont(nameFont());
    painter.setPen(QVPalette::white);
    // The text gets what remains after the icon, gap and right padding, matching the sum in
    // sizeHint(): at a width of 141 that is 141 - 36 - 8 - 16 = 81.
    const QRectF textRect(iconRect.right() + kGap, 0, width() - iconRect.right() - kGap - kPaddingX,
                          height());
    const QString name = QFontMetricsF(nameFont()).elidedText(text(), Qt::ElideRight, textRect.width());
    m_nameCut = name != text();
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, name);

    if (showsFocusRing(this)) {
        paintFocusRing(painter, QRectF(rect()), radius, QVPalette::accent);
    }
}

#include "moc_user_button.cpp"
