#pragma once

#include <QString>

class QSettings;

// The client's four local settings, stored under the prefix "quelvane_".
class QuelvanePreferences {
public:
    static constexpr const char *prefix = "quelvane_";
    static constexpr const char *languageKey = "language";
    static constexpr const char *killSwitchKey = "kill_switch";
    static constexpr const char *autoReconnectKey = "auto_reconnect";
    static constexpr const char *ipv6ManualModeKey = "SET_IPV6_MANUAL_MODE_PREF_KEY";

    // Opens the store; must run before any other access.
    static void init();
    // Opens a store at an explicit file (tests, or a portable install).
    static void initAt(const QString &iniFile);

    static QString getLanguage();  // the stored code, else the desktop's language
    static void setLanguage(const QString &code);
    static bool getKillSwitch();
    static void setKillSwitch(bool value);
    static bool getAutoReconnect();
    static void setAutoReconnect(bool value);

    // "SET_IPV6_MANUAL_MODE_PREF_KEY": absent reads as true.
    static bool getIpv6ManualMode();
    static void setIpv6ManualMode(bool value);
    static bool hasIpv6ManualMode();

    // The opened store, for the few callers that read or write a key directly.
    static QSettings &store();
};
