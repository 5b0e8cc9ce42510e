#pragma once

#include "quelvane_app/screens/route_table/route_table_panel.h"

#include <string>

class AnonymiseServiceAdvanced;
class ServiceRouteTable;

// The panel of the Anonymisation Services screen: the route-table panel with auto retry alone in
// its top row, and the loading indicator while a loading fetch runs.
class AnonymizationServiceLeft : public RouteTablePanel {
    Q_OBJECT
public:
    explicit AnonymizationServiceLeft(QWidget *parent = nullptr);

    // Opens the route editor of row `key`; it deletes itself when closed.
    AnonymiseServiceAdvanced *openEditor(const std::string &key);

    ServiceRouteTable *routeTable() const { return m_table; }

protected:
    RouteTableWidget *buildTable(QWidget *parent) override;
    QString titleText() const override;
    QString emptyNoteText() const override;

private:
    ServiceRouteTable *m_table = nullptr;
};
