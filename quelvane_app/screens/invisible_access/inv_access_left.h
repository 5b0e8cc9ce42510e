#pragma once

#include "quelvane_app/screens/main_page/route_panel_parts.h"
#include "quelvane_models/user_route_status.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class ClickableText;
class InvAccessAdvancedCustomization;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QVButton;
class QVCheckbox;
class QVCountdownButton;
class QVStatusIndicator;

// The control panel of the Invisible Access screen: the route's status and public address, the
// target country, the connect button, the auto retry, kill switch and start-on-boot switches,
// the node editor, and the button that shows or hides the map. Everything comes from the
// holders; the panel keeps nothing but its widgets.
class InvAccessLeft : public QWidget {
    Q_OBJECT
public:
    explicit InvAccessLeft(QWidget *parent = nullptr);

    // While set, the panel shows only this text.
    void setErrorText(const std::optional<QString> &text);
    const std::optional<QString> &errorText() const { return m_errorText; }
    void render();

    // The country the route exits in: the connected Holonode's, else the pinned one, else
    // "Automatic".
    static QString targetCountry();
    static HoloTarget holoTarget();
    // Why a change of the switch is refused, the first failing test first; none when allowed.
    static std::optional<QString> autoRetryRefusal();
    static std::optional<QString> killSwitchRefusal();
    static std::optional<QString> startOnBootRefusal();

    void selectTargetCountry();

    QVButton *connectButton() const { return m_connectButton; }
    QVCountdownButton *countdownButton() const { return m_countdown; }
    QVButton *mapButton() const { return m_mapButton; }
    QVButton *selectTargetCountryButton() const { return m_selectCountry; }
    QVButton *customizeNodesButton() const { return m_customizeNodes; }
    QVCheckbox *autoRetryCheckbox() const { return m_autoRetry; }
    QVCheckbox *killSwitchCheckbox() const { return m_killSwitch; }
    QVCheckbox *startOnBootCheckbox() const { return m_startOnBoot; }
    InvAccessAdvancedCustomization *editor() const { return m_editor; }
    QLabel *statusText() const { return m_statusText; }
    QLabel *addressText() const { return m_addressText; }
    // Shown while the route is rebuilt: whether traffic is blocked or unprotected meanwhile.
    QLabel *retryNote() const { return m_retryNote; }
    QVStatusIndicator *statusIndicator() const { return m_indicator; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildColumn();
    void renderConnectButton();
    void renderSwitches();
    void renderEditor();
    void renderMapButton();

    std::optional<QString> m_errorText;
    QWidget *m_errorView = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLabel *m_title = nullptr;
    QVStatusIndicator *m_indicator = nullptr;
    QLabel *m_statusText = nullptr;
    QLabel *m_addressText = nullptr;
    QLabel *m_retryNote = nullptr;
    QVButton *m_selectCountry = nullptr;
    QVBoxLayout *m_connectSlot = nullptr;
    QVButton *m_connectButton = nullptr;
    QVCountdownButton *m_countdown = nullptr;
    QVCheckbox *m_autoRetry = nullptr;
    QVCheckbox *m_killSwitch = nullptr;
    QVCheckbox *m_startOnBoot = nullptr;
    ClickableText *m_autoRetryLabel = nullptr;
    ClickableText *m_killSwitchLabel = nullptr;
    ClickableText *m_startOnBootLabel = nullptr;
    QVBoxLayout *m_editorSlot = nullptr;
    InvAccessAdvancedCustomization *m_editor = nullptr;
    QVButton *m_customizeNodes = nullptr;
    QWidget *m_mapRow = nullptr;
    QVButton *m_mapButton = nullptr;
};
