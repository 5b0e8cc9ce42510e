/*
 * Shows the service's log in a modal dialog and prepares a bug-report link from what the service
 * answered. A fetch stores the text, platform and state, and render() then picks one of three
 * stacked pages (loading, loaded or error) and refreshes the labels. A serial number lets only the
 * newest fetch change the content, since reloads may overlap. The log text goes into the view when
 * it arrives and not in render(), so a language change leaves the reader's scroll position and
 * selection alone.
 */
#include "quelvane_app/screens/logs_viewer/logs_dialog.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/logs_viewer/bug_report_mail.h"
#include "quelvane_app/screens/logs_viewer/report_bug_dialog.h"
#include "quelvane_app/utils/open_url_in_browser.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace log_page_parts;

namespace {
constexpr int kContentWidth = 316;
constexpr int kContentHeight = 381;
constexpr int kCopiedMs = 2000;
// The wait between new text arriving and the scroll, so that the page can be shown and laid out
// before the scroll bar's maximum is read.
constexpr int kScrollDelayMs = 100;
constexpr int kScrollMs = 300;
} // namespace

// Builds all three pages once; later changes only switch between them and update their texts. The
// pages are created without a parent because the stacked widget takes ownership when they are
// added.
LogsDialogContent::LogsDialogContent(QWidget *parent) : QWidget(parent), m_pages(new QStackedWidget(this))
{
    using i18n::tr;
    setObjectName(QStringLiteral("logsDialog"));
    setFixedSize(kContentWidth, kContentHeight);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);

    m_loadingPage = new QWidget;
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->addStretch(1);
    loading->addWidget(new QVLoadingIcon(32, QVPalette::darkBlue), 0, Qt::AlignHCenter);
    m_loadingText = plainLabel(QString(), 14, QFont::Medium);
    m_loadingText->setAlignment(Qt::AlignCenter);
    loading->addWidget(m_loadingText);
    loading->addStretch(1);
    m_pages->addWidget(m_loadingPage);

    m_loadedPage = new QWidget;
    auto *loaded = new QVBoxLayout(m_loadedPage);
    loaded->setContentsMargins(0, 0, 0, 0);
    loaded->setSpacing(8);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_copy = new QVIconButton(QString::fromLatin1(QVIcons::copy), tr.common.copy_to_clipboard(), 20);
    m_copy->setObjectName(QStringLiteral("logsDialog.copy"));
    connect(m_copy, &QVIconButton::clicked, this, &LogsDialogContent::copyToClipboard);
    m_reload = new QVIconButton(QString::fromLatin1(QVIcons::refresh), tr.report_a_bug.reload(), 20);
    m_reload->setObjectName(QStringLiteral("logsDialog.reload"));
    connect(m_reload, &QVIconButton::clicked, this, &LogsDialogContent::reload);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_reload);
    loaded->addLayout(buttons);
    m_view = new QPlainTextEdit;
    m_view->setObjectName(QStringLiteral("logsDialog.text"));
    // Plain text only: the service's log is shown as it is, never interpreted.
    m_view->setReadOnly(true);
    // Has to follow setReadOnly(), which sets the interaction flags itself; set earlier, the
    // selection by keyboard would be lost.
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Each log line stays on one row, and long ones are reached by scrolling sideways.
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_view->setFont(monoFont(11));
    m_view->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 6px; }")
                              .arg(boxGrey.name(), border.name()));
    loaded->addWidget(m_view, 1);
    m_send = new QVButton(tr.report_a_bug.send_email(), QVButtonType::primary);
    m_send->setObjectName(QStringLiteral("logsDialog.sendEmail"));
    m_send->setIconName(QString::fromLatin1(QVIcons::email));
    m_send->setButtonHeight(36);
    m_send->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_send, &QVButton::clicked, this, &LogsDialogContent::sendEmail);
    loaded->addWidget(m_send);
    m_pages->addWidget(m_loadedPage);

    m_errorPage = new QWidget;
    auto *error = new QVBoxLayout(m_errorPage);
    error->addStretch(1);
    error->addWidget(new QVIcon(QString::fromLatin1(QVIcons::error), 48, QVPalette::errorRed), 0, Qt::AlignHCenter);
    m_errorTitle = plainLabel(QString(), 16, QFont::DemiBold, QVPalette::errorRed);
    m_errorTitle->setAlignment(Qt::AlignCenter);
    m_error = plainLabel(QString(), 12);
    m_error->setObjectName(QStringLiteral("logsDialog.error"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    error->addWidget(m_errorTitle);
    error->addWidget(m_error);
    error->addStretch(1);
    m_pages->addWidget(m_errorPage);

    m_copiedTimer.setSingleShot(true);
    m_copiedTimer.setInterval(kCopiedMs);
    // Ends the copy confirmation: render() puts the copy icon, colour and accessible text back.
    connect(&m_copiedTimer, &QTimer::timeout, this, [this] {
        m_copied = false;
        render();
    });
    m_scroll = new QVariantAnimation(this);
    m_scroll->setDuration(kScrollMs);
    m_scroll->setEasingCurve(QEasingCurve::OutCubic);
    // The animation only produces numbers; this moves the scroll bar to each of them.
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_view->verticalScrollBar()->setValue(value.toInt()); });
    m_scrollDelay.setSingleShot(true);
    m_scrollDelay.setInterval(kScrollDelayMs);
    connect(&m_scrollDelay, &QTimer::timeout, this, &LogsDialogContent::scrollToEnd);

    // render() uses widgets of every page, so it can run only after all of them exist. It comes
    // before reload() so that the loading page has its text while the first answer is awaited.
    render();
    reload();
}

// Does not go back to the loading state, so a loaded text stays readable meanwhile. Repeated calls
// are allowed, as fetch() sorts out the overlapping answers.
void LogsDialogContent::reload()
{
    startDetached(fetch(), "Fetching the service log failed");
}

// Asks for the log and applies the answer or the failure. The result is kept in locals across the
// wait, because the dialog may be closed and this object deleted before the answer comes.
QCoro::Task<void> LogsDialogContent::fetch()
{
    const QPointer<LogsDialogContent> self(this);
    // Taken before the wait, so that a later call makes this one outdated. With two quick reloads
    // numbered 2 and 3, the answer to 2 finds m_fetchSerial at 3 and is dropped, whichever arrives
    // first.
    const int serial = ++m_fetchSerial;
    std::optional<ServiceLog> answer;
    QString failure;
    const QString version = bug_report_mail::fetchCurrentVersion();
    try {
        answer = co_await RPCClient::instance().getServiceLog();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // The pointer is tested first, as m_fetchSerial may be read only while the object lives. An
    // outdated fetch leaves without a signal, so fetched() is emitted only for the newest one,
    // after success or failure alike.
    if (!self || serial != m_fetchSerial)
        co_return;
    m_version = version;
    if (answer) {
        m_logText = QString::fromStdString(answer->content);
        m_platform = QString::fromStdString(answer->platform);
        m_state = LogsState::loaded;
        m_view->setPlainText(m_logText);
        // Starting a timer that is already running restarts it, so two answers in quick succession
        // lead to one scroll.
        m_scrollDelay.start();
    } else {
        logger().warning(QStringLiteral("Could not fetch the service log: ") + failure);
        m_errorText = failure;
        m_state = LogsState::error;
    }
    render();
    emit fetched();
}

// Glides from the present position to the last line, where a log's newest entries usually stand.
// Nothing happens while the view is hidden, for instance when the error page has replaced it
// during the delay.
void LogsDialogContent::scrollToEnd()
{
    if (!m_view->isVisible())
        return;
    QScrollBar *bar = m_view->verticalScrollBar();
    // A scroll still under way is stopped before its range changes, or it would jump within the
    // new range.
    m_scroll->stop();
    m_scroll->setStartValue(bar->value());
    m_scroll->setEndValue(bar->maximum());
    m_scroll->start();
}

void LogsDialogContent::copyToClipboard()
{
    // Copies the stored text rather than the selection in the view, so the whole log is taken.
    QGuiApplication::clipboard()->setText(m_logText);
    m_copied = true;
    // A second click starts the 2000 ms anew: clicks at 0 and 1500 ms keep the confirmation until
    // 3500 ms.
    m_copiedTimer.start();
    render();
}

// Opens the mail link with the platform and version stored by the last successful or failed fetch;
// the log itself is not put into the link, and the mail text asks the user to paste it.
void LogsDialogContent::sendEmail()
{
    const QUrl link = bug_report_mail::viewerLink(m_platform, m_version);
    const QPointer<QWidget> self(this);
    // Serves both outcomes: passed on as the callback for a later failure, and called directly
    // when the desktop refuses the link at once. It holds a guarded pointer because the later call
    // may come after the dialog has closed.
    const auto noMailProgram = [self] {
        logger().warning("No mail program took the bug-report link");
        if (self)
            showNoEmailAppFound(self);
    };
    if (!openOnDesktop(link, noMailProgram))
        noMailProgram();
}

// Brings the widgets in line with the members and changes none of those members, so it can be
// repeated at any time. It sets the texts anew on each call, which is how a language change
// reaches them.
void LogsDialogContent::render()
{
    using i18n::tr;
    m_loadingText->setText(tr.common.loading());
    m_errorTitle->setText(tr.common.error());
    switch (m_state) {
    case LogsState::loading:
        m_pages->setCurrentWidget(m_loadingPage);
        break;
    case LogsState::loaded:
        m_pages->setCurrentWidget(m_loadedPage);
        break;
    case LogsState::error:
        m_error->setText(m_errorText);
        m_pages->setCurrentWidget(m_errorPage);
        break;
    }
    m_copy->setIconName(QString::fromLatin1(m_copied ? QVIcons::check : QVIcons::copy));
    m_copy->setColor(m_copied ? green : QVPalette::darkBlue);
    m_copy->setAccessibleText(m_copied ? tr.report_a_bug.copied() : tr.common.copy_to_clipboard());
    m_reload->setAccessibleText(tr.report_a_bug.reload());
    m_send->setLabel(tr.report_a_bug.send_email());
}

void LogsDialogContent::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

// The dialog deletes itself on closing, so a caller that keeps the answered pointer longer needs a
// guarded one. A null `screen` gives a dialog without a parent window.
QVModal *showLogsDialog(QWidget *screen)
{
    // Titled like the menu entry that opens it.
    auto *modal = new QVModal(i18n::tr.ornet.app.service_log(), screen ? screen->window() : nullptr);
    modal->setObjectName(QStringLiteral("logsModal"));
    // The title belongs to the modal and not to the content, whose render() does not reach it, so
    // it follows the locale separately. With the modal as context the connection ends when it is
    // deleted.
    QObject::connect(&i18n::Catalogue::instance(), &i18n::Catalogue::localeChanged, modal,
                     [modal] { modal->setTitle(i18n::tr.ornet.app.service_log()); });
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setContent(new LogsDialogContent);
    modal->open();
    return modal;
}

#include "moc_logs_dialog.cpp"
