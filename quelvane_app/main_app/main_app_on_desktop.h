#pragma once

#include "quelvane_app/main_app/main_app.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QScreen;
class QScrollArea;
class TrayIcon;

// The client's window around the main view. It holds back the close button to shut the client
// down in order, re-renders when it gets the focus back, and tells the Invisible Access screen
// whether its map may be folded away (not while the window is maximised). It never asks for more
// than its screen has room for: where the main view needs more, the view scrolls. Closing it
// ends its life: create it with new and leave its deletion to the close sequence. Where the
// desktop has a tray the window has an icon there; when the user chose to keep the client in
// the tray, closing only hides the window (its routes keep running) and the tray's Quit runs
// the close sequence.
class MainAppOnDesktop : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 600;
    static constexpr int defaultHeight = 720;
    // The smallest window in which every screen still lays out whole (see MainApp).
    static constexpr int minimumWidth = MainApp::minimumWidth;
    static constexpr int minimumHeight = MainApp::minimumHeight;

    // `bootOnCreate` is for tests that drive the holders themselves.
    explicit MainAppOnDesktop(bool bootOnCreate = true, QWidget *parent = nullptr);

    MainApp *mainApp() const { return m_mainApp; }
    // The size below which the main view no longer lays out whole.
    QSize contentMinimum() const;
    // The most the window's screen leaves for it (see WindowPlacement). The window's minimum
    // follows the main view's up to this room; beyond it the view scrolls. Once the window
    // shows, the room is that of the screen it is on, whichever that becomes.
    void setRoom(const QSize &room);
    bool contentScrolls() const { return m_scroll != nullptr; }
    // Places the window again as it would open now, its geometry taken as the saved one: back
    // within reach when no present screen shows its title bar any more (its screen went away).
    void keepOnScreen();
    bool isClosing() const { return m_closing; }
    TrayIcon *trayIcon() const { return m_tray; }
    // Shown, raised and given the focus, also when hidden in the tray or minimised.
    void open();
    // Runs the close sequence, whatever closing the window would do: the routes are stopped,
    // the link is closed and the process ends.
    void quit();
    // How the process ends once the window has closed; tests replace it.
    void setExitHandler(std::function<void(int)> handler) { m_exit = std::move(handler); }

signals:
    void closeSequenceFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startClosing();
    void finishClosing();
    void fitContent();
    void followScreen(QScreen *screen);

    MainApp *m_mainApp;
    std::function<void(int)> m_exit;
    bool keepsRunningInTray() const;

    TrayIcon *m_tray;
    bool m_closing = false;
    std::optional<QSize> m_room;
    // Holds the main view only while it needs more room than the screen has.
    QScrollArea *m_scroll = nullptr;
    QPointer<QScreen> m_followedScreen;
    bool m_fitPending = false;
};
