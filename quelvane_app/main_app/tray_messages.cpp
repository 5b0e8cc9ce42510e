/*
 * Gives the notification service a fallback that shows the text as a message of a tray icon.
 * Installing it only registers the function; the icon is made at the first message the tray can
 * show and is kept for later ones.
 */
#include "quelvane_app/main_app/tray_messages.h"

#include "quelvane_runtime/notification_desktop.h"

#include <QApplication>
#include <QPointer>
#include <QSystemTrayIcon>

namespace {
void showTrayMessage(const QString &text, NotificationUrgency urgency)
{
    // qApp owns the icon and deletes it with itself; the QPointer then reads null instead of
    // dangling.
    static QPointer<QSystemTrayIcon> tray;
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    if (!tray) {
        // Made on first need only: a tray icon that shows nothing would just be clutter.
        tray = new QSystemTrayIcon(QApplication::windowIcon(), qApp);
        tray->setToolTip(QApplication::applicationName());
        tray->show();
    }
    const bool critical = urgency == NotificationUrgency::critical;
    tray->showMessage(QApplication::applicationName(), text,
                      critical ? QSystemTrayIcon::Critical : QSystemTrayIcon::Information,
                      critical ? 0 : 10000);
}
} // namespace

void installTrayMessages()
{
    PushNotification().setFallback(showTrayMessage);
}
