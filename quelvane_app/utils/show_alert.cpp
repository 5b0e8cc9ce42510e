#include "quelvane_app/utils/show_alert.h"

#include "quelvane_app/components/kit_texts.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_runtime/log_desktop.h"

#include <QWidget>

AlertBar *currentAlert(QWidget *screen)
{
    if (!screen) {
        return nullptr;
    }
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
    return new AlertBar(screen->window(), text);
}

AlertBar *showAlertCannotChangeData(QWidget *screen)
{
    return showAlert(screen, kit_texts::pleaseFirstlyDisconnect());
}
