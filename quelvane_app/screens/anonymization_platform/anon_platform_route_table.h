#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class PlatformRouteRow;
class QLabel;
class QVCheckbox;
class QVDataTable;

// The platform's route table: a row per stored route in key order, a header check box that
// selects every row it may, and columns that share the width the fixed ones leave.
class AnonPlatformRouteTable : public QWidget {
    Q_OBJECT
public:
    using RouteKey = std::int64_t;

    AnonPlatformRouteTable(QWidget *screen, std::function<void(RouteKey)> onEdit, QWidget *parent = nullptr);
    ~AnonPlatformRouteTable() override;

    void render();

    // The header check box; its value lives as long as the process.
    static bool selectAll() { return s_selectAll; }
    static void setSelectAll(bool value) { s_selectAll = value; }

    QVCheckbox *selectAllCheckbox() const { return m_selectAll; }
    QVDataTable *table() const { return m_table; }
    // Nothing for a key the table does not show.
    PlatformRouteRow *row(RouteKey key) const;
    // The nine text headings, for the empty table's outline.
    static QStringList headings();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColumnWidths();

    static inline bool s_selectAll = false;
    QWidget *m_screen;
    std::function<void(RouteKey)> m_onEdit;
    QVDataTable *m_table;
    QVCheckbox *m_selectAll;
    QLabel *m_statusHeading;
    std::map<RouteKey, std::unique_ptr<PlatformRouteRow>> m_rows;
};
