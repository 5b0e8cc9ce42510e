#pragma once

#include "quelvane_app/screens/audit_logs/traffic_log_groups.h"

#include <QAbstractTableModel>
#include <vector>

// The traffic log's connections as the table shows them, latest end first. A load replaces the
// rows in one reset.
class TrafficLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { routeId, publicIp, timeRange, duration, download, upload, total, services, details, columnTotal };

    explicit TrafficLogModel(QObject *parent = nullptr);

    void setGroups(std::vector<GroupedRouteEntry> groups);
    const std::vector<GroupedRouteEntry> &groups() const { return m_groups; }
    // The tallest a row's content can be, for a table whose rows share one height: taller when a
    // connection visited more services than a row names.
    int rowContentHeight() const;
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Services a row names before "+ N more".
    static constexpr std::size_t kShownServices = 3;

private:
    std::vector<GroupedRouteEntry> m_groups;
    bool m_anyMore = false;
};
