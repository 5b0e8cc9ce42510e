#pragma once

#include "quelvane_models/sdk_config.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

class DnsServerRow;
class QComboBox;
class QLabel;
class QVCheckbox;
class QVModal;
class RefreshMenu;

// The application settings: start at log-on, keeping the client in the tray when the window
// closes (where the desktop has a tray), the service's debug log and log timestamps, the
// refresh period, the connection port, the DNS server and the IPv6 choice, with the client's
// version at the bottom. Everything that depends on the service's configuration stays disabled
// until that configuration has been read, so an early toggle can never write defaults over it.
class SettingsContent : public QWidget {
    Q_OBJECT
public:
    explicit SettingsContent(QWidget *parent = nullptr);

    static const QStringList &portTexts(); // "Auto", "3001", "443"

    // Everything the dialog reads from the service has arrived and the controls are live.
    bool isLoaded() const { return m_loaded; }
    const std::optional<SDKConfig> &config() const { return m_config; }
    QVCheckbox *runOnBootSwitch() const { return m_runOnBoot; }
    // None where the desktop has no tray.
    QVCheckbox *keepInTraySwitch() const { return m_keepInTray; }
    QVCheckbox *debugLogSwitch() const { return m_debugLog; }
    QVCheckbox *timestampSwitch() const { return m_timestamps; }
    QVCheckbox *ipv6Switch() const { return m_ipv6; }
    QComboBox *portMenu() const { return m_port; }
    RefreshMenu *refreshMenu() const { return m_refresh; }
    DnsServerRow *dnsRow() const { return m_dns; }

signals:
    // The service's configuration has been read and the controls are live.
    void loaded();
    // The dialog that holds the content should close.
    void closeRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<void> load();
    void render();
    void retranslate();
    void toggleDebugLog(bool on);
    void toggleTimestamps(bool on);
    void choosePort(int index);
    QCoro::Task<void> applyIpv6ManualMode(bool on);
    void askRestart(const SDKConfig &changed);

    QVCheckbox *m_runOnBoot;
    QLabel *m_runOnBootLabel;
    QVCheckbox *m_keepInTray = nullptr;
    QLabel *m_keepInTrayLabel = nullptr;
    QVCheckbox *m_debugLog;
    QLabel *m_debugLogLabel;
    QVCheckbox *m_timestamps;
    QLabel *m_timestampsLabel;
    RefreshMenu *m_refresh;
    QLabel *m_portLabel;
    QComboBox *m_port;
    DnsServerRow *m_dns;
    QVCheckbox *m_ipv6;
    QLabel *m_ipv6Label;
    QLabel *m_version;
    std::optional<SDKConfig> m_config;
    bool m_loadStarted = false;
    bool m_loaded = false;
};

// Opens the application settings over `screen`.
QVModal *showSettingsDialog(QWidget *screen);
