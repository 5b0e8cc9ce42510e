#pragma once

#include <QString>
#include <functional>

class QWidget;

// Turns the event loop until `done` answers true; false when it has not within the time.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 15000);

// Lets pending layouts, animations and repaints settle before a picture is taken.
void settle(int ms = 300);

// Presses and releases `key` on the control that has the focus (the window when none has), as
// the keyboard would.
void pressKey(QWidget *window, int key);

// Saves pictures of one window into a directory and counts what went wrong.
class Shots {
public:
    Shots(QWidget *window, QString dir) : m_window(window), m_dir(std::move(dir)) {}

    void take(const QString &name);
    // The window with a window of its own (a dialog) drawn over it where it stands.
    void takeWith(const QString &name, QWidget *overlay);
    void fail(const char *what);

    int failures = 0;

private:
    QWidget *m_window;
    QString m_dir;
};
