/*
 * Paints one side-bar tile by hand on top of a button that supplies clicks, text and focus. The
 * setters store the selected and active flags and request a repaint, and paintEvent() works out
 * everything from those flags, the icon name and the button's text. Helpers attached in the
 * constructor handle keyboard focus and Enter.
 */
#include "quelvane_app/components/frame/qv_sidebar_tile.h"

#include "quelvane_app/components/keyboard_activation.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"

#include <QPainter>

namespace {
constexpr int kBarWidth = 2;
constexpr int kBarHeight = 42;
constexpr int kIconSize = 30;
constexpr int kIconTop = 9;
constexpr int kDotSize = 10;
constexpr int kLabelGap = 4;
constexpr qreal kLabelSize = 10.0;
} // namespace

QVSidebarTile::QVSidebarTile(const QString &iconName, const QString &label, QWidget *parent)
    : QAbstractButton(parent), m_icon(iconName)
{
    setText(label);
    setAccessibleName(label);
    setFixedSize(tileWidth, tileHeight);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the tile, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    trackKeyboardFocus(this);
    pressOnEnter(this);
}

// Kept apart from the button's own checked state, so a click alone never changes the selection.
void QVSidebarTile::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void QVSidebarTile::setActive(bool active)
{
    m_active = active;
    update();
}

QColor QVSidebarTile::tint() const
{
    return m_selected ? QVPalette::linkBlue : QVPalette::disabledGrey;
}

QSize QVSidebarTile::sizeHint() const
{
    return QSize(tileWidth, tileHeight);
}

void QVSidebarTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = tint();
    if (m_selected) {
        // Centred vertically: (65 - 42) / 2 puts the bar's top at 11.5.
        painter.fillRect(QRectF(0, (height() - kBarHeight) / 2.0, kBarWidth, kBarHeight),
                         QVPalette::linkBlue);
    }
    // In a 62 wide tile the icon spans 16 to 46 across and 9 to 39 down; the dot and the label are
    // placed from these edges.
    const QRectF icon((width() - kIconSize) / 2.0, kIconTop, kIconSize, kIconSize);
    QVAssets::paintIcon(painter, icon, m_icon, colour);
    if (m_active) {
        // The outline has the side bar's ground colour, which sets the dot apart from the icon it
        // overlaps.
        painter.setPen(QPen(QVPalette::lightGrey, 1.5));
        painter.setBrush(QVPalette::accent);
        painter.drawEllipse(
            QRectF(icon.right() - kDotSize + 2, icon.bottom() - kDotSize + 2, kDotSize, kDotSize));
    }
    painter.setPen(colour);
    painter.setFont(qvFont(kLabelSize, QFont::Bold));
    // The label starts at 39 + 4 = 43 and has the remaining 22 of the tile's height; a text wider
    // than the tile is cut with an ellipsis.
    const QRectF label(0, icon.bottom() + kLabelGap, width(), height() - icon.bottom() - kLabelGap);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    if (showsFocusRing(this)) {
        paintFocusRing(painter, QRectF(rect()), 6.0, QVPalette::accent);
    }
}

#include "moc_qv_sidebar_tile.cpp"
