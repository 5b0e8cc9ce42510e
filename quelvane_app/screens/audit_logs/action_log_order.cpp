#include "quelvane_app/screens/audit_logs/action_log_order.h"

#include <QTimeZone>
#include <algorithm>
#include <limits>

namespace {
const QString kTimestampPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

qint64 instantOf(const ActionLog &entry)
{
    const auto parsed = parseLogTimestamp(entry.timestamp);
    return parsed ? parsed->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

QString textKey(const ActionLog &entry, SortColumn column)
{
    switch (column) {
    case SortColumn::action:
        return QString::fromStdString(displayLabel(entry.action));
    case SortColumn::route:
        return QString::fromStdString(entry.route.name);
    case SortColumn::mode:
        return QString::fromStdString(displayLabel(entry.connectionMode));
    case SortColumn::user:
        return displayedUser(entry);
    case SortColumn::timestamp:
        break;
    }
    return {};
}
} // namespace

void ActionLogSort::choose(SortColumn tapped)
{
    if (tapped == column) {
        ascending = !ascending;
        return;
    }
    column = tapped;
    ascending = tapped != SortColumn::timestamp;
}

std::optional<QDateTime> parseLogTimestamp(const std::string &text)
{
    const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

QString formatLogTimestamp(const std::string &text)
{
    const auto parsed = parseLogTimestamp(text);
    if (!parsed)
        return QString::fromStdString(text);
    if (parsed->timeSpec() == Qt::LocalTime)
        return parsed->toString(kTimestampPattern);
    return parsed->toUTC().toString(kTimestampPattern);
}

QString displayedUser(const ActionLog &entry)
{
    const QString user = QString::fromStdString(entry.user);
    const qsizetype at = user.indexOf(QLatin1Char('@'));
    return at < 0 ? user : user.left(at);
}

std::vector<qint64> logInstants(const std::vector<ActionLog> &entries)
{
    std::vector<qint64> instants;
    instants.reserve(entries.size());
    for (const ActionLog &entry : entries)
        instants.push_back(instantOf(entry));
    return instants;
}

std::vector<int> actionLogOrder(const std::vector<ActionLog> &entries, const ActionLogSort &sort,
                                const std::vector<qint64> *instants)
{
    std::vector<int> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const auto direction = [&sort](int compared) { return sort.ascending ? compared < 0 : compared > 0; };
    if (sort.column == SortColumn::timestamp) {
        std::vector<qint64> parsed;
        if (!instants || instants->size() != entries.size()) {
            parsed = logInstants(entries);
            instants = &parsed;
        }
        const std::vector<qint64> &keys = *instants;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const qint64 x = keys[static_cast<std::size_t>(a)];
            const qint64 y = keys[static_cast<std::size_t>(b)];
            return direction(x < y ? -1 : (x > y ? 1 : 0));
        });
        return order;
    }
    // Keys are computed once per entry, not once per comparison.
    std::vector<QString> keys;
    keys.reserve(entries.size());
    for (const ActionLog &entry : entries)
        keys.push_back(textKey(entry, sort.column));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return direction(QString::compare(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)],
                                          Qt::CaseSensitive));
    });
    return order;
}

std::vector<ActionLog> sortedActionLogs(const std::vector<ActionLog> &entries, const ActionLogSort &sort)
{
    std::vector<ActionLog> sorted;
    sorted.reserve(entries.size());
    for (int index : actionLogOrder(entries, sort))
        sorted.push_back(entries[static_cast<std::size_t>(index)]);
    return sorted;
}

ActionLogCounts countActionLogs(const std::vector<ActionLog> &entries)
{
    ActionLogCounts counts;
    counts.total = static_cast<int>(entries.size());
    for (const ActionLog &entry : entries) {
        if (entry.level == ActionLogLevel::error)
            ++counts.errors;
        else if (entry.level == ActionLogLevel::warning)
            ++counts.warnings;
    }
    return counts;
}
