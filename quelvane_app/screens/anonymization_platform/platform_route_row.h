#pragma once

#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/screens/route_table/route_table_row.h"

#include <QPointer>
#include <QVBoxLayout>
#include <cstdint>
#include <functional>

// A row of the platform table: besides the shared cells, the route key, the route's name, its
// destination filters and hops, a countdown on the connect button while the route is rebuilt,
// and a Delete button.
class PlatformRouteRow : public RouteTableRow {
    Q_OBJECT
public:
    using RouteKey = std::int64_t;

    // `screen` carries the alerts of the row's actions; `onEdit` opens the route editor.
    PlatformRouteRow(RouteKey key, QWidget *screen, std::function<void(RouteKey)> onEdit);

    RouteKey key() const { return m_key; }
    QVCountdownButton *countdownButton() const { return m_countdown; }
    QVButton *deleteButton() const { return m_delete; }
    QLabel *nameText() const { return m_name; }
    QLabel *destinationFiltersText() const { return m_destinationFilters; }
    QLabel *hopsText() const { return m_hops; }

protected:
    void renderRow() override;
    QString checkboxName() const override;

private:
    QWidget *buildStatusBlock();
    QWidget *buildNameBlock();
    QWidget *buildActions();
    void renderConnect();
    void pressDelete();

    RouteKey m_key;
    QPointer<QLabel> m_keyText;
    QPointer<QLabel> m_name;
    QPointer<QLabel> m_destinationFilters;
    QPointer<QLabel> m_hops;
    QPointer<QWidget> m_actions;
    QPointer<QVBoxLayout> m_connectSlot;
    QPointer<QVCountdownButton> m_countdown;
    QPointer<QVButton> m_delete;
};
