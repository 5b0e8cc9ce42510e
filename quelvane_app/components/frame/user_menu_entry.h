#pragma once

#include "quelvane_app/components/hover_container.h"

class QLabel;
class QVIcon;

// One command row of the user menu: an icon, the label and, for links that leave the client,
// a trailing external-link mark. Danger entries are drawn in red.
class UserMenuEntry : public HoverContainer {
    Q_OBJECT
public:
    UserMenuEntry(const QString &iconName, bool danger, bool external, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const;
    QColor colour() const;

private:
    QLabel *m_label;
    QColor m_colour;
};
