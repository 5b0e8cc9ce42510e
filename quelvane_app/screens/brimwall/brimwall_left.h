#pragma once

#include "quelvane_app/screens/hop_section/route_panel.h"

class BrimwallAdvancedCustomization;
class DataSourceDialog;

// The panel of the Brimwall screen: the route panel of the gateway's route, with the data source
// it captures (and the link that changes it) after the status.
class BrimwallLeft : public RoutePanel {
    Q_OBJECT
public:
    explicit BrimwallLeft(QWidget *parent = nullptr);

    DataSourceDialog *openDataSourceDialog();

    QVButton *changeDataSourceButton() const { return m_changeDataSource; }
    QLabel *dataSourceText() const { return m_dataSourceText; }
    // Only while the node editor is open.
    BrimwallAdvancedCustomization *editor() const;

protected:
    void addFeatureRows(QWidget *content, QVBoxLayout *column) override;
    void renderFeatureRows() override;

private:
    QLabel *m_dataSourceText = nullptr;
    QVButton *m_changeDataSource = nullptr;
};
