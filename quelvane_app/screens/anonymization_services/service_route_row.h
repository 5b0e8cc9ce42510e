#pragma once

#include "quelvane_app/screens/route_table/route_table_row.h"

#include <QPointer>
#include <functional>
#include <string>

// A row of the service table: besides the shared cells, the service's key, tenant and details,
// the tunnel and privacy hops, an Open button, and a service that is offline marked as such.
class ServiceRouteRow : public RouteTableRow {
    Q_OBJECT
public:
    using ServiceKey = std::string;

    // `screen` carries the alerts of the row's actions; `onEdit` opens the route editor.
    ServiceRouteRow(ServiceKey key, QWidget *screen, std::function<void(const ServiceKey &)> onEdit);

    const ServiceKey &key() const { return id(); }
    QVButton *openButton() const { return m_open; }
    QLabel *keyText() const { return m_keyText; }
    QLabel *serviceInfoText() const { return m_info; }
    QLabel *tunnelText() const { return m_tunnel; }
    QLabel *privacyText() const { return m_privacy; }

protected:
    void renderRow() override;
    QString checkboxName() const override;

private:
    QWidget *buildStatusBlock();
    QWidget *buildInfoBlock();
    QWidget *buildActions();
    void pressOpen();

    QPointer<QVIcon> m_offlineMark;
    QPointer<QLabel> m_keyText;
    QPointer<QLabel> m_tenant;
    QPointer<QLabel> m_info;
    QPointer<QLabel> m_tunnel;
    QPointer<QLabel> m_privacy;
    QPointer<QVButton> m_open;
};
