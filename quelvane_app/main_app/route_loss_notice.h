#pragma once

#include "quelvane_models/quelvane_route.h"

#include <QObject>
#include <QString>

class QWidget;

// Tells the user inside the window when a route ended without anyone stopping it: many desktops
// never show the desktop notification that goes out too, and a lost route means lost protection.
// The alert stays until the user dismisses it.
class RouteLossNotice : public QObject {
    Q_OBJECT
public:
    explicit RouteLossNotice(QWidget *window);

    static QString textFor(const QuelvaneRoute &route);

private:
    void show(const QuelvaneRoute &route);

    QWidget *m_window;
};
