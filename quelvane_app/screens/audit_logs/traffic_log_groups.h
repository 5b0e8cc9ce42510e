#pragma once

#include "quelvane_models/traffic_log.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One connection of a route: every traffic-log entry that shares a route UUID, summed.
struct GroupedRouteEntry {
    std::string routeUuid;
    std::int64_t routeId = 0;   // of the group's first entry
    std::string holonode;       // of the group's first entry: the connection's public IP
    std::int64_t start = 0;     // the earliest start, milliseconds
    std::int64_t end = 0;       // the latest end, milliseconds
    double download = 0;
    double upload = 0;
    // Visits per service name, in the order the names were first met.
    std::vector<std::pair<std::string, std::int64_t>> visitedServices;
};

// The connections of `log`, latest end first.
std::vector<GroupedRouteEntry> groupRouteEntries(const TrafficLog &log);

// Download and upload summed over all entries of the log.
struct TrafficTotals {
    double download = 0;
    double upload = 0;
};
TrafficTotals trafficTotals(const TrafficLog &log);

// "512.0 B", "1.00 KB", "1.50 MB", "2.00 GB".
QString formatBytes(double bytes);
// "59s", "1m", "2h 5m".
QString formatDuration(std::int64_t milliseconds);
// A millisecond timestamp in local time, "yyyy-MM-dd HH:mm:ss".
QString formatLogTime(std::int64_t milliseconds);

// The time ranges the traffic-log page offers, in the selector's order.
enum class TimePeriod { last1Hour, last6Hours, last12Hours, last24Hours, last7Days, last30Days, custom };
inline constexpr TimePeriod kTimePeriods[] = {TimePeriod::last1Hour,  TimePeriod::last6Hours,
                                              TimePeriod::last12Hours, TimePeriod::last24Hours,
                                              TimePeriod::last7Days,  TimePeriod::last30Days,
                                              TimePeriod::custom};
QString timePeriodLabel(TimePeriod period);

struct TimeRange {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
};
// The range `period` stands for at `now`; a custom period without both ends is the last 24 hours.
TimeRange timeRangeOf(TimePeriod period, const QDateTime &now, const std::optional<QDateTime> &customStart,
                      const std::optional<QDateTime> &customEnd);
