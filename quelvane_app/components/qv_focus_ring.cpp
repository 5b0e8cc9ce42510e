#include "quelvane_app/components/qv_focus_ring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {
constexpr const char *kKeyboardFocus = "qvKeyboardFocus";

// Watches the whole client's input to tell whether the user is working with the keyboard.
class InputModality : public QObject {
public:
    using QObject::QObject;
    bool keyboard = false;

    static InputModality *instance()
    {
        static QPointer<InputModality> watcher;
        if (!watcher && QCoreApplication::instance()) {
            watcher = new InputModality(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watcher);
        }
        return watcher;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            keyboard = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            keyboard = false;
            break;
        default:
            break;
        }
        return false;
    }
};

bool focusFromKeyboard(Qt::FocusReason reason, const QVariant &before)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        // Qt gives these reasons too when it moves the focus on by itself because the focused
        // widget went away (a clicked "Show map" moving into the map layout, an alert closed by
        // its "OK"): the focus then lands on the next control, often the logo. Only a key makes
        // such a move the keyboard's.
        return isKeyboardNavigating();
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::MouseFocusReason:
        return false;
    case Qt::ActiveWindowFocusReason:
        // The focus comes back where it was when the window was left; a window that opens
        // (a dialog opened with Enter, say) marks its first control as the key did.
        return before.isValid() ? before.toBool() : isKeyboardNavigating();
    default:
        return isKeyboardNavigating();
    }
}

class KeyboardFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            watched->setProperty(kKeyboardFocus,
                                 focusFromKeyboard(reason, watched->property(kKeyboardFocus)));
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            static_cast<QWidget *>(watched)->update();
        }
        return false;
    }
};
} // namespace

bool isKeyboardNavigating()
{
    const InputModality *modality = InputModality::instance();
    return modality && modality->keyboard;
}

void trackKeyboardFocus(QWidget *widget)
{
    InputModality::instance();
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
