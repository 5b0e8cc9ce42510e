#pragma once

#include "quelvane_runtime/start_at_logon_entry.h"

#include <QSettings>
#include <memory>

// Start at log-on on Windows: a value under the user's Run key
// (HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run) holding the command line:
// the quoted path of the program, then its arguments, each quoted.
class WindowsRunKeyEntry : public StartAtLogonEntry {
public:
    // `store` empty: the user's Run key through the registry.
    explicit WindowsRunKeyEntry(QString name, std::unique_ptr<QSettings> store = {});

    bool isEnabled() const override;
    void setEnabled(bool enabled, const QStringList &command) override;
    QStringList registeredCommand() const override;

    static QString runKeyPath();

private:
    QString m_name;
    std::unique_ptr<QSettings> m_store;
};
