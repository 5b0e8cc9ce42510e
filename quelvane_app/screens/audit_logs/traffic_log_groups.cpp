/*
 * Turns a traffic log into the figures and texts a page can show. Entries are merged by route UUID
 * into connections, while the totals are summed straight from the log and don't depend on that
 * grouping. The other functions write bytes, durations and timestamps as text, and map a time
 * period to its label or to a start and end in milliseconds. No state is kept between calls, and
 * the current time is passed in by the caller.
 */
#include "quelvane_app/screens/audit_logs/traffic_log_groups.h"

#include "quelvane_i18n/translations.h"

#include <QLocale>
#include <algorithm>
#include <map>

std::vector<GroupedRouteEntry> groupRouteEntries(const TrafficLog &log)
{
    std::vector<GroupedRouteEntry> groups;
    // Holds positions in `groups` instead of pointers, because push_back may move the elements to
    // new memory.
    std::map<std::string, std::size_t> indexOfUuid;
    for (const RouteEntry &entry : log.routeEntries) {
        auto found = indexOfUuid.find(entry.routeUuid);
        if (found == indexOfUuid.end()) {
            GroupedRouteEntry group;
            group.routeUuid = entry.routeUuid;
            group.routeId = entry.routeId;
            group.holonode = entry.holonode;
            // Start and end are taken from the first entry because the struct's default 0 would
            // win the std::min below against later timestamps.
            group.start = entry.timestampStart;
            group.end = entry.timestampEnd;
            groups.push_back(std::move(group));
            found = indexOfUuid.emplace(entry.routeUuid, groups.size() - 1).first;
        }
        // Runs for a group's first entry too, which is why the bytes weren't copied when the group
        // was created; they would count twice. Entries of 10 to 20 with 100 bytes and 5 to 15 with
        // 50 bytes give one group of 5 to 20 with 150.
        GroupedRouteEntry &group = groups[found->second];
        group.start = std::min(group.start, entry.timestampStart);
        group.end = std::max(group.end, entry.timestampEnd);
        group.download += entry.consumption.downBytes;
        group.upload += entry.consumption.upBytes;
        for (const VisitedService &visit : entry.visited) {
            // A linear search in a vector keeps the services in the order they were met; a map
            // would sort them by name.
            auto service = std::find_if(group.visitedServices.begin(), group.visitedServices.end(),
                                        [&visit](const auto &known) { return known.first == visit.service; });
            if (service == group.visitedServices.end())
                group.visitedServices.emplace_back(visit.service, visit.count);
            else
                service->second += visit.count;
        }
    }
    // Stable, so groups with the same end keep the order in which their UUIDs first appeared in
    // the log. The positions in indexOfUuid no longer hold after this, so the sort must come last.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const GroupedRouteEntry &a, const GroupedRouteEntry &b) { return a.end > b.end; });
    return groups;
}

TrafficTotals trafficTotals(const TrafficLog &log)
{
    TrafficTotals totals;
    for (const RouteEntry &entry : log.routeEntries) {
        totals.download += entry.consumption.downBytes;
        totals.upload += entry.consumption.upBytes;
    }
    return totals;
}

QString formatBytes(double bytes)
{
    constexpr double kKilo = 1024.0;
    constexpr double kMega = 1048576.0;
    constexpr double kGiga = 1073741824.0;
    if (bytes < kKilo) {
        // The shortest form that reads back as the same number, with at least one decimal.
        QString text = QString::number(bytes, 'f', QLocale::FloatingPointShortest);
        // A whole number such as 512 is written without a point and gets ".0" added, while 0.5
        // stays as it is.
        if (!text.contains(QLatin1Char('.')))
            text += QStringLiteral(".0");
        return text + QStringLiteral(" B");
    }
    // A value on a border takes the larger unit: 1024 gives "1.00 KB", 1536 gives "1.50 KB" and
    // 1048576 gives "1.00 MB".
    if (bytes < kMega)
        return QString::number(bytes / kKilo, 'f', 2) + QStringLiteral(" KB");
    if (bytes < kGiga)
        return QString::number(bytes / kMega, 'f', 2) + QStringLiteral(" MB");
    return QString::number(bytes / kGiga, 'f', 2) + QStringLiteral(" GB");
}

QString formatDuration(std::int64_t milliseconds)
{
    // Whole-number division drops the rest, so 59999 ms reads "59s". For 7500000 ms there are 125
    // minutes and 2 hours, and 125 - 60 * 2 leaves 5, giving "2h 5m". Hours aren't split into
    // days: 25 hours read "25h 0m".
    const std::int64_t minutes = milliseconds / 60000;
    const std::int64_t hours = milliseconds / 3600000;
    if (minutes < 1)
        return QString::number(milliseconds / 1000) + QLatin1Char('s');
    if (hours < 1)
        return QString::number(minutes) + QLatin1Char('m');
    return QStringLiteral("%1h %2m").arg(hours).arg(minutes - 60 * hours);
}

QString formatLogTime(std::int64_t milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toLocalTime().toString(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString timePeriodLabel(TimePeriod period)
{
    using i18n::tr;
    switch (period) {
    case TimePeriod::last1Hour:
        return tr.audit_log.last_1_hour();
    case TimePeriod::last6Hours:
        return tr.audit_log.last_hour_hours(QStringLiteral("6"));
    case TimePeriod::last12Hours:
        return tr.audit_log.last_hour_hours(QStringLiteral("12"));
    case TimePeriod::last24Hours:
        return tr.audit_log.last_hour_hours(QStringLiteral("24"));
    case TimePeriod::last7Days:
        return tr.audit_log.last_day_days(QStringLiteral("7"));
    case TimePeriod::last30Days:
        return tr.audit_log.last_day_days(QStringLiteral("30"));
    case TimePeriod::custom:
        return tr.audit_log.custom_range();
    }
    // Reached just for a value outside the enumerators, as the cases above all return.
    return {};
}

TimeRange timeRangeOf(TimePeriod period, const QDateTime &now, const std::optional<QDateTime> &customStart,
                      const std::optional<QDateTime> &customEnd)
{
    // Builds a range that ends at `now` and starts the given number of seconds earlier. 604800 is
    // 7 days of 86400 seconds, and 2592000 is 30.
    const auto before = [&now](std::int64_t seconds) {
        return TimeRange{now.addSecs(-seconds).toMSecsSinceEpoch(), now.toMSecsSinceEpoch()};
    };
    switch (period) {
    case TimePeriod::last1Hour:
        return before(3600);
    case TimePeriod::last6Hours:
        return before(21600);
    case TimePeriod::last12Hours:
        return before(43200);
    case TimePeriod::last24Hours:
        // Leaves the switch for the 24-hour range at the end, which a custom period lacking an end
        // shares.
        break;
    case TimePeriod::last7Days:
        return before(604800);
    case TimePeriod::last30Days:
        return before(2592000);
    case TimePeriod::custom:
        if (customStart && customEnd)
            return TimeRange{customStart->toMSecsSinceEpoch(), customEnd->toMSecsSinceEpoch()};
        break;
    }
    return before(86400);
}
