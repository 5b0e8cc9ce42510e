#include "quelvane_runtime/notification_desktop.h"

#include "quelvane_runtime/log_desktop.h"

PushNotificationSingleton &PushNotification()
{
    static PushNotificationSingleton sender;
    return sender;
}

void PushNotificationSingleton::send(const QString &text, NotificationUrgency urgency)
{
    if (m_sink) {
        try {
            m_sink(text);
        } catch (...) {
        }
        return;
    }
    m_queue.push_back({text, urgency});
    if (m_draining)
        return; // the running drain takes it in turn
    QCoro::Task<void> task = drain();
    Q_UNUSED(task); // runs on by itself; the sender outlives it
}

void PushNotificationSingleton::resetForTests()
{
    m_queue.clear();
    m_service = Service::unknown;
    m_lastRoutineId = 0;
}

QCoro::Task<void> PushNotificationSingleton::drain()
{
    m_draining = true;
    try {
        while (!m_queue.empty()) {
            if (m_service == Service::unknown) {
                AppNotification probe;
                const bool available = co_await probe.initializeNotifications();
                m_service = available ? Service::available : Service::missing;
                if (!available)
                    logger().debug("No desktop notification service answers; notifications go to the tray");
            }
            const Pending next = m_queue.front();
            m_queue.pop_front();
            if (m_service == Service::missing) {
                deliverToFallback(next);
                continue;
            }
            const bool routine = next.urgency == NotificationUrgency::routine;
            AppNotification notification;
            if (!routine && m_lastRoutineId != 0) {
                // A status still on screen ("Connected") would contradict the loss of protection.
                co_await notification.closeNotification(m_lastRoutineId);
                m_lastRoutineId = 0;
            }
            const std::optional<quint32> id =
                co_await notification.showNotification(next.text, next.urgency, routine ? m_lastRoutineId : 0);
            if (!id) {
                // The service went away: this one goes to the tray, the next send looks again.
                m_service = Service::unknown;
                m_lastRoutineId = 0;
                deliverToFallback(next);
            } else if (routine) {
                m_lastRoutineId = *id;
            }
        }
    } catch (...) {
        // failures of the desktop's notification service are not the user's concern
    }
    m_draining = false;
}

void PushNotificationSingleton::deliverToFallback(const Pending &pending)
{
    if (!m_fallback)
        return;
    try {
        m_fallback(pending.text, pending.urgency);
    } catch (...) {
    }
}
