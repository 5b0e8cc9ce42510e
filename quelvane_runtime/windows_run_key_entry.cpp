/*
 * Stores a command as a single quoted command line under one settings value and splits it back
 * into arguments. setEnabled writes through quoteArgument and registeredCommand reads through
 * splitCommandLine, so the two must stay inverse to each other. isEnabled asks for the parsed
 * program, so a missing or blank value counts as off.
 */
#include "quelvane_runtime/windows_run_key_entry.h"

#include <QDir>

namespace {

// One argument as Windows programs split their command line: quoted, a quote escaped by a
// backslash, and the backslashes in front of a quote (or of the closing quote) doubled.
QString quoteArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as escapes only in front of a quote: one before a quote becomes three,
        // while those in C:\dir stay single.
        quoted += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted += QString(backslashes * 2, u'\\');
    return quoted + u'"';
}

// The inverse: a command line split into its arguments.
QStringList splitCommandLine(const QString &line)
{
    QStringList arguments;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line.at(i).isSpace())
            ++i;
        if (i >= line.size())
            break;
        QString argument;
        bool quoted = false;
        for (; i < line.size() && (quoted || !line.at(i).isSpace()); ++i) {
            qsizetype backslashes = 0;
            while (i < line.size() && line.at(i) == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line.at(i) == u'"') {
                argument += QString(backslashes / 2, u'\\');
                // An odd count makes the quote literal: three backslashes and a quote give one
                // backslash and a quote.
                if (backslashes % 2)
                    argument += u'"';
                else
                    quoted = !quoted;
            } else {
                argument += QString(backslashes, u'\\');
                if (i >= line.size())
                    break;
                // Skipping backslashes moved i past the character the loop condition tested, so a
                // blank has to be looked for again.
                if (!quoted && line.at(i).isSpace())
                    break;
                argument += line.at(i);
            }
        }
        arguments.append(argument);
    }
    return arguments;
}

} // namespace

WindowsRunKeyEntry::WindowsRunKeyEntry(QString name, std::unique_ptr<QSettings> store)
    : m_name(std::move(name)),
      m_store(store ? std::move(store) : std::make_unique<QSettings>(runKeyPath(), QSettings::NativeFormat))
{
}

QString WindowsRunKeyEntry::runKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}

bool WindowsRunKeyEntry::isEnabled() const
{
    return !registeredExecutable().isEmpty();
}

QStringList WindowsRunKeyEntry::registeredCommand() const
{
    return splitCommandLine(m_store->value(m_name).toString().trimmed());
}

void WindowsRunKeyEntry::setEnabled(bool enabled, const QStringList &command)
{
    // Enabling with an empty command removes the value, as there is no program to start.
    if (enabled && !command.isEmpty()) {
        QStringList line{quoteArgument(QDir::toNativeSeparators(command.first()))};
        for (qsizetype i = 1; i < command.size(); ++i)
            line.append(quoteArgument(command.at(i)));
        m_store->setValue(m_name, line.join(u' '));
    } else {
        m_store->remove(m_name);
    }
    m_store->sync();
}
