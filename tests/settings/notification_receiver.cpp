/*
 * Answers the desktop notification calls on the session bus and keeps what they carried for a test
 * to compare. start() exports the slots and claims the service name, Notify() appends to shown,
 * and stop() gives both up again. Calls arrive through the event loop, so a test has to let it run
 * before it reads the records.
 */
#include "notification_receiver.h"

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kConnection = QStringLiteral("notification-receiver");
} // namespace

NotificationReceiver::NotificationReceiver()
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection))
{
}

NotificationReceiver::~NotificationReceiver()
{
    stop();
    QDBusConnection::disconnectFromBus(kConnection);
}

bool NotificationReceiver::start()
{
    if (!m_bus.isConnected())
        return false;
    // The object is exported before the name is claimed, so whoever sees the name finds the slots
    // behind it.
    m_started = m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) && m_bus.registerService(kService);
    return m_started;
}

void NotificationReceiver::stop()
{
    if (!m_started)
        return;
    m_bus.unregisterService(kService);
    m_bus.unregisterObject(kPath);
    m_started = false;
}

QStringList NotificationReceiver::bodies() const
{
    QStringList texts;
    for (const Shown &one : shown)
        texts << one.body;
    return texts;
}

quint32 NotificationReceiver::Notify(const QString &, quint32 replacesId, const QString &appIcon, const QString &summary,
                                     const QString &body, const QStringList &, const QVariantMap &hints,
                                     int expireTimeout)
{
    Shown one;
    one.summary = summary;
    one.body = body;
    one.replaces = replacesId;
    // An id of 0 asks for a new notification: the first gets 1, one replacing 1 keeps 1, the next
    // new one gets 2.
    one.id = replacesId != 0 ? replacesId : m_nextId++;
    // -1 marks a missing hint, as 0 is a valid urgency.
    one.urgency = hints.value(QStringLiteral("urgency"), -1).toInt();
    one.expireTimeout = expireTimeout;
    one.appIcon = appIcon;
    one.desktopEntry = hints.value(QStringLiteral("desktop-entry")).toString();
    shown << one;
    return one.id;
}

QString NotificationReceiver::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    vendor = QStringLiteral("tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("receiver");
}

QStringList NotificationReceiver::GetCapabilities()
{
    return {QStringLiteral("body")};
}
