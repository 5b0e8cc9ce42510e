#pragma once

#include "quelvane_app/main_app/tray_status.h"
#include "quelvane_runtime/notification_apps.h"

#include <QObject>
#include <memory>

class MainAppOnDesktop;
class QAction;
class QMenu;
class QSystemTrayIcon;
class RouteFeature;

// The client's icon in the desktop's system tray, where the desktop has one (SystemTray): the
// Invisible Access status at a glance (a picture per TrayState, the status and the exit country
// in the tooltip) and a menu to connect or disconnect, exactly as the panel's button does, to
// open the window, to sign out and to quit through the window's close sequence. It also carries
// the desktop notifications of a desktop without a notification service, and, while the window
// is hidden in it, the window's alerts. Where there is no tray there is no icon and nothing
// else changes.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(MainAppOnDesktop *window);
    ~TrayIcon() override;

    // An icon is in the tray.
    bool isShown() const;
    TrayState state() const { return m_state; }
    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu.get(); }
    QAction *connectAction() const { return m_connect; }
    QAction *openAction() const { return m_open; }
    QAction *signOutAction() const { return m_signOut; }
    QAction *quitAction() const { return m_quit; }

    // The window went into the tray: said once a run, so that nobody takes the client for gone.
    void tellWindowHidden();
    // The close sequence runs: the icon goes, as the client does.
    void remove();
    void showMessage(const QString &text, NotificationUrgency urgency);

private:
    void build();
    void render();
    void retranslate();
    void connectOrDisconnect();
    void signOut();

    MainAppOnDesktop *m_window;
    std::unique_ptr<RouteFeature> m_access;
    QSystemTrayIcon *m_icon = nullptr;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_connect = nullptr;
    QAction *m_open = nullptr;
    QAction *m_signOut = nullptr;
    QAction *m_quit = nullptr;
    TrayState m_state = TrayState::disconnected;
    bool m_toldHidden = false;
};
