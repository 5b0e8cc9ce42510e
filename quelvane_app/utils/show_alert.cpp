/*
 * Puts a message on the window that holds a widget, after dismissing the one found there. A sink
 * shared by the whole process also receives the text while that window is not visible; the bar is
 * created in both cases.
 */
#include "quelvane_app/utils/show_alert.h"

#include "quelvane_app/components/kit_texts.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_runtime/log_desktop.h"

#include <QWidget>

namespace {
std::function<void(const QString &)> &hiddenWindowSink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}
} // namespace

void setAlertsOfHiddenWindows(std::function<void(const QString &text)> sink)
{
    hiddenWindowSink() = std::move(sink);
}

AlertBar *currentAlert(QWidget *screen)
{
    if (!screen) {
        return nullptr;
    }
    // Only direct children are searched, so showAlert has to create the bar on the window and not
    // on `screen`.
    return screen->window()->findChild<AlertBar *>(QString(), Qt::FindDirectChildrenOnly);
}

AlertBar *showAlert(QWidget *screen, const QString &text)
{
    if (!screen) {
        logger().warning(QStringLiteral("Alert without a window: ") + text);
        return nullptr;
    }
    if (AlertBar *shown = currentAlert(screen)) {
        shown->dismiss();
    }
    // A window hidden in the tray would keep the message to itself.
    if (hiddenWindowSink() && !screen->window()->isVisible())
        hiddenWindowSink()(text);
    return new AlertBar(screen->window(), text);
}

AlertBar *showAlertCannotChangeData(QWidget *screen)
{
    return showAlert(screen, kit_texts::pleaseFirstlyDisconnect());
}
