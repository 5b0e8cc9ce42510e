#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class BrimwallAdvancedCustomization;
class ClickableText;
class DataSourceDialog;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QVButton;
class QVCheckbox;
class QVCountdownButton;
class QVStatusIndicator;

// The panel of the Brimwall screen: the gateway route's status, the interface it captures, the
// target country, the connect button, the auto retry, kill switch and start-on-boot switches and
// the node editor. Everything comes from the holders.
class BrimwallLeft : public QWidget {
    Q_OBJECT
public:
    explicit BrimwallLeft(QWidget *parent = nullptr);

    // While set, the panel shows only this text.
    void setErrorText(const std::optional<QString> &text);
    void render();

    // Why a change of the switch is refused, the first failing test first; none when allowed.
    static std::optional<QString> autoRetryRefusal();
    static std::optional<QString> killSwitchRefusal();
    static std::optional<QString> startOnBootRefusal();

    DataSourceDialog *openDataSourceDialog();
    void selectTargetCountry();

    QVButton *connectButton() const { return m_connectButton; }
    QVCountdownButton *countdownButton() const { return m_countdown; }
    QVButton *changeDataSourceButton() const { return m_changeDataSource; }
    QVButton *selectTargetCountryButton() const { return m_selectCountry; }
    QVButton *customizeNodesButton() const { return m_customizeNodes; }
    QVCheckbox *autoRetryCheckbox() const { return m_autoRetry; }
    QVCheckbox *killSwitchCheckbox() const { return m_killSwitch; }
    QVCheckbox *startOnBootCheckbox() const { return m_startOnBoot; }
    BrimwallAdvancedCustomization *editor() const { return m_editor; }
    QLabel *statusText() const { return m_statusText; }
    QLabel *dataSourceText() const { return m_dataSourceText; }
    QLabel *addressText() const { return m_addressText; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildColumn();
    void renderConnectButton();
    void renderSwitches();
    void renderEditor();
    void press();

    std::optional<QString> m_errorText;
    QWidget *m_errorView = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_title = nullptr;
    QVStatusIndicator *m_indicator = nullptr;
    QLabel *m_statusText = nullptr;
    QLabel *m_retryNote = nullptr;
    QLabel *m_dataSourceText = nullptr;
    QVButton *m_changeDataSource = nullptr;
    QLabel *m_addressText = nullptr;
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
    BrimwallAdvancedCustomization *m_editor = nullptr;
    QVButton *m_customizeNodes = nullptr;
};
