#pragma once

#include <QRect>
#include <QString>
#include <optional>

class QSettings;

// The client's local settings, stored under the prefix "quelvane_": the language, the two
// route switches, the IPv6 setting, whether closing the window keeps the client in the tray,
// and where the window was left.
class QuelvanePreferences {
public:
    static constexpr const char *prefix = "quelvane_";
    static constexpr const char *languageKey = "language";
    static constexpr const char *killSwitchKey = "kill_switch";
    static constexpr const char *autoReconnectKey = "auto_reconnect";
    static constexpr const char *ipv6ManualModeKey = "SET_IPV6_MANUAL_MODE_PREF_KEY";
    static constexpr const char *keepRunningInTrayKey = "keep_running_in_tray";
    static constexpr const char *windowGeometryKey = "window_geometry";
    static constexpr const char *windowMaximizedKey = "window_maximized";

    // The window as it was closed: its normal (not maximised) frame-less geometry and whether
    // it was maximised. Whether the map shows follows from the width.
    struct StoredWindow {
        QRect geometry;
        bool maximized = false;
        bool operator==(const StoredWindow &) const = default;
    };

    // Opens the store; must run before any other access.
    static void init();
    // Opens a store at an explicit file (tests, or a portable install).
    static void initAt(const QString &iniFile);

    static QString getLanguage(); // the stored code, else the desktop's language
    static void setLanguage(const QString &code);
    static bool getKillSwitch();
    static void setKillSwitch(bool value);
    static bool getAutoReconnect();
    static void setAutoReconnect(bool value);
    // Both route switches off. The panels run it on every build, so the file is written only
    // when a switch was on.
    static void clearRouteSwitches();

    // "SET_IPV6_MANUAL_MODE_PREF_KEY": absent reads as true.
    static bool getIpv6ManualMode();
    static void setIpv6ManualMode(bool value);
    static bool hasIpv6ManualMode();

    // Closing the window hides it in the tray instead of ending the client; absent reads as
    // false.
    static bool getKeepRunningInTray();
    static void setKeepRunningInTray(bool value);

    // None before the first close, or when the stored value is unusable.
    static std::optional<StoredWindow> getWindow();
    // Written through at once: the process ends right after the window closes.
    static void setWindow(const StoredWindow &window);

    // The opened store, for the few callers that read or write a key directly.
    static QSettings &store();
};
