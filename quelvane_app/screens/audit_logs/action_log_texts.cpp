/*
 * Turns the log's enumerations and counts into text in the current language. Each label function
 * maps its value through a switch to a translated text and falls back to the models' own text for
 * a value outside the cases. Each count function first limits its number to the int range and then
 * asks for the translated phrase. The texts are looked up on each call, so a caller must ask again
 * after a language change.
 */
#include "quelvane_app/screens/audit_logs/action_log_texts.h"

#include "quelvane_i18n/translations.h"

#include <limits>

namespace action_log_texts {

namespace {
// Caps a count at the largest int, since a plain cast of a larger 64-bit value would not keep it:
// 3 stays 3, while 3000000000 becomes 2147483647. There is no lower limit.
int clamped(qsizetype count)
{
    return static_cast<int>(qMin<qsizetype>(count, std::numeric_limits<int>::max()));
}
} // namespace

QString actionLabel(LogAction action)
{
    const auto &texts = i18n::tr.ornet.log_action;
    // No default case, so compilers can warn when a new action has no text here.
    switch (action) {
    case LogAction::routeCreated:
        return texts.created();
    case LogAction::routeDeleted:
        return texts.deleted();
    case LogAction::routeEdited:
        return texts.edited();
    case LogAction::routeStarted:
        return texts.started();
    case LogAction::routeConnected:
        return texts.connected();
    case LogAction::routeStopped:
        return texts.stopped();
    case LogAction::routeFailed:
        return texts.failed();
    case LogAction::routeReconnecting:
        return texts.reconnecting();
    case LogAction::routeRefreshing:
        return texts.refreshing();
    }
    return QString::fromStdString(displayLabel(action));
}

QString modeLabel(ConnectionMode mode)
{
    switch (mode) {
    case ConnectionMode::access:
        return i18n::tr.ornet.app.access();
    case ConnectionMode::services:
        return i18n::tr.ornet.app.services();
    }
    return QString::fromStdString(displayLabel(mode));
}

QString statusLabel(LogStatus status)
{
    const auto &texts = i18n::tr.ornet.log_status;
    switch (status) {
    case LogStatus::success:
        return texts.success();
    case LogStatus::failed:
        return texts.failed();
    case LogStatus::partial:
        return texts.partial();
    }
    return QString::fromStdString(toString(status));
}

QString changesCount(qsizetype count)
{
    return i18n::tr.ornet.audit_log.n_changes(clamped(count));
}

QString servicesCount(qsizetype count)
{
    return i18n::tr.ornet.audit_log.n_services(clamped(count));
}

QString moreServices(qsizetype count)
{
    return i18n::tr.ornet.audit_log.n_more(clamped(count));
}

QString visitsCount(qsizetype count)
{
    return i18n::tr.ornet.audit_log.n_visits(clamped(count));
}

} // namespace action_log_texts
