/*
 * Records what happens to routes as JSON entries. definitionChanged compares two snapshots, picks
 * the action and, for an edit, lets diff work out the changed settings; add then builds the entry.
 * The list of entries lives in the shared SimState, where add appends the new one and trims the
 * oldest. After that the entry is copied to a file, if a folder is set, and the m_changed callback
 * runs.
 */
#include "quelvaned_sim/action_log_book.h"

#include "quelvaned_sim/dest_filter.h"
#include "quelvaned_sim/route_snapshots.h"
#include "quelvaned_sim/sim_state.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

// Limits the list in memory only; the file is appended to and not trimmed here.
constexpr std::size_t kKeptActions = 2000;

struct Setting {
    const char *key;
    const char *feature;
};
constexpr Setting kSettings[] = {
    {"name", "Name"},
    {"data_source", "Data source"},
    {"data_source_filter", "Data source filter"},
    {"refresh_period", "Refresh period"},
    {"start_on_boot", "Start on boot"},
};
constexpr const char *kHops[] = {"pu1", "pu2", "ps1", "ps2", "pr"};

// A missing key and an explicit null both read as null, so diff sees no change between the two.
Json member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? Json(nullptr) : *it;
}

Json filterLines(const Json &filters)
{
    Json lines = Json::array();
    if (!filters.is_array())
        return lines;
    for (const auto &rule : filters) {
        try {
            lines.push_back(dest_filter::serialiseRule(rule));
        } catch (const std::exception &) {
            // A rule that cannot be serialised is kept as raw JSON, so one bad rule neither stops
            // the logging nor hides a change to it.
            lines.push_back(rule.dump());
        }
    }
    return lines;
}

} // namespace

ActionLogBook::ActionLogBook(SimState &state, std::function<std::string()> actor,
                             std::function<void()> changed)
    : m_state(state), m_actor(std::move(actor)), m_changed(std::move(changed))
{
}

// The user is asked for when the entry is made, so it names whoever is signed in at that moment.
// "details", "changes", "impacted_features" and "error" are left out when there is nothing to put
// in them.
void ActionLogBook::add(const std::string &action, const Json &snapshot, const std::string &connectionMode,
                        const Outcome &outcome, const Json &changes)
{
    Json entry = Json::object();
    entry["timestamp"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    entry["level"] = outcome.level;
    entry["action"] = action;
    entry["route"] = snapshot;
    entry["user"] = m_actor();
    entry["status"] = outcome.status;
    if (!outcome.details.is_null())
        entry["details"] = outcome.details;
    if (changes.is_object() && !changes.empty()) {
        entry["changes"] = changes;
        Json impacted = Json::array();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            // Turns the key of a change into the label shown for it; a key that matches nothing
            // below keeps its own name.
            std::string feature = it.key();
            for (const auto &s : kSettings) {
                if (feature == s.key)
                    feature = s.feature;
            }
            for (const char *hop : kHops) {
                if (feature == hop)
                    feature = "Route constraint";
            }
            if (feature == "destination_filters")
                feature = "Destination filters";
            // Several keys can share a label: changes to "pu1" and "ps2" both become "Route
            // constraint", which is listed once.
            if (std::find(impacted.begin(), impacted.end(), Json(feature)) == impacted.end())
                impacted.push_back(feature);
        }
        entry["impacted_features"] = impacted;
    }
    if (!outcome.error.empty())
        entry["error"] = outcome.error;
    entry["connection_mode"] = connectionMode;
    m_state.actionLogs.push_back(entry);
    // Entries are in order of arrival, so the oldest is at the front: the 2001st entry pushes out
    // the first.
    while (m_state.actionLogs.size() > kKeptActions)
        m_state.actionLogs.erase(m_state.actionLogs.begin());
    appendToFile(entry);
    // Comes last so that a listener reading the state finds the new entry in the list, already
    // trimmed.
    m_changed();
}

void ActionLogBook::definitionChanged(const Json &oldSnapshot, const Json &newSnapshot,
                                      const std::string &connectionMode)
{
    // Must come first: with both null, the next check would log a creation with an empty route.
    if (oldSnapshot.is_null() && newSnapshot.is_null())
        return;
    if (oldSnapshot.is_null()) {
        add("ROUTE_CREATED", newSnapshot, connectionMode, Outcome{});
        return;
    }
    if (newSnapshot.is_null()) {
        // The old snapshot is logged because no new one exists to describe the deleted route.
        add("ROUTE_DELETED", oldSnapshot, connectionMode, Outcome{});
        return;
    }
    const Json changes = diff(oldSnapshot, newSnapshot);
    // An edit carries the new snapshot; the previous values survive only inside the changes.
    if (!changes.empty())
        add("ROUTE_EDITED", newSnapshot, connectionMode, Outcome{}, changes);
}

Json ActionLogBook::diff(const Json &oldSnapshot, const Json &newSnapshot)
{
    Json changes = Json::object();
    for (const auto &s : kSettings) {
        const Json before = member(oldSnapshot, s.key);
        const Json after = member(newSnapshot, s.key);
        if (before != after)
            changes[s.key] = Json{{"old", before}, {"new", after}};
    }
    const Json oldHops = member(oldSnapshot, "route_constraint");
    const Json newHops = member(newSnapshot, "route_constraint");
    for (const char *hop : kHops) {
        // Hops are compared by their display text, so a difference that hopDisplay does not show
        // is not logged as a change.
        const std::string before = route_snapshots::hopDisplay(member(oldHops, hop));
        const std::string after = route_snapshots::hopDisplay(member(newHops, hop));
        if (before != after)
            changes[hop] = Json{{"old", before}, {"new", after}};
    }
    const Json oldFilters = filterLines(member(oldSnapshot, "destination_filters"));
    const Json newFilters = filterLines(member(newSnapshot, "destination_filters"));
    // Arrays are compared element by element, so putting the same rules in another order also
    // counts as a change.
    if (oldFilters != newFilters)
        changes["destination_filters"] = Json{{"old", oldFilters}, {"new", newFilters}};
    return changes;
}

// The file is opened anew for each entry, so a changed folder takes effect with the next one.
// QFile does not create a missing folder; the open fails and the entry is then only in memory.
// dump() without indentation keeps each entry on one line, as the .jsonl form needs.
void ActionLogBook::appendToFile(const Json &entry) const
{
    if (m_state.actionLogFilePath.empty())
        return;
    QFile file(
        QDir(QString::fromStdString(m_state.actionLogFilePath)).filePath(QStringLiteral("action_log.jsonl")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // the in-memory log stays complete; the file is a copy for the user
    file.write(QByteArray::fromStdString(entry.dump() + "\n"));
}
