#pragma once

#include "quelvane_app/screens/route_table/route_table_widget.h"

#include <functional>
#include <string>

class ServiceRouteRow;

// The service table: a row per service of the account in the holder's order, under the status,
// key, tenant, service, source, tunnel and privacy hops, actions and start-on-boot columns.
class ServiceRouteTable : public RouteTableWidget {
    Q_OBJECT
public:
    using ServiceKey = std::string;

    ServiceRouteTable(QWidget *screen, std::function<void(const ServiceKey &)> onEdit,
                      QWidget *parent = nullptr);

    // The header check box; its value lives as long as the process.
    static bool selectAll() { return s_selectAll; }
    static void setSelectAll(bool value) { s_selectAll = value; }

    // Nothing for a key the table does not show.
    ServiceRouteRow *row(const ServiceKey &key) const;
    // The ten text headings, for the empty table's outline.
    static QStringList headings();

private:
    static inline bool s_selectAll = false;
};
