/*
 * Orders, counts and formats action-log entries for display. Sorting works on indexes:
 * actionLogOrder starts from the loaded order, compares instants or text keys and returns
 * positions, which sortedActionLogs then uses to copy whole entries. The timestamp and user
 * helpers give the text to show, and the user sort reuses the same shortened name. No state is
 * kept between calls; the sort choice is passed in as an ActionLogSort.
 */
#include "quelvane_app/screens/audit_logs/action_log_order.h"

#include <QTimeZone>
#include <algorithm>

namespace {
const QString kTimestampPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Action and mode are keyed by the models' labels rather than the translated ones, so their order
// does not change with the language. The user is keyed by the part shown, not the full address.
// The timestamp has no text key, because actionLogOrder sorts it by instant before it asks for
// keys.
QString textKey(const ActionLogLine &line, SortColumn column)
{
    switch (column) {
    case SortColumn::action:
        return QString::fromStdString(displayLabel(line.action));
    case SortColumn::route:
        return line.routeName;
    case SortColumn::mode:
        return QString::fromStdString(displayLabel(line.connectionMode));
    case SortColumn::user:
        return displayedUser(line.user);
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

QString formatLogTimestamp(const QString &text)
{
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return text;
    // A text without a zone parses as local time and keeps its clock time; one with a zone or
    // offset is converted, so T10:00:00+02:00 shows as 08:00:00.
    if (parsed.timeSpec() == Qt::LocalTime)
        return parsed.toString(kTimestampPattern);
    return parsed.toUTC().toString(kTimestampPattern);
}

QString formatLogTimestamp(const ActionLogLine &line)
{
    switch (line.written) {
    case ActionLogLine::Written::zoned:
        return QDateTime::fromMSecsSinceEpoch(line.instant, Qt::UTC).toString(kTimestampPattern);
    case ActionLogLine::Written::local:
        return QDateTime::fromMSecsSinceEpoch(line.instant, Qt::LocalTime).toString(kTimestampPattern);
    case ActionLogLine::Written::unreadable:
        break;
    }
    return line.unreadableTimestamp;
}

QString formatLogTimestamp(const std::string &text)
{
    return formatLogTimestamp(QString::fromStdString(text));
}

QString displayedUser(const QString &user)
{
    const qsizetype at = user.indexOf(QLatin1Char('@'));
    return at < 0 ? user : user.left(at);
}

QString displayedUser(const ActionLog &entry)
{
    return displayedUser(QString::fromStdString(entry.user));
}

std::vector<int> actionLogOrder(const std::vector<ActionLogLine> &lines, const ActionLogSort &sort)
{
    std::vector<int> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Strict in both directions, as std::stable_sort requires: equal keys give false either way,
    // so ties stay in loaded order even when descending, which reversing an ascending result would
    // not keep.
    const auto direction = [&sort](int compared) { return sort.ascending ? compared < 0 : compared > 0; };
    if (sort.column == SortColumn::timestamp) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const qint64 x = lines[static_cast<std::size_t>(a)].instant;
            const qint64 y = lines[static_cast<std::size_t>(b)].instant;
            return direction(x < y ? -1 : (x > y ? 1 : 0));
        });
        return order;
    }
    // Keys are computed once per entry, not once per comparison.
    std::vector<QString> keys;
    keys.reserve(lines.size());
    for (const ActionLogLine &line : lines)
        keys.push_back(textKey(line, sort.column));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return direction(QString::compare(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)],
                                          Qt::CaseSensitive));
    });
    return order;
}

std::vector<ActionLog> sortedActionLogs(const std::vector<ActionLog> &entries, const ActionLogSort &sort)
{
    std::vector<ActionLogLine> lines;
    lines.reserve(entries.size());
    // Lines are built in the order of the entries, so an index into one is valid for the other.
    for (const ActionLog &entry : entries)
        lines.push_back(ActionLogLine::of(entry));
    std::vector<ActionLog> sorted;
    sorted.reserve(entries.size());
    for (int index : actionLogOrder(lines, sort))
        sorted.push_back(entries[static_cast<std::size_t>(index)]);
    return sorted;
}

namespace {
// Serves both entry types, since it needs only their level. Five entries with two errors and one
// warning give 5, 2 and 1; the other two show only in the total.
template <typename Entries> ActionLogCounts countLevels(const Entries &entries)
{
    ActionLogCounts counts;
    counts.total = static_cast<int>(entries.size());
    for (const auto &entry : entries) {
        if (entry.level == ActionLogLevel::error)
            ++counts.errors;
        else if (entry.level == ActionLogLevel::warning)
            ++counts.warnings;
    }
    return counts;
}
} // namespace

ActionLogCounts countActionLogs(const std::vector<ActionLog> &entries)
{
    return countLevels(entries);
}

ActionLogCounts countActionLogs(const std::vector<ActionLogLine> &lines)
{
    return countLevels(lines);
}
