/*
 * Turns Enter and Return into a click through an event filter, which is a child of the button and
 * is destroyed with it.
 */
#include "quelvane_app/components/keyboard_activation.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key combinations pass through untouched, and skipping auto-repeat makes a held key click
        // only once. The keypad's Enter carries a modifier of its own, so it passes through too.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers() != Qt::NoModifier || key->isAutoRepeat()) {
            return false;
        }
        auto *button = static_cast<QAbstractButton *>(watched);
        if (!button->isEnabled()) {
            return false;
        }
        button->click();
        return true;
    }
};
} // namespace

void pressOnEnter(QAbstractButton *button)
{
    button->installEventFilter(new EnterPresses(button));
}
