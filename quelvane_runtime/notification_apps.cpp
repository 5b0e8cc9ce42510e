/*
 * Talks to the desktop's notification service over D-Bus, one coroutine per request. Each checks
 * the bus connection first, sends an asynchronous call with a three-second limit and suspends
 * until the reply or an error arrives, so the event loop is not blocked. Nothing is remembered
 * between calls: the id that showNotification hands out is what a caller passes back to replace or
 * withdraw that notification.
 */
#include "quelvane_runtime/notification_apps.h"

#include "quelvane_config/config.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <qcoro/qcorodbus.h>

namespace {
// Long enough for a notification service that is started on demand.
constexpr int kCallTimeoutMs = 3000;
constexpr uchar kNormalUrgency = 1;
constexpr uchar kCriticalUrgency = 2;
} // namespace

AppNotification::AppNotification(QDBusConnection bus) : m_bus(std::move(bus)) {}

QCoro::Task<bool> AppNotification::initializeNotifications()
{
    if (!m_bus.isConnected())
        co_return false;
    // A query that shows nothing on screen; a reply without an error is enough, its contents are
    // not read.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(service), QLatin1String(path), QLatin1String(interfaceName),
        QStringLiteral("GetServerInformation"));
    QDBusPendingCall pending = m_bus.asyncCall(call, kCallTimeoutMs);
    co_await pending;
    co_return !pending.isError();
}

QCoro::Task<std::optional<quint32>> AppNotification::showNotification(QString text, NotificationUrgency urgency,
                                                                      quint32 replaces)
{
    if (!m_bus.isConnected())
        co_return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                                      QLatin1String(interfaceName), QStringLiteral("Notify"));
    const bool critical = urgency == NotificationUrgency::critical;
    // The urgency hint must travel as a D-Bus byte, hence uchar; a plain int would be marshalled
    // as another type.
    const QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue<uchar>(critical ? kCriticalUrgency : kNormalUrgency)},
        {QStringLiteral("desktop-entry"), QLatin1String(Config::APP_ID)},
    };
    // The text is the body; bodies may carry markup on some desktops, so it is escaped. The icon
    // is the application's own, by its name in the icon theme.
    call << QStringLiteral("Quelvane") << replaces << QLatin1String(Config::APP_ID)
         << QStringLiteral("Quelvane") << text.toHtmlEscaped() << QStringList() << hints
         << (critical ? 0 : -1); // critical: stays until read; otherwise the desktop's default
    QDBusPendingReply<quint32> pending = m_bus.asyncCall(call, kCallTimeoutMs);
    co_await pending;
    if (pending.isError())
        co_return std::nullopt;
    // Read only after the error check, which also catches a reply that is not a single unsigned
    // 32-bit number.
    co_return pending.value();
}

QCoro::Task<void> AppNotification::closeNotification(quint32 id)
{
    if (!m_bus.isConnected())
        co_return;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                                      QLatin1String(interfaceName), QStringLiteral("CloseNotification"));
    call << id;
    QDBusPendingReply<> pending = m_bus.asyncCall(call, kCallTimeoutMs);
    // The outcome is dropped, but waiting for it lets a caller show the next notification after
    // this one was handled.
    co_await pending;
}
