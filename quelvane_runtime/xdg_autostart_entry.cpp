/*
 * Keeps the log-on registration as a desktop entry file and reads the command and the on/off state
 * back from it. Nothing is cached: each query opens the file again, so a change made in the
 * desktop's settings shows at the next call. adoptFormerEntries can move an older file into place,
 * while setEnabled replaces or deletes the current one, and both clear the former ids through
 * removeFormerEntries. What quoteExecArgument writes must remain readable by execArguments,
 * because registeredCommand depends on it.
 */
#include "quelvane_runtime/xdg_autostart_entry.h"

#include "quelvane_runtime/log_desktop.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// The value of `key` in the [Desktop Entry] group, raw (escapes kept), or none.
std::optional<QString> desktopEntryValue(const QString &path, const QString &key)
{
    QFile file(path);
    // A file that cannot be opened looks the same to the caller as a missing key.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            // Other groups, such as those for desktop actions, can hold an Exec key of their own,
            // which must not be taken for the main one.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // Only the first equals sign separates key and value, so an argument like --mode=x stays
        // whole. The first matching line wins.
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// An absent value is neither false nor true for this pair of helpers, so a missing key leaves the
// entry enabled.
bool isFalse(const std::optional<QString> &value)
{
    return value && value->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

bool isTrue(const std::optional<QString> &value)
{
    return value && value->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A plain string value of a desktop entry: no line breaks, backslashes doubled.
QString plainValue(QString text)
{
    // Backslashes go first; done later, this would double the ones the other replacements insert.
    text.replace(u'\\', QLatin1String("\\\\"));
    text.replace(u'\n', QLatin1String("\\n"));
    text.replace(u'\r', QLatin1String("\\r"));
    text.replace(u'\t', QLatin1String("\\t"));
    return text;
}

} // namespace

XdgAutostartEntry::XdgAutostartEntry(QString id, QString name, QString directory, QStringList formerIds)
    : m_id(std::move(id)), m_name(std::move(name)),
      m_directory(directory.isEmpty() ? defaultDirectory() : std::move(directory)),
      m_formerIds(std::move(formerIds))
{
}

QString XdgAutostartEntry::defaultDirectory()
{
    // Honours XDG_CONFIG_HOME, else ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/autostart");
}

QString XdgAutostartEntry::filePath() const
{
    return pathOf(m_id);
}

QString XdgAutostartEntry::pathOf(const QString &id) const
{
    return m_directory + u'/' + id + QLatin1String(".desktop");
}

void XdgAutostartEntry::adoptFormerEntries()
{
    const QString path = filePath();
    for (const QString &former : std::as_const(m_formerIds)) {
        const QString formerPath = pathOf(former);
        // Once a move has succeeded the current file exists and the remaining ids are passed over,
        // so the order of m_formerIds sets the preference. Renaming keeps the content, including a
        // switched-off state.
        if (QFile::exists(path) || !QFile::exists(formerPath))
            continue;
        if (QFile::rename(formerPath, path))
            logger().info("Moved the start-at-log-on entry " + formerPath.toStdString() + " to " + path.toStdString());
        else
            logger().error("Could not move the start-at-log-on entry " + formerPath.toStdString());
    }
    // Has to come after the loop: run earlier, it would delete the file that is about to be moved.
    removeFormerEntries();
}

void XdgAutostartEntry::removeFormerEntries() const
{
    // m_formerIds must not contain m_id, or adoptFormerEntries would delete the current entry
    // here.
    for (const QString &former : m_formerIds) {
        const QString formerPath = pathOf(former);
        if (QFile::exists(formerPath) && !QFile::remove(formerPath))
            logger().error("Could not remove the former start-at-log-on entry " + formerPath.toStdString());
    }
}

bool XdgAutostartEntry::isEnabled() const
{
    const QString path = filePath();
    if (!QFile::exists(path))
        return false;
    // Either key is enough to switch the entry off: Hidden=true wins even beside
    // X-GNOME-Autostart-enabled=true.
    return !isTrue(desktopEntryValue(path, QStringLiteral("Hidden"))) &&
           !isFalse(desktopEntryValue(path, QStringLiteral("X-GNOME-Autostart-enabled")));
}

QStringList XdgAutostartEntry::registeredCommand() const
{
    const auto exec = desktopEntryValue(filePath(), QStringLiteral("Exec"));
    return exec ? execArguments(*exec) : QStringList();
}

void XdgAutostartEntry::setEnabled(bool enabled, const QStringList &command)
{
    const QString path = filePath();
    // Whichever way the user switches, no entry of an earlier version stays behind to start a
    // second client.
    removeFormerEntries();
    if (!enabled) {
        if (QFile::exists(path) && !QFile::remove(path))
            logger().error("Could not remove the start-at-log-on entry " + path.toStdString());
        return;
    }
    if (!QDir().mkpath(m_directory)) {
        logger().error("Could not create the autostart folder " + m_directory.toStdString());
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the previous entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        logger().error("Could not write the start-at-log-on entry " + path.toStdString());
        return;
    }
    QStringList exec;
    for (const QString &argument : command)
        exec.append(quoteExecArgument(argument));
    QTextStream out(&file);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Version=1.0\n"
        << "Name=" << plainValue(m_name) << '\n'
        << "Exec=" << exec.join(u' ') << '\n'
        << "Terminal=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
    // The stream buffers its text; without the flush, commit() could finish a file that lacks it.
    out.flush();
    if (!file.commit())
        logger().error("Could not write the start-at-log-on entry " + path.toStdString());
}

QString XdgAutostartEntry::quoteExecArgument(const QString &argument)
{
    // Inside double quotes a backslash escapes `"`, `` ` ``, `$` and `\`; the key's string
    // value then doubles every backslash once more.
    QString quoted;
    quoted.reserve(argument.size() + 8);
    for (const QChar c : argument) {
        // These two backslashes shrink to one when the string value is read, and that one escapes
        // the character inside the quotes. A dollar sign is thus written as \\$, and a backslash
        // ends up as four.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1String("\\\\");
        if (c == u'%')
            quoted += u'%';
        if (c == u'\\')
            quoted += QLatin1String("\\\\"); // the character itself, doubled by the string value
        else if (c == u'\n')
            quoted += QLatin1String("\\n");
        else if (c == u'\t')
            quoted += QLatin1String("\\t");
        else if (c == u'\r')
            quoted += QLatin1String("\\r");
        else
            quoted += c;
    }
    return u'"' + quoted + u'"';
}

QStringList XdgAutostartEntry::execArguments(const QString &execValue)
{
    // Undo the string value's escapes first, then split on blanks outside quotes and undo the
    // quoting of each argument.
    QString value;
    for (qsizetype i = 0; i < execValue.size(); ++i) {
        const QChar c = execValue.at(i);
        if (c == u'\\' && i + 1 < execValue.size()) {
            const QChar next = execValue.at(++i);
            value += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next == u'r' ? QChar(u'\r')
                   : next == u's' ? QChar(u' ') : next;
        } else {
            value += c;
        }
    }
    QStringList arguments;
    qsizetype i = 0;
    while (i < value.size()) {
        // Only the space separates arguments; a tab or line break that came out of an escape is
        // part of its argument.
        if (value.at(i) == u' ') {
            ++i;
            continue;
        }
        QString argument;
        if (value.at(i) == u'"') {
            for (++i; i < value.size() && value.at(i) != u'"'; ++i) {
                // Steps over the escaping backslash so that the next character is taken literally
                // and an escaped quote does not end the argument.
                if (value.at(i) == u'\\' && i + 1 < value.size())
                    ++i;
                argument += value.at(i);
            }
            // The arguments read so far are dropped too, so a caller never gets part of a command.
            if (i >= value.size())
                return {}; // no closing quote
            // Moves past the closing quote. Text directly behind it starts a new argument: "a"b
            // gives a and b.
            ++i;
        } else {
            for (; i < value.size() && value.at(i) != u' '; ++i)
                argument += value.at(i);
        }
        // Only the doubled percent sign is undone; a field code such as %u stays in the argument.
        arguments.append(argument.replace(QLatin1String("%%"), QLatin1String("%")));
    }
    return arguments;
}
