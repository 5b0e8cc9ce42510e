#pragma once

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/components/qv_table.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QVBoxLayout>
#include <cstdint>
#include <functional>

// The widgets of one row of the platform table, kept across redraws so that a press is never
// lost to a rebuild. The table owns the widgets once they are placed; render() reads the row's
// route from the holders again.
class PlatformRouteRow : public QObject {
    Q_OBJECT
public:
    using RouteKey = std::int64_t;

    // `screen` carries the alerts of the row's actions; `onEdit` opens the route editor.
    PlatformRouteRow(RouteKey key, QWidget *screen, std::function<void(RouteKey)> onEdit);
    ~PlatformRouteRow() override;

    RouteKey key() const { return m_key; }
    QVDataTable::Row cells() const;
    void render();

    QVCheckbox *checkbox() const { return m_checkbox; }
    QVButton *connectButton() const { return m_connect; }
    QVCountdownButton *countdownButton() const { return m_countdown; }
    QVButton *editButton() const { return m_edit; }
    QVButton *deleteButton() const { return m_delete; }
    QLabel *statusText() const { return m_statusText; }
    QLabel *nameText() const { return m_name; }
    QLabel *destinationFiltersText() const { return m_destinationFilters; }
    QLabel *hopsText() const { return m_hops; }

private:
    QWidget *buildStatusBlock();
    QWidget *buildNameBlock();
    QWidget *buildActions();
    void renderConnect();
    void pressConnect();
    void pressEdit();
    void pressDelete();
    void pressRefresh();

    RouteKey m_key;
    QPointer<QWidget> m_screen;
    std::function<void(RouteKey)> m_onEdit;
    QPointer<QVCheckbox> m_checkbox;
    QPointer<QWidget> m_statusBlock;
    QPointer<QVStatusIndicator> m_indicator;
    QPointer<QLabel> m_statusText;
    QPointer<QVIconButton> m_refresh;
    QPointer<QLabel> m_refreshPeriod;
    QPointer<QLabel> m_keyText;
    QPointer<QWidget> m_nameBlock;
    QPointer<QLabel> m_name;
    QPointer<QLabel> m_reference;
    QPointer<QLabel> m_source;
    QPointer<QLabel> m_sourceFilter;
    QPointer<QLabel> m_destinationFilters;
    QPointer<QLabel> m_hops;
    QPointer<QWidget> m_actions;
    QPointer<QVBoxLayout> m_connectSlot;
    QPointer<QVButton> m_connect;
    QPointer<QVCountdownButton> m_countdown;
    QPointer<QVButton> m_edit;
    QPointer<QVButton> m_delete;
    QPointer<QWidget> m_startOnBoot;
    QPointer<QVIcon> m_startOnBootMark;
};
