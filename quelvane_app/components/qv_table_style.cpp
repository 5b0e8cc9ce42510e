#include "quelvane_app/components/qv_table_style.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_icons.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qv_table_style {

void paintHeaderLabel(QPainter &painter, const QRectF &cell, const QString &text, std::optional<bool> sortedAscending)
{
    const QFont font = headerFont();
    const QFontMetricsF metrics(font);
    const qreal arrowPart = sortedAscending ? kArrowGap + kArrowSize : 0.0;
    const QRectF inner = cell.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, qMax<qreal>(0.0, inner.width() - arrowPart));
    const qreal textWidth = metrics.horizontalAdvance(shown);
    const qreal baseline = inner.center().y() + (metrics.ascent() - metrics.descent()) / 2.0;

    painter.save();
    painter.setFont(font);
    painter.setPen(QVPalette::darkBlue);
    painter.drawText(QPointF(inner.left(), baseline), shown);
    if (!shown.isEmpty()) {
        painter.setPen(QPen(underlineColor(), kUnderlineThickness));
        const qreal underlineY = baseline + metrics.descent() / 2.0 + 1.0;
        painter.drawLine(QPointF(inner.left(), underlineY), QPointF(inner.left() + textWidth, underlineY));
    }
    if (sortedAscending) {
        const QRectF arrow(inner.left() + textWidth + kArrowGap, inner.center().y() - kArrowSize / 2.0, kArrowSize,
                           kArrowSize);
        QVAssets::paintIcon(painter, arrow, QString::fromLatin1(*sortedAscending ? QVIcons::arrowUp : QVIcons::arrowDown),
                            QVPalette::darkBlue);
    }
    painter.restore();
}

} // namespace qv_table_style
