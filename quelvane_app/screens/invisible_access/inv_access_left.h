#pragma once

#include "quelvane_app/screens/hop_section/route_panel.h"

class InvAccessAdvancedCustomization;

// The control panel of the Invisible Access screen: the route panel of the device-wide privacy
// route, with the button that shows or hides the map in a strip of its own below the column.
// Everything comes from the holders; the panel keeps nothing but its widgets.
class InvAccessLeft : public RoutePanel {
    Q_OBJECT
public:
    explicit InvAccessLeft(QWidget *parent = nullptr);

    QVButton *mapButton() const { return m_mapButton; }
    // Only while the node editor is open.
    InvAccessAdvancedCustomization *editor() const;

protected:
    void renderFeatureRows() override;

private:
    QWidget *m_mapRow = nullptr;
    QVButton *m_mapButton = nullptr;
};
