/*
 * Answers whether a tray exists: a value set by overrideAvailability, even false, wins over the
 * desktop's answer until it is reset with none.
 */
#include "quelvane_app/utils/system_tray.h"

#include <QSystemTrayIcon>

namespace {
std::optional<bool> &trayAvailabilityOverride()
{
    static std::optional<bool> decided;
    return decided;
}
} // namespace

bool SystemTray::isAvailable()
{
    if (trayAvailabilityOverride())
        return *trayAvailabilityOverride();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::overrideAvailability(std::optional<bool> available)
{
    trayAvailabilityOverride() = available;
}
