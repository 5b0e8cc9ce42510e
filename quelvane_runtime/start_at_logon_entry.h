#pragma once

#include <QString>

// One registration of the client with the desktop's start-at-log-on facility.
class StartAtLogonEntry {
public:
    virtual ~StartAtLogonEntry() = default;

    // Whether the desktop starts the client when the user logs on.
    virtual bool isEnabled() const = 0;
    // Registers `executable` to be started at log-on, or removes the registration.
    virtual void setEnabled(bool enabled, const QString &executable) = 0;
    // The program the registration starts, empty when there is none.
    virtual QString registeredExecutable() const = 0;
};
