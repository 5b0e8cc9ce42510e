#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A desktop notification service of the test's own on the session bus: it takes the service
// name on a connection of its own and records every notification it is asked to show.
class NotificationReceiver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString summary;
        QString body;
        quint32 replaces = 0;
        quint32 id = 0;
        int urgency = -1;
        int expireTimeout = 0;
        QString appIcon;
        QString desktopEntry; // the "desktop-entry" hint
    };

    NotificationReceiver();
    ~NotificationReceiver() override;
    // Takes the service name; false when the bus or the name is not to be had.
    bool start();
    void stop();

    QList<Shown> shown;
    QList<quint32> closed;
    QStringList bodies() const;

public slots:
    quint32 Notify(const QString &appName, quint32 replacesId, const QString &appIcon, const QString &summary,
                   const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    void CloseNotification(quint32 id) { closed.append(id); }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);
    QStringList GetCapabilities();

private:
    QDBusConnection m_bus;
    quint32 m_nextId = 1;
    bool m_started = false;
};
