#pragma once

#include "quelvane_app/screens/route_table/route_table_panel.h"

#include <cstdint>
#include <optional>

class AnonPlatformRouteTable;

// The panel of the Anonymisation Platform screen: the route-table panel with the kill switch,
// Create, Import and Export in its top row.
class AnonPlatformLeft : public RouteTablePanel {
    Q_OBJECT
public:
    explicit AnonPlatformLeft(QWidget *parent = nullptr);

    // Opens the route editor: a new route (no key) or the stored route `key`.
    void openEditor(std::optional<std::int64_t> key);

    QVButton *createButton() const { return m_create; }
    QVButton *importButton() const { return m_import; }
    QVButton *exportButton() const { return m_export; }
    AnonPlatformRouteTable *routeTable() const { return m_table; }

protected:
    void buildFeatureButtons(QHBoxLayout *row, QWidget *parent) override;
    RouteTableWidget *buildTable(QWidget *parent) override;
    QString titleText() const override;
    QString emptyNoteText() const override;
    void renderFeatureButtons() override;

private:
    QVButton *m_create = nullptr;
    QVButton *m_import = nullptr;
    QVButton *m_export = nullptr;
    AnonPlatformRouteTable *m_table = nullptr;
};
