#pragma once

#include "quelvane_app/screens/audit_logs/traffic_log_groups.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QWidget>
#include <optional>

class LogPageBody;
class QComboBox;
class QLabel;
class QVTableView;
class TrafficLogModel;
class QVIconButton;

// The traffic-log page of the audit-log window: the traffic of a chosen time range, one row per
// connection of a route, with totals in the header and the details of each row. Each load is
// numbered and only the latest one's answer is shown, so the table always belongs to the period
// the selector names.
class TrafficLogsScreen : public QWidget {
    Q_OBJECT
public:
    explicit TrafficLogsScreen(QWidget *parent = nullptr);

    bool isLoading() const { return m_loading; }
    const std::optional<QString> &errorText() const { return m_error; }
    const std::optional<TrafficLog> &trafficLog() const { return m_log; }
    TimePeriod period() const { return m_period; }
    const std::optional<QDateTime> &customStart() const { return m_customStart; }
    const std::optional<QDateTime> &customEnd() const { return m_customEnd; }
    const std::vector<GroupedRouteEntry> &groups() const;
    // The range the current period stands for now.
    TimeRange currentRange() const;

    // The period selector: a fixed period loads at once; the custom one asks for its range first.
    void choosePeriod(TimePeriod period);
    // The custom range dialog's Apply.
    void applyCustomRange(const QDateTime &start, const QDateTime &end);
    void reload();
    void openDetails(int row);

    QComboBox *periodSelector() const { return m_selector; }
    QLabel *rangeChip() const { return m_rangeChip; }
    QLabel *totalRoutesLabel() const { return m_totalRoutes; }
    QLabel *downloadLabel() const { return m_download; }
    QLabel *uploadLabel() const { return m_upload; }
    QVIconButton *refreshButton() const { return m_refresh; }
    QVTableView *table() const { return m_table; }
    LogPageBody *body() const { return m_body; }

signals:
    void loadFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<void> load();
    void render();
    void renderHeader();
    void fillSelector();

    bool m_loading = true;
    std::optional<QString> m_error;
    std::optional<TrafficLog> m_log;
    TimePeriod m_period = TimePeriod::last24Hours;
    std::optional<QDateTime> m_customStart;
    std::optional<QDateTime> m_customEnd;
    int m_loadSerial = 0;

    QComboBox *m_selector;
    QLabel *m_rangeChip;
    QWidget *m_totals;
    QLabel *m_totalRoutes;
    QLabel *m_download;
    QLabel *m_upload;
    QVIconButton *m_refresh;
    TrafficLogModel *m_model;
    QVTableView *m_table;
    LogPageBody *m_body;
};
