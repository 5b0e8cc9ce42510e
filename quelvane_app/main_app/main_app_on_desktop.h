#pragma once

#include "quelvane_app/main_app/main_app.h"

#include <QWidget>
#include <functional>

// The client's window around the main view. It holds back the close button to shut the client
// down in order, re-renders when it gets the focus back, and tells the Invisible Access screen
// whether its map may be folded away (not while the window is maximised). Closing it ends its
// life: create it with new and leave its deletion to the close sequence.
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
    bool isClosing() const { return m_closing; }
    // How the process ends once the window has closed; tests replace it.
    void setExitHandler(std::function<void(int)> handler) { m_exit = std::move(handler); }

signals:
    void closeSequenceFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void startClosing();
    void finishClosing();

    MainApp *m_mainApp;
    std::function<void(int)> m_exit;
    bool m_closing = false;
};
