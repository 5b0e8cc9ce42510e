#pragma once

#include "quelvane_runtime/start_at_logon_entry.h"

// Start at log-on on Linux desktops: a desktop entry in the user's autostart folder
// (`$XDG_CONFIG_HOME/autostart/<id>.desktop`, `~/.config/autostart` by default). An entry the
// user switched off in the desktop's settings (`Hidden=true`, `X-GNOME-Autostart-enabled=false`)
// counts as off. Entries that earlier versions wrote under other ids (`formerIds`) are taken over:
// the first found becomes this entry when there is none yet, as the user left it (switched off in
// the desktop's settings or not); the others are removed.
class XdgAutostartEntry : public StartAtLogonEntry {
public:
    // `directory` empty: the user's autostart folder.
    XdgAutostartEntry(QString id, QString name, QString directory = {}, QStringList formerIds = {});

    bool isEnabled() const override;
    void setEnabled(bool enabled, const QStringList &command) override;
    QStringList registeredCommand() const override;
    void adoptFormerEntries() override;

    QString filePath() const;
    static QString defaultDirectory();

    // One argument of an `Exec` line: always quoted, with the characters that quoting and the
    // key's string value reserve escaped, and `%` doubled so it is not read as a field code.
    static QString quoteExecArgument(const QString &argument);
    // The inverse for a whole `Exec` value: its arguments, empty when it is not readable.
    static QStringList execArguments(const QString &execValue);
    static QString firstExecArgument(const QString &execValue) { return execArguments(execValue).value(0); }

private:
    QString pathOf(const QString &id) const;
    void removeFormerEntries() const;

    QString m_id;
    QString m_name;
    QString m_directory;
    QStringList m_formerIds;
};
