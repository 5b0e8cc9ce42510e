#pragma once

#include <functional>

#include <QString>

// The single sender of desktop notifications. It never fails towards its caller.
class PushNotificationSingleton {
public:
    void send(const QString &text);
    // Replaces the desktop's notification service (tests record what would be shown).
    void setSinkForTests(std::function<void(const QString &)> sink) { m_sink = std::move(sink); }

private:
    std::function<void(const QString &)> m_sink;
};

PushNotificationSingleton &PushNotification();
