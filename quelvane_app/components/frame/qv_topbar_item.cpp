/*
 * Maps each top bar command to a fixed, untranslated identifier. The user menu appends it to
 * "userMenu." to name its entries, so changing a string here renames an entry object as well. A
 * value outside the enumerators gives "unknown".
 */
#include "quelvane_app/components/frame/qv_topbar_item.h"

const char *toString(QVTopbarItem item)
{
    switch (item) {
    case QVTopbarItem::myAccount:
        return "myAccount";
    case QVTopbarItem::settings:
        return "settings";
    case QVTopbarItem::changeLanguage:
        return "changeLanguage";
    case QVTopbarItem::showLogs:
        return "showLogs";
    case QVTopbarItem::auditLogs:
        return "auditLogs";
    case QVTopbarItem::signOut:
        return "signOut";
    case QVTopbarItem::reportBug:
        return "reportBug";
    case QVTopbarItem::authenticationSettings:
        return "authenticationSettings";
    case QVTopbarItem::endWebSession:
        return "endWebSession";
    }
    return "unknown";
}
