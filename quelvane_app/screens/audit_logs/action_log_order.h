#pragma once

#include "quelvane_models/action_log_line.h"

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

// "yyyy-MM-dd HH:mm:ss": in UTC when the text names a zone, as local time when it does not.
// A timestamp that cannot be read is shown as it came.
QString formatLogTimestamp(const std::string &text);
QString formatLogTimestamp(const QString &text);
QString formatLogTimestamp(const ActionLogLine &line);
inline QString formatLogTimestamp(const char *text)
{
    return formatLogTimestamp(QString::fromUtf8(text));
}

// The user an entry shows: an e-mail address as its local part. An empty user stays empty:
// the service logs who acted, and filling in whoever is signed in here would name the wrong person.
QString displayedUser(const QString &user);
QString displayedUser(const ActionLog &entry);

// The order in which `lines` show under `sort`, as indexes into `lines`, by the rules of
// sortedActionLogs.
std::vector<int> actionLogOrder(const std::vector<ActionLogLine> &lines, const ActionLogSort &sort);

// A sorted copy of `entries`. Texts compare by character codes (capitals before small letters);
// timestamps as instants, unreadable ones before all others. Equal keys keep the service's order.
std::vector<ActionLog> sortedActionLogs(const std::vector<ActionLog> &entries, const ActionLogSort &sort);

struct ActionLogCounts {
    int total = 0;
    int errors = 0;   // entries of level error, whatever their status
    int warnings = 0; // entries of level warning
};
ActionLogCounts countActionLogs(const std::vector<ActionLog> &entries);
ActionLogCounts countActionLogs(const std::vector<ActionLogLine> &lines);
