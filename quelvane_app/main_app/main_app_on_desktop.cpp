#include "quelvane_app/main_app/main_app_on_desktop.h"

#include "quelvane_app/main_app/close_sequence.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/window_placement.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_runtime/log_desktop.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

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
}

void MainAppOnDesktop::closeEvent(QCloseEvent *event)
{
    // The window only goes once the service has been told; the sequence ends the process.
    event->ignore();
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
