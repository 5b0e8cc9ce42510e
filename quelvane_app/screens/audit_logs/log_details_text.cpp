/*
 * Turns parts of an action-log entry into the strings its details show. Fixed words come from the
 * translation table, while filters, routes and changed values go through their JSON form and the
 * shared text-form helpers. The functions keep no state and don't call one another, so their order
 * of use is free.
 */
#include "quelvane_app/screens/audit_logs/log_details_text.h"

#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/json_text.h"

namespace log_details_text {

QString routeName(const RouteSnapshot &route)
{
    if (!route.name.empty())
        return QString::fromStdString(route.name);
    return i18n::tr.ornet.audit_log.route_id(QString::fromStdString(route.id));
}

QString actionName(LogAction action)
{
    return action_log_texts::actionLabel(action);
}

QString flag(bool value)
{
    return value ? i18n::tr.ornet.audit_log.true_() : i18n::tr.ornet.audit_log.false_();
}

QString destinationFilters(const std::vector<QuelvanePlatformDestinationConstraints> &filters)
{
    QStringList records;
    for (const auto &filter : filters) {
        // Read by key from the JSON form; the three keys and their order are fixed here, so a
        // further member of a filter wouldn't be shown.
        const Json json = filter.toJson();
        records << QString::fromStdString(mapTextForm({{"protocols", memberTextForm(json, "protocols")},
                                                       {"addresses", memberTextForm(json, "addresses")},
                                                       {"ports", memberTextForm(json, "ports")}}));
    }
    // An empty list of filters gives "[]".
    return QLatin1Char('[') + records.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QStringList routeLines(const QuelvaneRoute &route)
{
    QStringList lines;
    const Json json = route.toJson();
    for (auto member = json.begin(); member != json.end(); ++member) {
        const QString name = QString::fromStdString(member.key());
        const Json &value = member.value();
        // One level is opened. An object nested deeper stays on its member's line through
        // jsonTextForm, and an empty object leaves just its "name:" line.
        if (value.is_object()) {
            lines << name + QLatin1Char(':');
            for (auto inner = value.begin(); inner != value.end(); ++inner) {
                lines << QStringLiteral("  ") + QString::fromStdString(inner.key()) + QStringLiteral(": ") +
                             QString::fromStdString(jsonTextForm(inner.value()));
            }
        } else if (value.is_array()) {
            const int count = static_cast<int>(value.size());
            lines << name + QStringLiteral(": [") + i18n::tr.ornet.audit_log.n_items(count) + QLatin1Char(']');
        } else {
            lines << name + QStringLiteral(": ") + QString::fromStdString(jsonTextForm(value));
        }
    }
    return lines;
}

QString settingTitle(const std::string &setting)
{
    return QString::fromStdString(setting).toUpper().replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString changeValue(const std::optional<Json> &value)
{
    // The test comes first because dereferencing an empty optional is undefined.
    return value ? QString::fromStdString(jsonTextForm(*value)) : QStringLiteral("null");
}

} // namespace log_details_text
