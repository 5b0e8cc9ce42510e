#pragma once

#include "quelvane_models/action_log_enums.h"

#include <QColor>
#include <QLabel>

// The action of an action-log entry as a small chip: icon and label in the action's colour on a
// faint background of that colour. Its text is the label, so that tables and assistive tools read it.
class ActionChip : public QLabel {
    Q_OBJECT
public:
    explicit ActionChip(LogAction action, QWidget *parent = nullptr);

    static QColor colourOf(LogAction action);
    static const char *iconOf(LogAction action);
    QString label() const { return m_label; }
    LogAction action() const { return m_action; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LogAction m_action;
    QString m_label;
};
