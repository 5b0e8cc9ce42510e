#pragma once

#include "quelvane_app/screens/audit_logs/action_log_order.h"
#include "quelvane_app/screens/audit_logs/shown_action_logs.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QWidget>
#include <optional>
#include <vector>

class LogPageBody;
class QLabel;
class ActionLogModel;
class QVTableView;
class QVIconButton;
class SortHeader;

// The action-log page of the audit-log window: the service's action log as a sortable table,
// under a header with the log directory (and its edit control), the current sort, the counts and
// a refresh button. Each row opens the full details of its entry. It loads when created, on
// refresh and retry, and after the directory changed; a load overtaken by a newer one is dropped.
class ActionLogsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ActionLogsScreen(QWidget *parent = nullptr);

    // Every entry as loaded, unpacked.
    std::vector<ActionLog> allEntries() const;
    // The entries in the table's order.
    ShownActionLogs shownEntries() const;
    bool isLoading() const { return m_loading; }
    const std::optional<QString> &errorText() const { return m_error; }
    const QString &logDirectory() const { return m_directory; }
    const ActionLogSort &sort() const { return m_sort; }

    // A tap on a sortable header, and the clear control of the "Sorted by" chip.
    void chooseColumn(SortColumn column);
    void clearSort();
    // Loads the entries again (the refresh and retry buttons).
    void reload();
    // Opens the details of the shown entry at `index`.
    void openDetails(int index);
    // Opens the dialog that changes the log directory.
    void openChangeDirectoryDialog();
    // What the dialog's Save does: blanks around `directory` are ignored, and an empty or
    // unchanged directory sends nothing.
    void changeDirectory(const QString &directory);

    QVTableView *table() const { return m_table; }
    ActionLogModel *model() const { return m_model; }
    LogPageBody *body() const { return m_body; }
    SortHeader *header(SortColumn column) const { return m_headers.value(column); }
    QVIconButton *refreshButton() const { return m_refresh; }
    QVIconButton *editDirectoryButton() const { return m_editDirectory; }
    QVIconButton *clearSortButton() const { return m_clearSort; }
    QLabel *directoryLabel() const { return m_directoryLabel; }
    QLabel *sortedByLabel() const { return m_sortedBy; }
    QLabel *countsLabel(int which) const; // 0 total, 1 errors, 2 warnings

signals:
    // After each load that was not overtaken, successful or not.
    void loadFinished();
    void directoryChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<void> load();
    QCoro::Task<void> readDirectory();
    QCoro::Task<void> saveDirectory(QString directory);
    void render();
    void renderHeader();
    void retranslate();

    bool m_loading = true;
    std::optional<QString> m_error;
    QString m_directory;
    ActionLogSort m_sort;
    int m_loadSerial = 0;

    QLabel *m_directoryLabel;
    QVIconButton *m_editDirectory;
    QLabel *m_sortedBy;
    QVIconButton *m_clearSort;
    QWidget *m_counts;
    QLabel *m_total;
    QLabel *m_errors;
    QLabel *m_warnings;
    QVIconButton *m_refresh;
    ActionLogModel *m_model;
    QVTableView *m_table;
    LogPageBody *m_body;
    QMap<SortColumn, SortHeader *> m_headers;
};
