/*
 * Builds the tray picture for a state by painting the application icon, a coloured round badge in
 * its lower right corner and a white mark on the badge. Each size in the list is drawn separately,
 * not scaled from one picture, and trayIconFor gathers them in one QIcon so that Qt can choose a
 * fitting one. The marks are laid out on a badge one unit wide, so the same coordinates serve
 * every size.
 */
#include "quelvane_app/main_app/tray_icon_art.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int kTrayIconSizes[] = {16, 22, 24, 32, 48, 64};
constexpr QColor kTrayAmber{0xF5, 0x9E, 0x0B};
constexpr QColor kTrayGreen{0x16, 0xA3, 0x4A};

QColor trayBadgeColour(TrayState state)
{
    switch (state) {
    case TrayState::disconnected:
        return QVPalette::disabledGrey;
    case TrayState::connecting:
        return kTrayAmber;
    case TrayState::connected:
        return kTrayGreen;
    case TrayState::stoppedUnasked:
        return QVPalette::errorRed;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new state is not handled.
    return QVPalette::disabledGrey;
}

// The mark inside the badge, drawn in white on a badge of unit size.
void drawTrayMark(QPainter &painter, TrayState state)
{
    QPen pen(QVPalette::white, 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (state) {
    case TrayState::disconnected:
        painter.drawLine(QPointF(0.28, 0.5), QPointF(0.72, 0.5));
        break;
    case TrayState::connecting:
        // The dots are filled without an outline: the 0.16 pen would add 0.08 to each radius of
        // 0.085, and dots 0.23 apart would run together.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QVPalette::white);
        for (const qreal x : {0.27, 0.5, 0.73})
            painter.drawEllipse(QPointF(x, 0.5), 0.085, 0.085);
        break;
    case TrayState::connected: {
        QPainterPath tick;
        tick.moveTo(0.27, 0.52);
        tick.lineTo(0.43, 0.68);
        tick.lineTo(0.74, 0.34);
        painter.drawPath(tick);
        break;
    }
    case TrayState::stoppedUnasked:
        painter.drawLine(QPointF(0.5, 0.24), QPointF(0.5, 0.56));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QVPalette::white);
        painter.drawEllipse(QPointF(0.5, 0.76), 0.09, 0.09);
        break;
    }
}

QPixmap trayPicture(const QIcon &base, TrayState state, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    base.paint(&painter, QRect(0, 0, size, size));
    // Over half the icon: at 16 pixels the mark must still read.
    const qreal badge = size * 0.58;
    // Moves the origin to the badge's corner, then makes the badge's width one unit. At size 16
    // the badge is 9.28 pixels wide and starts at 6.72. Scaling first would multiply that offset
    // as well.
    painter.translate(size - badge, size - badge);
    painter.scale(badge, badge);
    painter.setPen(QPen(QVPalette::white, 0.1));
    painter.setBrush(trayBadgeColour(state));
    // Half of the 0.1 pen falls outside the ellipse, so the 0.05 inset keeps the white rim within
    // the unit square.
    painter.drawEllipse(QRectF(0.05, 0.05, 0.9, 0.9));
    drawTrayMark(painter, state);
    return pixmap;
}
} // namespace

QIcon trayIconFor(TrayState state)
{
    const QIcon base(QString::fromLatin1(QVAssets::appIcon));
    QIcon icon;
    for (const int size : kTrayIconSizes)
        icon.addPixmap(trayPicture(base, state, size));
    return icon;
}
