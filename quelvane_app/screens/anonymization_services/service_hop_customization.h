#pragma once

#include "quelvane_app/screens/route_table/route_table_hop_editor.h"

#include <string>

// The hops of one part of a service route in the route editor: the tunnel part (Pu1, Pu2, Slave,
// Master) or the privacy part (all five), kept in the services holder until Save.
class ServiceHopCustomization : public RouteTableHopEditor {
    Q_OBJECT
public:
    ServiceHopCustomization(std::string serviceKey, RouteConstraintType type, QWidget *parent = nullptr);
};
