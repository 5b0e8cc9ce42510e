#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class StartAtLogonEntry;

// Starting the client when the user logs on: the desktop's own facility behind one interface
// (an autostart entry on Linux, the Run key on Windows).
class RunOnBoot {
public:
    // At process start: remembers the program to register with the launch options that must
    // survive a log-on (web mode and its server), and refreshes an existing registration that
    // names another path or other options (the client moved, was updated or runs differently
    // now). It never registers the client anew: that is the user's choice alone.
    static void init(const QString &applicationName, const QString &executable,
                     const QStringList &arguments = {});
    static bool isEnabled();
    static void setEnabled(bool enabled);

    // Tests replace the desktop's facility.
    static void setEntryForTests(std::unique_ptr<StartAtLogonEntry> entry);

private:
    static StartAtLogonEntry &entry();
};
