#pragma once

#include "quelvane_app/screens/route_table/route_table_page.h"

class AnonPlatformLeft;

// The Anonymisation Platform screen: the route-table page of the platform's routes.
class AnonymisationPlatformPage : public RouteTablePage {
    Q_OBJECT
public:
    explicit AnonymisationPlatformPage(QWidget *parent = nullptr);
    AnonPlatformLeft *panel() const;
};
