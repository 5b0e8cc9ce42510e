#pragma once

#include "quelvane_app/screens/hop_section/connect_button_slot.h"
#include "quelvane_app/screens/hop_section/node_editor_slot.h"
#include "quelvane_app/screens/hop_section/route_switches.h"
#include "quelvane_app/screens/main_page/feature_panel.h"

#include <memory>

class QLabel;
class QVStatusIndicator;
struct HoloTarget;

// The panel of a feature that runs one five-hop route (Invisible Access, Brimwall), from top to
// bottom: the title, the route's status and, while it is rebuilt, whether traffic is held back;
// the variant's own rows; the address with the target country and the link that chooses it; the
// connect button; the auto retry, kill switch and start-on-boot switches; the node section.
// Everything comes from the feature's holder, the account and the route table.
class RoutePanel : public FeaturePanel {
    Q_OBJECT
public:
    ~RoutePanel() override;

    void render() override;
    // The dialog of Holonode countries; the choice becomes the feature's Holonode hop.
    void selectTargetCountry();

    QVButton *connectButton() const { return m_connect->button(); }
    QVCountdownButton *countdownButton() const { return m_connect->countdown(); }
    QVButton *selectTargetCountryButton() const { return m_selectCountry; }
    QVButton *customizeNodesButton() const { return m_nodes->customizeNodesLink(); }
    QVCheckbox *autoRetryCheckbox() const { return m_switches->autoRetry(); }
    QVCheckbox *killSwitchCheckbox() const { return m_switches->killSwitch(); }
    QVCheckbox *startOnBootCheckbox() const { return m_switches->startOnBoot(); }
    QLabel *statusText() const { return m_statusText; }
    QLabel *addressText() const { return m_addressText; }
    // Shown while the route is rebuilt: whether traffic is blocked or unprotected meanwhile.
    QLabel *retryNote() const { return m_retryNote; }
    QVStatusIndicator *statusIndicator() const { return m_indicator; }

protected:
    // Object names start with `prefix` ("<prefix>.connectButton", ...).
    RoutePanel(const QString &prefix, std::unique_ptr<RouteFeature> feature, QWidget *parent);

    // Lays the panel out and follows the holders; every variant calls it once in its
    // constructor, before its first render.
    void build();
    // The variant's rows, placed after the status rows; made while build() runs.
    virtual void addFeatureRows(QWidget *content, QVBoxLayout *column);
    // Called at the end of every render that shows the column.
    virtual void renderFeatureRows();

    const RouteFeature &feature() const { return *m_feature; }
    QVBoxLayout *column() const { return m_column; }
    // Only while the node editor is open.
    FeatureHopEditor *hopEditor() const { return m_nodes->editor(); }

private:
    HoloTarget holoTarget() const;
    void renderRetryNote();

    std::unique_ptr<RouteFeature> m_feature;
    QVBoxLayout *m_column = nullptr;
    QLabel *m_title = nullptr;
    QVStatusIndicator *m_indicator = nullptr;
    QLabel *m_statusText = nullptr;
    QLabel *m_retryNote = nullptr;
    QLabel *m_addressText = nullptr;
    QVButton *m_selectCountry = nullptr;
    ConnectButtonSlot *m_connect = nullptr;
    RouteSwitches *m_switches = nullptr;
    NodeEditorSlot *m_nodes = nullptr;
};
