#include "quelvane_app/utils/system_tray.h"

#include <QSystemTrayIcon>

namespace {
std::optional<bool> &decidedByTest()
{
    static std::optional<bool> decided;
    return decided;
}
} // namespace

bool SystemTray::isAvailable()
{
    if (decidedByTest())
        return *decidedByTest();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::setAvailableForTests(std::optional<bool> available)
{
    decidedByTest() = available;
}
