#pragma once

#include "quelvane_app/screens/route_table/route_table_widget.h"

#include <cstdint>
#include <functional>

class PlatformRouteRow;

// The platform's route table: a row per stored route in key order, under the status, key, name,
// source, filters, hops, actions and start-on-boot columns.
class AnonPlatformRouteTable : public RouteTableWidget {
    Q_OBJECT
public:
    using RouteKey = std::int64_t;

    AnonPlatformRouteTable(QWidget *screen, std::function<void(RouteKey)> onEdit, QWidget *parent = nullptr);

    // The header check box; its value lives as long as the process.
    static bool selectAll() { return s_selectAll; }
    static void setSelectAll(bool value) { s_selectAll = value; }

    // Nothing for a key the table does not show.
    PlatformRouteRow *row(RouteKey key) const;
    // The nine text headings, for the empty table's outline.
    static QStringList headings();

private:
    static inline bool s_selectAll = false;
};
