#include "quelvane_app/components/qv_focus_ring.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace {
constexpr const char *kKeyboardFocus = "qvKeyboardFocus";

class KeyboardFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            watched->setProperty(kKeyboardFocus,
                                 reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        }
        return false;
    }
};
} // namespace

void trackKeyboardFocus(QWidget *widget)
{
    widget->installEventFilter(new KeyboardFocusFilter(widget));
}

bool showsFocusRing(const QWidget *widget)
{
    return widget->hasFocus() && widget->property(kKeyboardFocus).toBool();
}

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
