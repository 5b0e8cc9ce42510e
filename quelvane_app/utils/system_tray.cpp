#include "quelvane_app/utils/system_tray.h"

#include <QSystemTrayIcon>

namespace {
std::optional<bool> &overridden()
{
    static std::optional<bool> decided;
    return decided;
}
} // namespace

bool SystemTray::isAvailable()
{
    if (overridden())
        return *overridden();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::overrideAvailability(std::optional<bool> available)
{
    overridden() = available;
}
