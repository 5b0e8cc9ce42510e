#include "quelvane_runtime/windows_run_key_entry.h"

#include <QDir>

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

QString WindowsRunKeyEntry::registeredExecutable() const
{
    QString value = m_store->value(m_name).toString().trimmed();
    if (value.startsWith(u'"')) {
        const qsizetype end = value.indexOf(u'"', 1);
        return end > 0 ? value.mid(1, end - 1) : QString();
    }
    return value;
}

void WindowsRunKeyEntry::setEnabled(bool enabled, const QString &executable)
{
    if (enabled)
        m_store->setValue(m_name, u'"' + QDir::toNativeSeparators(executable) + u'"');
    else
        m_store->remove(m_name);
    m_store->sync();
}
