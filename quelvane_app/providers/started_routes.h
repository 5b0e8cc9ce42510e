#pragma once

#include <QCoro/QCoroTask>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The routes one route table started in this run of the link. Stopping "everything" from a
// table ends the running routes that no row of it links any more (a start whose row was saved
// without its route, a row deleted while its route ran), and never a route the table did not
// start: a route of another feature may be the user's protection.
class StartedRoutes {
public:
    void add(std::int64_t routeId) { m_ids.insert(routeId); }
    void clear() { m_ids.clear(); }
    bool contains(std::int64_t routeId) const { return m_ids.contains(routeId); }

    // Running routes of the global route table that were started here and that no id of
    // `linked` names, in the table's order.
    std::vector<std::int64_t> hidden(const std::set<std::int64_t> &linked) const;
    // Stops each of them; one that cannot be stopped does not keep the others running.
    // `feature` names the table in the log.
    QCoro::Task<void> stopHidden(std::set<std::int64_t> linked, std::string feature);

private:
    std::set<std::int64_t> m_ids;
};
