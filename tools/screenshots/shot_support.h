#pragma once

#include <QCoro/QCoroTask>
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

// Runs `task` to its end on the event loop; false when it failed or took too long.
bool finish(QCoro::Task<void> task);

// Saves pictures of one window into a directory and counts what went wrong.
class Shots {
public:
    Shots(QWidget *window, QString dir) : m_window(window), m_dir(std::move(dir)) {}

    void take(const QString &name);
    // The window with a window of its own (a dialog) drawn over it where it stands.
    void takeWith(const QString &name, QWidget *overlay);
    void fail(const char *what);
    const QString &dir() const { return m_dir; }

    int failures = 0;

private:
    QWidget *m_window;
    QString m_dir;
};

// `name` in English and `name` + "_de" in German, with `overlay` (a dialog) drawn over the window
// when given; the window is left in English.
void bothLanguages(Shots &shots, const QString &name, QWidget *overlay = nullptr);
