#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QString>
#include <optional>

// How loud a desktop notification is. Routine status changes replace one another; a critical
// one (protection lost without the user asking) withdraws the routine one on screen, stands on
// its own and stays until read.
enum class NotificationUrgency { routine, critical };

// The desktop's notification service (org.freedesktop.Notifications on the session bus).
class AppNotification {
public:
    explicit AppNotification(QDBusConnection bus = QDBusConnection::sessionBus());

    static constexpr const char *service = "org.freedesktop.Notifications";
    static constexpr const char *path = "/org/freedesktop/Notifications";
    static constexpr const char *interfaceName = "org.freedesktop.Notifications";

    // Whether a notification service answers (it is started on demand when the bus can).
    QCoro::Task<bool> initializeNotifications();
    // Shows `text`, replacing the earlier notification `replaces` (0: none). Answers the id the
    // service gave it, or none when the service did not take it.
    QCoro::Task<std::optional<quint32>> showNotification(QString text, NotificationUrgency urgency,
                                                          quint32 replaces);
    // Withdraws notification `id`; a service that cannot is not the user's concern.
    QCoro::Task<void> closeNotification(quint32 id);

private:
    QDBusConnection m_bus;
};
