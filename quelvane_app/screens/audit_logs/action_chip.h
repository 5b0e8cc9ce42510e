#pragma once

#include "quelvane_models/action_log_enums.h"

#include <QColor>
#include <QWidget>

// The action of an action-log entry as a small chip: icon and label in the action's colour on a
// faint background of that colour.
class ActionChip : public QWidget {
    Q_OBJECT
public:
    explicit ActionChip(LogAction action, QWidget *parent = nullptr);

    static QColor colourOf(LogAction action);
    static const char *iconOf(LogAction action);
    QString label() const { return m_label; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LogAction m_action;
    QString m_label;
};
