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

std::vector<ActionLog> sortedActionLogs(const std::vector<ActionLog> &entries, const ActionLogSort &sort)
{
    // Keys are computed once per entry, not once per comparison.
    struct Keyed {
        qint64 instant = 0;
        QString text;
        std::size_t index = 0;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Keyed key;
        key.index = i;
        if (sort.column == SortColumn::timestamp)
            key.instant = instantOf(entries[i]);
        else
            key.text = textKey(entries[i], sort.column);
        keyed.push_back(std::move(key));
    }
    const auto compare = [&sort](const Keyed &a, const Keyed &b) {
        const int order = sort.column == SortColumn::timestamp
                              ? (a.instant < b.instant ? -1 : (a.instant > b.instant ? 1 : 0))
                              : QString::compare(a.text, b.text, Qt::CaseSensitive);
        return sort.ascending ? order < 0 : order > 0;
    };
    std::stable_sort(keyed.begin(), keyed.end(), compare);
    std::vector<ActionLog> sorted;
    sorted.reserve(entries.size());
    for (const Keyed &key : keyed)
        sorted.push_back(entries[key.index]);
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
