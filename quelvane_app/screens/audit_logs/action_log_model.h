#pragma once

#include "quelvane_app/screens/audit_logs/action_log_order.h"
#include "quelvane_app/screens/audit_logs/shown_action_logs.h"

#include <QAbstractTableModel>
#include <vector>

// The action log as the table shows it: the entries as loaded, and the order the current sort
// puts them in. A load or a new sort replaces the rows in one reset; no entry is copied, and
// rows read only the entries' lines, never their packed data.
class ActionLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { timestamp, action, route, mode, user, dataSource, filter, changes, details, columnTotal };

    explicit ActionLogModel(QObject *parent = nullptr);
    ~ActionLogModel() override;

    void setEntries(PackedActionLogs entries, const ActionLogSort &sort);
    void setSort(const ActionLogSort &sort);
    const PackedActionLogs &entries() const { return m_entries; }
    ShownActionLogs shown() const { return {m_entries, m_order}; }
    // The tallest a row's content can be, for a table whose rows share one height.
    static int rowContentHeight();
    // The header texts changed (another language).
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    PackedActionLogs m_entries;
    std::vector<int> m_order;
};
