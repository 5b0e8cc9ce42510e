#pragma once

#include "quelvane_models/action_log.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The columns the action-log table sorts by, in their order on screen.
enum class SortColumn { timestamp, action, route, mode, user };

// The sort of the action-log table: newest first until the user taps a header.
struct ActionLogSort {
    SortColumn column = SortColumn::timestamp;
    bool ascending = false;

    // A tap on the header of `tapped`: the same column flips its order; another column becomes
    // the current one, descending for the timestamp and ascending for every other column.
    void choose(SortColumn tapped);
    // The clear control of the "Sorted by" chip.
    void clear() { *this = ActionLogSort(); }
};

// The entry's timestamp parsed as ISO 8601; none when it cannot be read.
std::optional<QDateTime> parseLogTimestamp(const std::string &text);
// "yyyy-MM-dd HH:mm:ss": in UTC when the text names a zone, as local time when it does not.
// A timestamp that cannot be read is shown as it came.
QString formatLogTimestamp(const std::string &text);

// The user an entry shows: an e-mail address as its local part. An empty user stays empty:
// the service logs who acted, and filling in whoever is signed in here would name the wrong person.
QString displayedUser(const ActionLog &entry);

// The instant of each entry's timestamp in milliseconds, the lowest value for one that cannot be
// read; one per entry, for sorting without parsing the timestamps again.
std::vector<qint64> logInstants(const std::vector<ActionLog> &entries);

// The order in which `entries` show under `sort`, as indexes into `entries`, by the rules of
// sortedActionLogs. `instants` are the entries' logInstants, computed here when not given.
std::vector<int> actionLogOrder(const std::vector<ActionLog> &entries, const ActionLogSort &sort,
                                const std::vector<qint64> *instants = nullptr);

// A sorted copy of `entries`. Texts compare by character codes (capitals before small letters);
// timestamps as instants, unreadable ones before all others. Equal keys keep the service's order.
std::vector<ActionLog> sortedActionLogs(const std::vector<ActionLog> &entries, const ActionLogSort &sort);

struct ActionLogCounts {
    int total = 0;
    int errors = 0;   // entries of level error, whatever their status
    int warnings = 0; // entries of level warning
};
ActionLogCounts countActionLogs(const std::vector<ActionLog> &entries);
