#pragma once

#include "quelvane_models/action_log.h"

#include <QDialog>

class QLabel;
class QVBoxLayout;
class QVIconButton;

// The full details of one action-log entry: general facts, the route's parameters, its route
// constraint, the connected route, the changed settings with old and new values, and the error.
// Read-only; it deletes itself when closed.
class LogDetailsDialog : public QDialog {
    Q_OBJECT
public:
    LogDetailsDialog(const ActionLog &entry, QWidget *parent);

    QString title() const;
    // The headings of the sections shown, in order.
    QStringList sectionTitles() const { return m_sections; }
    // The value shown beside `label`, none when no row has that label.
    QString rowValue(const QString &label) const;
    QVIconButton *closeButton() const { return m_close; }

private:
    QVBoxLayout *addSection(const QString &heading);
    void addRow(QVBoxLayout *section, const QString &label, const QString &value);
    void addRouteConstraint(const QuelvaneRouteConstraint &constraint);
    void addRoute(const QuelvaneRoute &route);
    void addChanges(const std::vector<std::pair<std::string, ChangeDetail>> &changes);
    void addError(const std::string &error);
    void alignLabelColumn();

    ActionLog m_entry;
    QLabel *m_title;
    QVIconButton *m_close;
    QVBoxLayout *m_column;
    QStringList m_sections;
    QList<QPair<QString, QString>> m_rows;
    QList<QLabel *> m_names;
};
