#pragma once

#include "quelvane_app/components/frame/nav_item.h"
#include "quelvane_app/components/frame/qv_topbar_item.h"
#include "quelvane_app/providers/app_route.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class LoadingScreen;
class QStackedLayout;
class QVSidebar;
class QVTopbar;

// The main view: the loading screen, the sign-in screen or a feature screen in its frame, as
// the current top-level screen asks. It starts the boot once, when it is created.
class MainApp : public QWidget {
    Q_OBJECT
public:
    // Below this the sign-in card (445 by 653 with its logo and footer) and the Invisible
    // Access panel (77 + 380 wide, 563 high) no longer fit; a screen that needs more (a longer
    // translation, an error line) raises the minimum while it shows.
    static constexpr int minimumWidth = 480;
    static constexpr int minimumHeight = 660;

    explicit MainApp(bool bootOnCreate = true, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    // Shows what the holders say now; builds a new page only when the screen changed.
    void render();

    AppRoute shownRoute() const { return *m_shown; }
    QWidget *page() const { return m_page; }
    QVTopbar *topbar() const { return m_topbar; }
    QVSidebar *sidebar() const { return m_sidebar; }
    LoadingScreen *loadingScreen() const { return m_loading; }

    // The side bar names each entry by the screen it leads to.
    static QString navId(AppRoute route);
    // The side bar's entries, marked active when their feature has a route running.
    static QList<NavItem> navItems();
    // The entry shown as selected: the current screen's, else the first.
    static NavItem selectedNavItem(AppRoute current);

    void onSidebarTap(const NavItem &item);
    void onTopbarCommand(QVTopbarItem item);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild(AppRoute route);
    QVTopbar *makeTopbar();
    void renderTopbar();
    void renderSidebar();

    std::optional<AppRoute> m_shown;
    QStackedLayout *m_stack;
    QPointer<QWidget> m_page;
    // Parts of the page shown now; they go with it.
    QVTopbar *m_topbar = nullptr;
    QVSidebar *m_sidebar = nullptr;
    LoadingScreen *m_loading = nullptr;
};
