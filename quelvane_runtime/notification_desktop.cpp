#include "quelvane_runtime/notification_desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace {

// One use of the desktop's notification service (org.freedesktop.Notifications).
void showNotification(const QString &text)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // A fixed id of 0 asks for a new bubble each time; the service may still merge them.
    call << QStringLiteral("Quelvane") << 0u << QStringLiteral("quelvane-ornet") << QStringLiteral("Quelvane")
         << text << QStringList() << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue<uchar>(2)}} << -1;
    bus.asyncCall(call);  // not awaited: a missing service must not hold anyone up
}

}  // namespace

PushNotificationSingleton &PushNotification()
{
    static PushNotificationSingleton sender;
    return sender;
}

void PushNotificationSingleton::send(const QString &text)
{
    try {
        if (m_sink)
            m_sink(text);
        else
            showNotification(text);
    } catch (...) {
        // failures of the desktop's notification service are not the user's concern
    }
}
