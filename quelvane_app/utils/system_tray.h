#pragma once

#include <optional>

// Whether the desktop has a system tray for the client's icon. Where it has none, everything
// that lives in the tray is absent: no icon, no setting to keep the client running there.
namespace SystemTray {
bool isAvailable();
// Decides the answer instead of the desktop (tests, and the screenshot tool: an offscreen
// desktop never has a tray); none gives it back to the desktop.
void overrideAvailability(std::optional<bool> available);
} // namespace SystemTray
