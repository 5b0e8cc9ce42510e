#pragma once

#include "quelvane_app/providers/app_route.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

class RouteTableHolder;
class RouteTablePanel;

// A route-table screen. It keeps the holder's data fresh with a refresh driver, loads the route
// table when first shown, and shows only a note to accounts below the plan that includes the
// feature. A feature's page makes its panel and calls start() from its constructor.
class RouteTablePage : public QWidget {
    Q_OBJECT
public:
    // None for no signed-in account or one of the plan that includes the feature.
    static std::optional<QString> pageMessage();

    PageRefreshDriver *refreshDriver() const { return m_driver; }

protected:
    RouteTablePanel *panelWidget() const { return m_panel; }
    // `noun` names the table in the log ("platform").
    RouteTablePage(RouteTableHolder &holder, const QString &prefix, std::string noun, QWidget *parent);

    // Places the panel and refreshes with `fetch` while `screen` is the current one.
    void start(RouteTablePanel *panel, AppRoute screen, PageRefreshDriver::Fetch fetch);
    void showEvent(QShowEvent *event) override;

private:
    void render();

    RouteTableHolder &m_holder;
    std::string m_noun;
    RouteTablePanel *m_panel = nullptr;
    PageRefreshDriver *m_driver = nullptr;
    bool m_tableRequested = false;
};
