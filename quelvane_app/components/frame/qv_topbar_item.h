#pragma once

// The commands of the top bar's user menu, in the order its handler considers them. The menu
// offers myAccount, settings, changeLanguage, auditLogs, showLogs, reportBug and signOut; the
// others are reached from elsewhere (the web-served variant) and share the handler.
enum class QVTopbarItem {
    myAccount,
    settings,
    changeLanguage,
    showLogs,
    auditLogs,
    signOut,
    reportBug,
    authenticationSettings,
    endWebSession,
};

const char *toString(QVTopbarItem item);
