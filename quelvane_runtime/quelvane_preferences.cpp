/*
 * Keeps the client's settings in one process-wide QSettings object, which the getters and setters
 * reach through store(). init() or initAt() has to put that object in place first; until then
 * store() throws std::logic_error. Getters fall back to a default when a key is absent, so a fresh
 * store needs no preparation.
 */
#include "quelvane_runtime/quelvane_preferences.h"

#include <QLocale>
#include <QSettings>
#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<QSettings> &settings()
{
    static std::unique_ptr<QSettings> s;
    return s;
}

QString key(const char *name)
{
    // killSwitchKey, "kill_switch", becomes "quelvane_kill_switch".
    return QString::fromLatin1(QuelvanePreferences::prefix) + QLatin1String(name);
}

} // namespace

void QuelvanePreferences::init()
{
    // Without arguments QSettings takes its location from the organisation and application names
    // set on QCoreApplication, so those must be set earlier.
    settings() = std::make_unique<QSettings>();
}

void QuelvanePreferences::initAt(const QString &iniFile)
{
    settings() = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

QSettings &QuelvanePreferences::store()
{
    if (!settings())
        throw std::logic_error("QuelvanePreferences.init must run before the store is used");
    // The reference holds until the next init() or initAt(), which destroys the object behind it.
    return *settings();
}

QString QuelvanePreferences::getLanguage()
{
    const QVariant stored = store().value(key(languageKey));
    if (stored.isValid() && !stored.toString().isEmpty())
        return stored.toString();
    // A system locale of "de_DE" gives "de"; a name without an underscore, such as "C", comes back
    // whole. An empty stored code counts as unset and also ends here.
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

void QuelvanePreferences::setLanguage(const QString &code)
{
    store().setValue(key(languageKey), code);
}
bool QuelvanePreferences::getKillSwitch()
{
    return store().value(key(killSwitchKey), false).toBool();
}
void QuelvanePreferences::setKillSwitch(bool value)
{
    store().setValue(key(killSwitchKey), value);
}
bool QuelvanePreferences::getAutoReconnect()
{
    return store().value(key(autoReconnectKey), false).toBool();
}
void QuelvanePreferences::setAutoReconnect(bool value)
{
    store().setValue(key(autoReconnectKey), value);
}
void QuelvanePreferences::clearRouteSwitches()
{
    if (getAutoReconnect())
        setAutoReconnect(false);
    if (getKillSwitch())
        setKillSwitch(false);
}
bool QuelvanePreferences::getIpv6ManualMode()
{
    return store().value(key(ipv6ManualModeKey), true).toBool();
}
void QuelvanePreferences::setIpv6ManualMode(bool value)
{
    store().setValue(key(ipv6ManualModeKey), value);
}
// Tells a stored true from the default, which getIpv6ManualMode() cannot.
bool QuelvanePreferences::hasIpv6ManualMode()
{
    return store().contains(key(ipv6ManualModeKey));
}

bool QuelvanePreferences::getKeepRunningInTray()
{
    return store().value(key(keepRunningInTrayKey), false).toBool();
}
void QuelvanePreferences::setKeepRunningInTray(bool value)
{
    store().setValue(key(keepRunningInTrayKey), value);
}

std::optional<QuelvanePreferences::StoredWindow> QuelvanePreferences::getWindow()
{
    const QRect geometry = store().value(key(windowGeometryKey)).toRect();
    // An absent or unconvertible value becomes a null QRect, which is invalid, as is one with zero
    // width or height.
    if (!geometry.isValid())
        return std::nullopt;
    return StoredWindow{geometry, store().value(key(windowMaximizedKey), false).toBool()};
}

void QuelvanePreferences::setWindow(const StoredWindow &window)
{
    store().setValue(key(windowGeometryKey), window.geometry);
    store().setValue(key(windowMaximizedKey), window.maximized);
    store().sync();
}
