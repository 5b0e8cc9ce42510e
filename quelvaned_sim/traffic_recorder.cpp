/*
 * Invents traffic for connected routes and keeps it as log entries in the shared state. begin
 * opens a connection, a timer closes its slice once that is long enough, and end closes the last
 * one. Closed slices go to m_state.trafficEntries and report through m_changed, while running ones
 * exist only in m_open. query joins both, building entries for the running slices on the spot.
 */
#include "quelvaned_sim/traffic_recorder.h"

#include "quelvaned_sim/sim_route.h"
#include "quelvaned_sim/sim_state.h"
#include "quelvaned_sim/sim_timings.h"

#include <QDateTime>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::size_t kKeptTrafficEntries = 5000;
constexpr std::array<const char *, 10> kVisitedSites = {
    "news.example.org",    "mail.example.net",   "video.example.com",  "maps.example.com",
    "docs.example.org",    "social.example.net", "search.example.com", "music.example.org",
    "updates.example.com", "shop.example.net"};

std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Both ends count, so an entry that ends exactly at startMs overlaps. A missing time reads as 0.
bool overlaps(const Json &entry, std::int64_t startMs, std::int64_t endMs)
{
    return entry.value("timestamp_end", std::int64_t(0)) >= startMs &&
           entry.value("timestamp_start", std::int64_t(0)) <= endMs;
}

} // namespace

TrafficRecorder::TrafficRecorder(SimState &state, const SimTimings &timings, std::function<void()> changed)
    : m_state(state), m_timings(timings), m_changed(std::move(changed))
{
    // The timer is owned by m_timerContext, the last member declared and so the first destroyed.
    // No tick can therefore run on a recorder whose other members are gone.
    auto *timer = new QTimer(&m_timerContext);
    QObject::connect(timer, &QTimer::timeout, &m_timerContext, [this] { tick(); });
    // At least 10 ms, so that a zero slice in shortened timings does not make the timer fire
    // without pause.
    timer->start(std::max<std::int64_t>(m_timings.trafficSlice.count(), 10));
}

// The result depends only on the arguments and the state of the generator. Adding, removing or
// reordering a draw changes what a given seed produces.
Json TrafficRecorder::makeEntry(const std::string &uuid, std::int64_t routeId, const std::string &holonode,
                                std::int64_t startMs, std::int64_t endMs,
                                const std::vector<std::string> &extraServices, QRandomGenerator &random)
{
    const double seconds = std::max<double>(0.0, static_cast<double>(endMs - startMs) / 1000.0);
    const double downRate = 20000.0 + random.bounded(600000.0);
    // Bytes follow from length times rate: 60 seconds at 100000 bytes a second give 6000000 down.
    // The upload is then 5 to 30 percent of that.
    const double down = std::floor(seconds * downRate);
    const double up = std::floor(down * (0.05 + random.bounded(0.25)));
    Json visited = Json::array();
    std::vector<std::string> pool = extraServices;
    const int picks = 1 + static_cast<int>(random.bounded(3));
    for (int i = 0; i < picks; ++i)
        pool.emplace_back(kVisitedSites[random.bounded(static_cast<quint32>(kVisitedSites.size()))]);
    std::map<std::string, int> counts;
    std::vector<std::string> order;
    for (const auto &site : pool) {
        // A site drawn twice is listed once, at its first place, with the counts of both draws
        // added up. The extra services come first in the pool and so lead the list.
        if (!counts.count(site))
            order.push_back(site);
        counts[site] += 1 + static_cast<int>(random.bounded(12));
    }
    for (const auto &site : order)
        visited.push_back(Json{{"service", site}, {"count", counts[site]}});
    return Json{{"route_uuid", uuid},         {"route_id", routeId},
                {"holonode", holonode},       {"consumption", {{"down_bytes", down}, {"up_bytes", up}}},
                {"timestamp_start", startMs}, {"timestamp_end", endMs},
                {"visited", visited}};
}

void TrafficRecorder::begin(const SimRoute &route)
{
    if (!m_state.trafficLogsEnabled)
        return;
    // A connection still open under this id is closed first, so its last slice is logged instead
    // of being overwritten.
    end(route.id);
    Connection connection;
    connection.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    connection.routeId = route.id;
    // The "pr" hop names the node. When it is absent, not a string or empty, "ps1" is tried, and
    // after that the name stays empty.
    const auto pr = route.hops.find("pr");
    connection.holonode = pr != route.hops.end() && pr->is_string() ? pr->get<std::string>() : "";
    if (connection.holonode.empty()) {
        // A tunnel route leaves through its master node.
        const auto ps1 = route.hops.find("ps1");
        connection.holonode = ps1 != route.hops.end() && ps1->is_string() ? ps1->get<std::string>() : "";
    }
    connection.sliceStartMs = nowMs();
    if (route.spec.service.is_object())
        connection.extraServices.push_back(route.spec.service.value("nickname", "service"));
    m_open[route.id] = std::move(connection);
}

void TrafficRecorder::closeSlice(Connection &connection, std::int64_t now)
{
    // Nothing is logged for an empty slice, or when the system clock has been set back behind its
    // start.
    if (now <= connection.sliceStartMs)
        return;
    m_state.trafficEntries.push_back(makeEntry(connection.uuid, connection.routeId, connection.holonode,
                                               connection.sliceStartMs, now, connection.extraServices,
                                               m_random));
    // The next slice starts where this one ended, so the entries of a connection leave no gap.
    connection.sliceStartMs = now;
    // Entries are appended at the end, so the oldest ones recorded go first.
    while (m_state.trafficEntries.size() > kKeptTrafficEntries)
        m_state.trafficEntries.erase(m_state.trafficEntries.begin());
    m_changed();
}

void TrafficRecorder::end(std::int64_t routeId)
{
    const auto it = m_open.find(routeId);
    if (it == m_open.end())
        return;
    closeSlice(it->second, nowMs());
    m_open.erase(it);
}

void TrafficRecorder::endAll()
{
    // end erases the entry it closes, so the first one is looked up afresh on each turn instead of
    // keeping an iterator.
    while (!m_open.empty())
        end(m_open.begin()->first);
}

void TrafficRecorder::tick()
{
    const auto now = nowMs();
    for (auto &[id, connection] : m_open) {
        // Timer and connection do not start together, so a first slice can run long. With
        // 60-second slices, a connection opened 20 seconds before a tick is passed over by it and
        // closed at the next, 80 seconds long.
        if (now - connection.sliceStartMs >= m_timings.trafficSlice.count())
            closeSlice(connection, now);
    }
}

Json TrafficRecorder::query(std::int64_t startMs, std::int64_t endMs) const
{
    Json entries = Json::array();
    for (const auto &entry : m_state.trafficEntries) {
        if (overlaps(entry, startMs, endMs))
            entries.push_back(entry);
    }
    const auto now = nowMs();
    QRandomGenerator random;
    for (const auto &[id, connection] : m_open) {
        if (now <= connection.sliceStartMs)
            continue;
        // The seed depends only on the slice start and the route id, so repeated queries draw the
        // same rate and sites, and the bytes of a running slice grow steadily. m_random is left
        // alone, so a query does not shift later recorded entries.
        random.seed(static_cast<quint32>(connection.sliceStartMs ^ id));
        Json live = makeEntry(connection.uuid, connection.routeId, connection.holonode,
                              connection.sliceStartMs, now, connection.extraServices, random);
        if (overlaps(live, startMs, endMs))
            entries.push_back(live);
    }
    return Json{{"timestamp_start", startMs}, {"timestamp_end", endMs}, {"route_entries", entries}};
}
