#pragma once

#include "quelvane_models/quelvane_route.h"

#include <QObject>
#include <QString>

class QWidget;

// Tells the user when a route ended without anyone stopping it: a critical desktop notification
// and, since many desktops never show notifications, an alert inside the window that stays until
// the user dismisses it. A lost route means lost protection. When the service itself goes away
// while routes run, the critical notification comes at once (the window shows the lost link);
// the service's later confirmation that the routes ended adds the alert but no second
// notification.
class RouteLossNotice : public QObject {
    Q_OBJECT
public:
    explicit RouteLossNotice(QWidget *window);

    static QString textFor(const QuelvaneRoute &route);

private:
    void show(const QuelvaneRoute &route, bool toldAlready);
    void showServiceLost();

    QWidget *m_window;
};
