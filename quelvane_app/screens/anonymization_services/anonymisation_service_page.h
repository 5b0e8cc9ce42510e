#pragma once

#include "quelvane_app/screens/route_table/route_table_page.h"

class AnonymizationServiceLeft;

// The Anonymisation Services screen: the route-table page of the account's services. Its first
// fetch loads the stored service routes before the account's services.
class AnonymisationServicePage : public RouteTablePage {
    Q_OBJECT
public:
    explicit AnonymisationServicePage(QWidget *parent = nullptr);
    AnonymizationServiceLeft *panel() const;

private:
    bool m_tableAwaited = false;
};
