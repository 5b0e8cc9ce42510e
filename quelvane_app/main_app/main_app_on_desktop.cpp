#include "quelvane_app/main_app/main_app_on_desktop.h"

#include "quelvane_app/main_app/close_sequence.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/tray_icon.h"
#include "quelvane_app/main_app/window_placement.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/utils/system_tray.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

MainAppOnDesktop::MainAppOnDesktop(bool bootOnCreate, QWidget *parent)
    : QWidget(parent), m_mainApp(new MainApp(bootOnCreate, this)),
      m_exit([](int code) { QCoreApplication::exit(code); })
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quelvane Ornet"));
    resize(defaultWidth, defaultHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_mainApp);
    // The window holds the focus itself when it opens; otherwise the first control (the logo)
    // would receive it as if Tab had been pressed and show a focus ring.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::OtherFocusReason);
    // A page that needs more room raises the main view's minimum; checked once the layout settled.
    m_mainApp->installEventFilter(this);
    m_tray = new TrayIcon(this);
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        // The window system moves the window to another screen first.
        QTimer::singleShot(0, this, &MainAppOnDesktop::keepOnScreen);
    });
}

QSize MainAppOnDesktop::contentMinimum() const
{
    return m_mainApp->minimumSizeHint().expandedTo(m_mainApp->minimumSize());
}

void MainAppOnDesktop::setRoom(const QSize &room)
{
    m_room = room;
    fitContent();
    // From now on the room is the screen's the window is on.
    if (isVisible() && windowHandle() && !m_followedScreen) {
        connect(windowHandle(), &QWindow::screenChanged, this, &MainAppOnDesktop::followScreen,
                Qt::UniqueConnection);
        followScreen(windowHandle()->screen());
    }
}

void MainAppOnDesktop::fitContent()
{
    m_fitPending = false;
    if (!m_room)
        return;
    const QSize content = contentMinimum();
    const bool fits = content.width() <= m_room->width() && content.height() <= m_room->height();
    if (fits && m_scroll) {
        // Back into the window's own layout, which then asks for the view's minimum again.
        QWidget *view = m_scroll->takeWidget();
        layout()->addWidget(view);
        view->show();
        delete std::exchange(m_scroll, nullptr);
    } else if (!fits && !m_scroll) {
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("mainWindow.scroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
        layout()->removeWidget(m_mainApp);
        m_scroll->setWidget(m_mainApp);
        // The pages paint their own backgrounds, as they do outside the scroll area.
        m_mainApp->setAutoFillBackground(false);
        m_mainApp->show();
        layout()->addWidget(m_scroll);
    }
    if (m_scroll)
        m_scroll->setMinimumSize(content.boundedTo(*m_room));
}

void MainAppOnDesktop::followScreen(QScreen *screen)
{
    if (m_followedScreen)
        disconnect(m_followedScreen, nullptr, this, nullptr);
    m_followedScreen = screen;
    if (!screen)
        return;
    const auto measure = [this] {
        if (m_followedScreen)
            setRoom(WindowPlacement::usableArea(m_followedScreen->availableGeometry()).size());
    };
    connect(screen, &QScreen::availableGeometryChanged, this, measure);
    measure();
}

void MainAppOnDesktop::keepOnScreen()
{
    if (isMaximized() || isFullScreen() || !isVisible())
        return;
    const auto placement = WindowPlacement::place(WindowPlacement::availableAreas(), geometry(),
                                                  contentMinimum(), QSize(defaultWidth, defaultHeight));
    setRoom(placement.room);
    if (placement.geometry() != geometry())
        setGeometry(placement.geometry());
}

void MainAppOnDesktop::closeEvent(QCloseEvent *event)
{
    // The window only goes once the service has been told; the sequence ends the process.
    event->ignore();
    if (!m_closing && keepsRunningInTray()) {
        WindowPlacement::save(this);
        hide();
        logger().info("Window closed into the tray; the routes keep running");
        m_tray->tellWindowHidden();
        return;
    }
    startClosing();
}

bool MainAppOnDesktop::keepsRunningInTray() const
{
    // Only with an icon to come back by: a tray that went away since would leave no way back.
    return QuelvanePreferences::getKeepRunningInTray() && m_tray->isShown() && SystemTray::isAvailable();
}

void MainAppOnDesktop::open()
{
    if (m_closing)
        return;
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainAppOnDesktop::quit()
{
    startClosing();
}

void MainAppOnDesktop::startClosing()
{
    if (m_closing) {
        return;
    }
    m_closing = true;
    WindowPlacement::save(this);
    hide();
    m_tray->remove();
    runCloseSequence().then([this] { finishClosing(); },
                            [this](const std::exception &e) {
                                logger().error(std::string("Close sequence failed: ") + e.what());
                                finishClosing();
                            });
}

void MainAppOnDesktop::finishClosing()
{
    emit closeSequenceFinished();
    // The window owns itself from here on: whoever created it must not delete it as well.
    deleteLater();
    m_exit(0);
}

void MainAppOnDesktop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Until a room is given the window lays out as its content asks (tests, tools).
    if (m_room)
        setRoom(*m_room);
}

bool MainAppOnDesktop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainApp && event->type() == QEvent::LayoutRequest && m_room && !m_fitPending) {
        m_fitPending = true;
        QTimer::singleShot(0, this, &MainAppOnDesktop::fitContent);
    }
    return QWidget::eventFilter(watched, event);
}

void MainAppOnDesktop::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        InvisibleAccessProvider::instance().setCanToggleMap(!isMaximized());
        break;
    case QEvent::ActivationChange:
        if (isActiveWindow()) {
            m_mainApp->render();
        }
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

#include "moc_main_app_on_desktop.cpp"
