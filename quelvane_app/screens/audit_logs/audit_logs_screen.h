#pragma once

#include <QDialog>
#include <QList>

class ActionLogsScreen;
class QLabel;
class QStackedWidget;
class TrafficLogsScreen;
class AuditLogTab;

// The audit-log window: the service's action log and traffic log on two tabs under a dark title
// bar. Both pages live while the window is open, so switching tabs keeps each page as it was.
// Read-only. It deletes itself when closed.
class AuditLogsScreen : public QDialog {
    Q_OBJECT
public:
    explicit AuditLogsScreen(QWidget *parent);

    int shownIndex() const;
    void showTab(int index);
    ActionLogsScreen *actionLogs() const { return m_actions; }
    TrafficLogsScreen *trafficLogs() const { return m_traffic; }
    QWidget *tab(int index) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title;
    QList<AuditLogTab *> m_tabs;
    QStackedWidget *m_pages;
    ActionLogsScreen *m_actions;
    TrafficLogsScreen *m_traffic;
};

// Opens the audit-log window over the window that holds `screen`.
AuditLogsScreen *showAuditLogDialog(QWidget *screen);
