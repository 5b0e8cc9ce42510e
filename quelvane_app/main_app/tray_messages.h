#pragma once

// Desktop notifications on desktops without a notification service: they become messages of
// a tray icon, when the desktop has a tray. Installed once at start.
void installTrayMessages();
