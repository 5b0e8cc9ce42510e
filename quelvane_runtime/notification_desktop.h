#pragma once

#include "quelvane_runtime/notification_apps.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>

// The single sender of desktop notifications. It never fails towards its caller. Texts go out
// one at a time in the order they were sent, after the notification service has been looked
// up once; when none answers they go to the fallback (a message of the tray icon).
class PushNotificationSingleton {
public:
    using Sink = std::function<void(const QString &text, NotificationUrgency urgency)>;

    void send(const QString &text, NotificationUrgency urgency = NotificationUrgency::routine);

    // Where texts go when the desktop has no notification service.
    void setFallback(Sink fallback) { m_fallback = std::move(fallback); }
    // Replaces the desktop's notification service (tests record what would be shown).
    void setSinkForTests(std::function<void(const QString &)> sink) { m_sink = std::move(sink); }
    // Forgets what was learnt about the notification service (tests start a receiver of their own).
    void resetForTests();

private:
    struct Pending {
        QString text;
        NotificationUrgency urgency;
    };
    enum class Service { unknown, available, missing };

    QCoro::Task<void> drain();
    void deliverToFallback(const Pending &pending);

    std::function<void(const QString &)> m_sink;
    Sink m_fallback;
    std::deque<Pending> m_queue;
    bool m_draining = false;
    Service m_service = Service::unknown;
    quint32 m_lastRoutineId = 0;
};

PushNotificationSingleton &PushNotification();
