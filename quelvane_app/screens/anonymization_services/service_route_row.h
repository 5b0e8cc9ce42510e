#pragma once

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/components/qv_table.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

// The widgets of one row of the service table, kept across redraws so that a press is never lost
// to a rebuild. The table owns the widgets once they are placed; render() reads the row from the
// holders again.
class ServiceRouteRow : public QObject {
    Q_OBJECT
public:
    using ServiceKey = std::string;

    // `screen` carries the alerts of the row's actions; `onEdit` opens the route editor.
    ServiceRouteRow(ServiceKey key, QWidget *screen, std::function<void(const ServiceKey &)> onEdit);
    ~ServiceRouteRow() override;

    const ServiceKey &key() const { return m_key; }
    QVDataTable::Row cells() const;
    void render();

    QVCheckbox *checkbox() const { return m_checkbox; }
    QVButton *connectButton() const { return m_connect; }
    QVButton *editButton() const { return m_edit; }
    QVButton *openButton() const { return m_open; }
    QVIconButton *refreshButton() const { return m_refresh; }
    QLabel *statusText() const { return m_statusText; }
    QLabel *keyText() const { return m_keyText; }
    QLabel *serviceInfoText() const { return m_info; }
    QLabel *tunnelText() const { return m_tunnel; }
    QLabel *privacyText() const { return m_privacy; }

private:
    QWidget *buildStatusBlock();
    QWidget *buildActions();
    void pressConnect();
    void pressOpen();
    void pressRefresh();

    ServiceKey m_key;
    QPointer<QWidget> m_screen;
    std::function<void(const ServiceKey &)> m_onEdit;
    QPointer<QVCheckbox> m_checkbox;
    QPointer<QWidget> m_statusBlock;
    QPointer<QVStatusIndicator> m_indicator;
    QPointer<QVIcon> m_offlineMark;
    QPointer<QLabel> m_statusText;
    QPointer<QVIconButton> m_refresh;
    QPointer<QLabel> m_refreshPeriod;
    QPointer<QLabel> m_keyText;
    QPointer<QLabel> m_tenant;
    QPointer<QLabel> m_info;
    QPointer<QLabel> m_reference;
    QPointer<QWidget> m_infoBlock;
    QPointer<QLabel> m_source;
    QPointer<QLabel> m_sourceFilter;
    QPointer<QLabel> m_tunnel;
    QPointer<QLabel> m_privacy;
    QPointer<QWidget> m_actions;
    QPointer<QVButton> m_connect;
    QPointer<QVButton> m_edit;
    QPointer<QVButton> m_open;
    QPointer<QWidget> m_startOnBoot;
    QPointer<QVIcon> m_startOnBootMark;
};
