#pragma once

#include <QString>
#include <QStringList>

// One registration of the client with the desktop's start-at-log-on facility. A command is the
// program followed by its arguments.
class StartAtLogonEntry {
public:
    virtual ~StartAtLogonEntry() = default;

    // Whether the desktop starts the client when the user logs on.
    virtual bool isEnabled() const = 0;
    // Registers `command` to be started at log-on, or removes the registration.
    virtual void setEnabled(bool enabled, const QStringList &command) = 0;
    // The command the registration starts, empty when there is none or it cannot be read.
    virtual QStringList registeredCommand() const = 0;
    // Takes over a registration an earlier version made under another name, so that the desktop
    // never starts the client twice.
    virtual void adoptFormerEntries() {}

    QString registeredExecutable() const { return registeredCommand().value(0); }
};
