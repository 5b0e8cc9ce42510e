/*
 * Keeps the window's content in step with the state holders. A change of route or global state
 * runs render(), which replaces the page only when the route differs from the one shown, then
 * hands the current state to the loading screen, top bar and sidebar; an account change refreshes
 * the top bar alone. A sidebar tap does not switch pages itself but asks the router, whose change
 * signal leads back to render(). m_loading and m_sidebar point into the current page and are null
 * on screens that have none.
 */
#include "quelvane_app/main_app/main_app.h"

#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/components/frame/layout_main.h"
#include "quelvane_app/main_app/loading_screen.h"
#include "quelvane_app/components/frame/qv_sidebar.h"
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/frame/welcome_layout.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/main_app/feature_pages.h"
#include "quelvane_app/main_app/route_loss_notice.h"
#include "quelvane_app/main_app/topbar_commands.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/web_mode.h"
#include "quelvane_app/screens/auth/auth_screen.h"
#include "quelvane_app/screens/link_opener.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QApplication>
#include <QEvent>
#include <QStackedLayout>
#include <QTimer>

MainApp::MainApp(bool bootOnCreate, QWidget *parent) : QWidget(parent), m_stack(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("mainApp"));
    connect(&GlobalProvider::instance(), &Provider::changed, this, &MainApp::render);
    connect(&AppRouterProvider::instance(), &Provider::changed, this, &MainApp::render);
    connect(&AuthProvider::instance(), &Provider::changed, this, &MainApp::renderTopbar);
    new RouteLossNotice(this);
    // Builds the first page at once, without waiting for a holder to report a change.
    render();
    if (bootOnCreate) {
        // The zero timer puts the boot off until the event loop runs, when the constructor has
        // finished. With this widget as context, the call is dropped if the widget is gone by
        // then.
        QTimer::singleShot(
            0, this, [this] { startDetached(QuelvaneApplication::instance().boot(this), "Boot failed"); });
    }
}

QSize MainApp::minimumSizeHint() const
{
    // expandedTo() takes the larger value for width and height separately, so a layout that needs
    // more than the fixed minimum still gets it.
    return QWidget::minimumSizeHint().expandedTo(QSize(minimumWidth, minimumHeight));
}

QString MainApp::navId(AppRoute route)
{
    // The route's name serves as the entry's id, and onSidebarTap() turns it back with
    // appRouteFromString(), so the two conversions have to agree.
    return QString::fromLatin1(toString(route));
}

QList<NavItem> MainApp::navItems()
{
    const auto &global = GlobalProvider::instance();
    // Read anew on each call: an entry's last flag is true only while a route is active and the
    // application mode is that entry's own, so at most one entry has it.
    const bool running = global.isAnyRouteActive();
    const ApplicationMode mode = global.applicationMode();
    return {
        {navId(AppRoute::invisibleAccess), i18n::tr.ornet.app.access(), QString::fromLatin1(QVIcons::access),
         running && mode == ApplicationMode::invisibleAccess},
        {navId(AppRoute::invisibleServices), i18n::tr.ornet.app.services(), QString::fromLatin1(QVIcons::services),
         running && mode == ApplicationMode::invisibleServices},
    };
}

NavItem MainApp::selectedNavItem(AppRoute current)
{
    const QList<NavItem> items = navItems();
    for (const NavItem &item : items) {
        if (item.id == navId(current)) {
            return item;
        }
    }
    // A route with no entry of its own, such as brimwall, falls back to the access entry.
    // navItems() returns two entries, so first() has something to return.
    return items.first();
}

void MainApp::render()
{
    const AppRoute route = AppRouterProvider::instance().current();
    // Change signals also come for reasons other than the route. Keeping the page while the route
    // is the same preserves what the user has entered or opened on it.
    if (!m_shown || *m_shown != route) {
        rebuild(route);
    }
    if (m_loading) {
        m_loading->render(GlobalProvider::instance().statusMessage(), GlobalProvider::instance().bootStep());
    }
    renderTopbar();
    renderSidebar();
}

void MainApp::rebuild(AppRoute route)
{
    QWidget *page = nullptr;
    // Both pointers belong to the page about to be replaced. They are cleared here, and only a
    // branch that creates such a widget sets its pointer again; the render functions skip a null
    // one.
    m_loading = nullptr;
    m_sidebar = nullptr;
    m_topbar = makeTopbar();
    switch (route) {
    case AppRoute::loading:
        m_loading = new LoadingScreen;
        page = new WelcomeLayout(m_topbar, m_loading);
        break;
    case AppRoute::signin:
        page = new WelcomeLayout(m_topbar, new AuthScreen);
        break;
    case AppRoute::webAuthLogin:
        page = new WelcomeLayout(m_topbar, createWebAuthPage());
        break;
    // The remaining routes share the layout with the sidebar. One that createFeaturePage() has no
    // case for shows an empty content area.
    default:
        m_sidebar = new QVSidebar;
        connect(m_sidebar, &QVSidebar::tapped, this, &MainApp::onSidebarTap);
        page = new LayoutMain(m_topbar, m_sidebar, createFeaturePage(route));
        break;
    }
    // The old page may be the sender of the change that brought us here: let it finish first.
    if (m_page) {
        // Hiding a page that holds the focus would hand it on as if Tab was pressed, and the
        // next control would show a keyboard focus ring nobody asked for.
        if (m_page->isAncestorOf(QApplication::focusWidget()))
            setFocus(Qt::OtherFocusReason);
        // Removing the page from the layout neither hides nor deletes it; it would stay a child of
        // this widget, so both steps follow.
        m_stack->removeWidget(m_page);
        m_page->hide();
        m_page->deleteLater();
    }
    m_page = page;
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    // renderSidebar() dereferences m_shown without a check, so it must be set before render() goes
    // on to the sidebar.
    m_shown = route;
    logger().info(std::string("Showing the screen ") + toString(route));
}

QVTopbar *MainApp::makeTopbar()
{
    auto *topbar = new QVTopbar;
    topbar->setWebSessionCommands(WebMode::enabled());
    connect(topbar, &QVTopbar::logoClicked, this, [this] { openWebLink(this, consolePlanPage()); });
    connect(topbar, &QVTopbar::planClicked, this, [this] { openWebLink(this, consolePlanPage()); });
    connect(topbar, &QVTopbar::commandChosen, this, &MainApp::onTopbarCommand);
    return topbar;
}

void MainApp::renderTopbar()
{
    if (!m_topbar) {
        return;
    }
    const QuelvaneEntity *account = AuthProvider::instance().currentAccount();
    // With no current account, translated placeholders fill the name and the plan.
    m_topbar->setUserName(account ? QString::fromStdString(account->name)
                                  : i18n::tr.authentication_settings.user());
    m_topbar->setPlanLabel(i18n::tr.app.plan_plan(account ? QString::fromStdString(account->fullPlanName())
                                                          : i18n::tr.authentication_settings.unknown()));
}

void MainApp::renderSidebar()
{
    // Null on the loading and sign-in screens, which have no sidebar.
    if (!m_sidebar) {
        return;
    }
    m_sidebar->setEntries(navItems());
    m_sidebar->setSelected(selectedNavItem(*m_shown));
}

void MainApp::onSidebarTap(const NavItem &item)
{
    const std::optional<AppRoute> route = appRouteFromString(item.id);
    if (!route)
        return;
    // Audit logs run as a top bar command, so this entry does not go through the router.
    if (*route == AppRoute::auditLogs) {
        TopbarCommands::run(QVTopbarItem::auditLogs, this);
        return;
    }
    if (item.label == selectedNavItem(AppRouterProvider::instance().current()).label) {
        return;
    }
    // The router refuses a move by throwing NavigateError. It is caught here and shown to the
    // user, since Qt does not support exceptions leaving a slot.
    try {
        AppRouterProvider::instance().navigateTo(*route);
    } catch (const NavigateError &refused) {
        showAlert(this, QString::fromStdString(refused.what()));
    }
}

void MainApp::onTopbarCommand(QVTopbarItem item)
{
    TopbarCommands::run(item, this);
}

void MainApp::changeEvent(QEvent *event)
{
    // The page itself is not rebuilt: QWidget passes LanguageChange on to its children, and
    // LoadingScreen, for one, renders itself again on it.
    if (event->type() == QEvent::LanguageChange) {
        renderTopbar();
        renderSidebar();
    }
    QWidget::changeEvent(event);
}

#include "moc_main_app.cpp"
