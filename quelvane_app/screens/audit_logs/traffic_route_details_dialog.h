#pragma once

#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/screens/audit_logs/traffic_log_groups.h"

// The details of one connection of the traffic log: identifiers, times, bytes and the services
// visited with their counts. It deletes itself when closed.
class TrafficRouteDetailsDialog : public QVModal {
    Q_OBJECT
public:
    TrafficRouteDetailsDialog(const GroupedRouteEntry &group, QWidget *parent);

    // The value shown beside `label`, none when no row has that label.
    QString rowValue(const QString &label) const;
    QStringList visitedLines() const { return m_visited; }

private:
    QList<QPair<QString, QString>> m_rows;
    QStringList m_visited;
};
