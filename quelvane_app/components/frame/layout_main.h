#pragma once

#include <QWidget>

class QVSidebar;
class QVTopbar;

// The frame of the feature screens: the top bar across the window, and under it the side bar
// beside the content on white.
class LayoutMain : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of all three; the top bar is switched to its full form.
    LayoutMain(QVTopbar *topbar, QVSidebar *sidebar, QWidget *content, QWidget *parent = nullptr);

    QVTopbar *topbar() const { return m_topbar; }
    QVSidebar *sidebar() const { return m_sidebar; }
    QWidget *content() const { return m_content; }

private:
    QVTopbar *m_topbar;
    QVSidebar *m_sidebar;
    QWidget *m_content;
};
