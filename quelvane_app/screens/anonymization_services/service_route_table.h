#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QLabel;
class QVCheckbox;
class QVDataTable;
class ServiceRouteRow;

// The service table: a row per service of the account in the holder's order, a header check box
// that selects every row it may, and columns that share the width the fixed ones leave.
class ServiceRouteTable : public QWidget {
    Q_OBJECT
public:
    using ServiceKey = std::string;

    ServiceRouteTable(QWidget *screen, std::function<void(const ServiceKey &)> onEdit,
                      QWidget *parent = nullptr);
    ~ServiceRouteTable() override;

    void render();

    // The header check box; its value lives as long as the process.
    static bool selectAll() { return s_selectAll; }
    static void setSelectAll(bool value) { s_selectAll = value; }

    QVCheckbox *selectAllCheckbox() const { return m_selectAll; }
    QVDataTable *table() const { return m_table; }
    // Nothing for a key the table does not show.
    ServiceRouteRow *row(const ServiceKey &key) const;
    // The ten text headings, for the empty table's outline.
    static QStringList headings();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColumnWidths();

    static inline bool s_selectAll = false;
    QWidget *m_screen;
    std::function<void(const ServiceKey &)> m_onEdit;
    QVDataTable *m_table;
    QVCheckbox *m_selectAll;
    QLabel *m_statusHeading;
    std::map<ServiceKey, std::unique_ptr<ServiceRouteRow>> m_rows;
};
