/*
 * Keeps a tray icon and its menu in step with the route status, the current screen and the
 * language. Changes in the providers lead to render(), which works out the icon, tooltip and
 * enabled actions anew; a language change goes through retranslate(), which ends in render(). The
 * object also lends its icon to the rest of the client as an outlet for messages, from its
 * construction until remove() takes that back.
 */
#include "quelvane_app/main_app/tray_icon.h"

#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/topbar_commands.h"
#include "quelvane_app/main_app/tray_icon_art.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/hop_section/route_feature.h"
#include "quelvane_app/screens/hop_section/target_country.h"
#include "quelvane_app/screens/invisible_access/inv_access_route_feature.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_app/utils/system_tray.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/notification_desktop.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

namespace {
// Passed to QSystemTrayIcon::showMessage in milliseconds, so 10 seconds; it is a hint that the
// desktop may ignore. Critical messages pass 0 instead.
constexpr int kTrayRoutineMessageMs = 10000;

// The tray that carries the messages now; a window's tray that goes hands them back only if it
// still is.
TrayIcon *g_trayMessageCarrier = nullptr;

// The feature screens show the user menu and with it Sign out; the welcome screens do not.
bool trayOffersSignOut(AppRoute route)
{
    // A route not listed here offers Sign out, so a new screen without a signed-in user has to be
    // added to these cases.
    switch (route) {
    case AppRoute::loading:
    case AppRoute::signin:
    case AppRoute::webAuthLogin:
        return false;
    default:
        return true;
    }
}
} // namespace

TrayIcon::TrayIcon(MainAppOnDesktop *window)
    : QObject(window), m_window(window), m_access(invAccessRouteFeature())
{
    // Without a tray no icon or menu is built and nothing is connected; the other methods check
    // for the icon before they use it or the actions.
    if (!SystemTray::isAvailable())
        return;
    build();
    connect(&InvisibleAccessProvider::instance(), &Provider::changed, this, &TrayIcon::render);
    connect(&GlobalProvider::instance(), &Provider::changed, this, &TrayIcon::render);
    connect(&AppRouterProvider::instance(), &Provider::changed, this, &TrayIcon::render);
    connect(&i18n::Catalogue::instance(), &i18n::Catalogue::localeChanged, this, &TrayIcon::retranslate);
    // Sets the texts and, through render(), the first image, so that the icon has one before it is
    // shown.
    retranslate();
    m_icon->show();

    // One tray for both: desktops without a notification service show their messages here.
    g_trayMessageCarrier = this;
    // The two callbacks are kept outside this object, so they hold a guarded pointer and do
    // nothing once the tray is gone.
    QPointer<TrayIcon> self(this);
    PushNotification().setFallback([self](const QString &text, NotificationUrgency urgency) {
        if (self)
            self->showMessage(text, urgency);
    });
    setAlertsOfHiddenWindows([self](const QString &text) {
        if (self)
            self->showMessage(text, NotificationUrgency::routine);
    });
}

// The icon is deleted by hand because, as a child object, it would otherwise go in the QObject
// destructor, after the menu member had already been destroyed.
TrayIcon::~TrayIcon()
{
    remove();
    // Before the menu it shows goes.
    delete m_icon;
}

void TrayIcon::build()
{
    // Owned here: a QMenu can only have a widget as parent, and setContextMenu does not take
    // ownership.
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("tray.menu"));
    m_connect = m_menu->addAction(QString(), this, &TrayIcon::connectOrDisconnect);
    m_connect->setObjectName(QStringLiteral("tray.connect"));
    m_menu->addSeparator();
    m_open = m_menu->addAction(QString(), m_window, &MainAppOnDesktop::open);
    m_open->setObjectName(QStringLiteral("tray.open"));
    m_signOut = m_menu->addAction(QString(), this, &TrayIcon::signOut);
    m_signOut->setObjectName(QStringLiteral("tray.signOut"));
    m_menu->addSeparator();
    m_quit = m_menu->addAction(QString(), m_window, &MainAppOnDesktop::quit);
    m_quit->setObjectName(QStringLiteral("tray.quit"));

    m_icon = new QSystemTrayIcon(this);
    m_icon->setObjectName(QStringLiteral("tray.icon"));
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A click on the icon itself brings the window; the menu is the context menu's.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            m_window->open();
    });
}

bool TrayIcon::isShown() const
{
    return m_icon && m_icon->isVisible();
}

void TrayIcon::retranslate()
{
    if (!m_icon)
        return;
    m_open->setText(i18n::tr.ornet.tray.open_window());
    m_signOut->setText(i18n::tr.app.sign_out());
    m_quit->setText(i18n::tr.ornet.tray.quit());
    render();
}

// Takes no arguments and reads the current state from the providers each time, so any of their
// signals can call it, in any order and repeatedly.
void TrayIcon::render()
{
    if (!m_icon)
        return;
    const InvisibleAccessProvider &holder = InvisibleAccessProvider::instance();
    const UserRouteStatus status = holder.status();
    const TrayState state = trayStateOf(status, holder.isWaitingToConnect(), holder.protectionLoss());
    // The image is set again only when the state changes. The null check covers the first call,
    // when m_state may already equal the computed state although no image was set.
    if (state != m_state || m_icon->icon().isNull()) {
        m_state = state;
        m_icon->setIcon(trayIconFor(state));
    }
    const QString country = targetCountry(
        {status, holder.routeConstraint().hop(NodeRole::holo), holder.getConnectedNodeIP(NodeRole::holo)});
    m_icon->setToolTip(trayToolTip(m_window->windowTitle(), status, country, holder.protectionLoss()));

    // The press is the panel's: offered only where the panel is, and refused when it is.
    const AppRoute route = AppRouterProvider::instance().current();
    // The window sets its closing flag before it removes the tray, so a render during the close
    // sequence disables all four actions.
    const bool closing = m_window->isClosing();
    m_connect->setText(m_access->connectLabel());
    m_connect->setEnabled(!closing && route == AppRoute::invisibleAccess && !m_access->connectBlocked());
    m_open->setEnabled(!closing);
    m_signOut->setEnabled(!closing && trayOffersSignOut(route));
    m_quit->setEnabled(!closing);
}

void TrayIcon::connectOrDisconnect()
{
    // Checked again: the menu may have been open while the state changed.
    render();
    // The enabled state just computed is the one rule for both the menu and the press, so the
    // conditions are not repeated here.
    if (!m_connect->isEnabled())
        return;
    m_access->connectOrDisconnect(m_window->mainApp(),
                                  isReconnecting(InvisibleAccessProvider::instance().status()));
}

void TrayIcon::signOut()
{
    // Refreshes the action first, as a press may come from a menu opened before the screen
    // changed.
    render();
    if (m_signOut->isEnabled())
        TopbarCommands::run(QVTopbarItem::signOut, m_window->mainApp());
}

void TrayIcon::tellWindowHidden()
{
    // Told at most once in the life of this object, however often the window is closed into the
    // tray. While the icon is not shown the flag stays unset.
    if (!isShown() || m_toldHidden)
        return;
    m_toldHidden = true;
    showMessage(i18n::tr.ornet.tray.keeps_running_in_the_tray(), NotificationUrgency::routine);
}

void TrayIcon::showMessage(const QString &text, NotificationUrgency urgency)
{
    if (!isShown() || !QSystemTrayIcon::supportsMessages())
        return;
    const bool critical = urgency == NotificationUrgency::critical;
    m_icon->showMessage(m_window->windowTitle(), text,
                        critical ? QSystemTrayIcon::Critical : QSystemTrayIcon::Information,
                        critical ? 0 : kTrayRoutineMessageMs);
}

// Runs when closing starts and again from the destructor, so it must bear repetition: the second
// time this tray is no longer the carrier and the icon is already hidden. The icon object stays
// until destruction, with isShown() false, so later messages are dropped.
void TrayIcon::remove()
{
    if (!m_icon)
        return;
    // If a second window's tray was built after this one, the callbacks belong to that tray and
    // must stay in place.
    if (g_trayMessageCarrier == this) {
        g_trayMessageCarrier = nullptr;
        PushNotification().setFallback(nullptr);
        setAlertsOfHiddenWindows(nullptr);
    }
    m_icon->hide();
}

#include "moc_tray_icon.cpp"
