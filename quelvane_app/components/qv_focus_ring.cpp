#include "quelvane_app/components/qv_focus_ring.h"

#include <QPainter>

void paintFocusRing(QPainter &painter, const QRectF &rect, qreal radius, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 2.0));
    const QRectF ring = rect.adjusted(1.0, 1.0, -1.0, -1.0);
    const qreal r = qMin(radius, qMin(ring.width(), ring.height()) / 2.0);
    painter.drawRoundedRect(ring, r, r);
    painter.restore();
}
