#include "quelvane_app/components/frame/user_button.h"

#include "quelvane_app/components/keyboard_activation.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kHeight = 40;
constexpr qreal kRadius = 32.0;
constexpr int kPaddingX = 16;
constexpr int kIconSize = 20;
constexpr int kGap = 8;
constexpr int kMaxNameWidth = 180;
constexpr qreal kTextSize = 14.0;

QFont nameFont()
{
    return qvFont(kTextSize, QFont::DemiBold);
}
} // namespace

UserButton::UserButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    trackKeyboardFocus(this);
    pressOnEnter(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize UserButton::sizeHint() const
{
    const int nameWidth = qMin(QFontMetrics(nameFont()).horizontalAdvance(text()), kMaxNameWidth);
    return QSize(kPaddingX * 2 + kIconSize + kGap + nameWidth, kHeight);
}

QSize UserButton::minimumSizeHint() const
{
    return sizeHint();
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
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin(kRadius, pill.height() / 2.0);
    painter.setPen(QPen(QVPalette::white, 1.0));
    painter.setBrush(m_hovered || isDown() ? QVPalette::withOpacity(QVPalette::white, 0.12)
                                           : QColor(Qt::transparent));
    painter.drawRoundedRect(pill, radius, radius);

    const QRectF iconRect(kPaddingX, (height() - kIconSize) / 2.0, kIconSize, kIconSize);
    QVAssets::paintIcon(painter, iconRect, QString::fromLatin1(QVIcons::user), QVPalette::white);

    painter.setFont(nameFont());
    painter.setPen(QVPalette::white);
    const QRectF textRect(iconRect.right() + kGap, 0, width() - iconRect.right() - kGap - kPaddingX,
                          height());
    const QString name = painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(textRect.width()));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, name);

    if (showsFocusRing(this)) {
        paintFocusRing(painter, QRectF(rect()), radius, QVPalette::accent);
    }
}
