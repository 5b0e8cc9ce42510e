/*
 * Leads the user from a confirmation to a mail with today's client log files, and tells them when
 * that cannot be done. Confirming closes the dialog and starts a detached coroutine, which
 * collects the files, builds the mail and waits for the mail composer. The calling widget may
 * disappear during that wait, so it is held by guarded pointers and messages are shown only while
 * it exists.
 */
#include "quelvane_app/screens/logs_viewer/report_bug_dialog.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_app/screens/logs_viewer/bug_report_mail.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_rotation.h"

#include <QLabel>
#include <QPointer>

namespace {
// The common base of both dialogs: a wrapped text in a modal that deletes itself on close. It is
// answered unopened, so the caller must add its buttons and call open().
QVModal *messageDialog(QWidget *screen, const QString &title, const QString &text, const QString &name)
{
    auto *modal = new QVModal(title, screen ? screen->window() : nullptr);
    modal->setObjectName(name);
    modal->setAttribute(Qt::WA_DeleteOnClose);
    QLabel *label = log_page_parts::plainLabel(text, 14);
    label->setWordWrap(true);
    label->setMinimumWidth(300);
    modal->setContent(label);
    return modal;
}

// Drops the outcome, so that the click handler has a task without a result to start. The guarded
// pointer is a parameter by value and thus lives in the coroutine; it gives null if the widget has
// gone.
QCoro::Task<void> shareAndForget(QPointer<QWidget> screen)
{
    const std::optional<MailOutcome> outcome = co_await shareLogFile(screen.data());
    Q_UNUSED(outcome);
}
} // namespace

QVModal *showReportBugDialog(QWidget *screen)
{
    using i18n::tr;
    QVModal *modal = messageDialog(screen, QString(),
                                   tr.report_a_bug.by_clicking_send_email_we_will_automatically_redirect_y(),
                                   QStringLiteral("reportBugDialog"));
    auto *cancel = new QVButton(tr.common.cancel(), QVButtonType::link);
    cancel->setObjectName(QStringLiteral("reportBugDialog.cancel"));
    QObject::connect(cancel, &QVButton::clicked, modal, &QDialog::reject);
    modal->addActionWidget(cancel);
    auto *send = new QVButton(tr.report_a_bug.send_email(), QVButtonType::primary);
    send->setObjectName(QStringLiteral("reportBugDialog.sendEmail"));
    send->setIconName(QString::fromLatin1(QVIcons::send));
    const QPointer<QWidget> caller(screen);
    // Captures the caller's guarded pointer and not the dialog's content, because accept() closes
    // a dialog that deletes itself while the mail is still being prepared.
    QObject::connect(send, &QVButton::clicked, modal, [modal, caller] {
        modal->accept();
        startDetached(shareAndForget(caller), "Sending the bug report failed");
    });
    modal->addActionWidget(send);
    modal->open();
    return modal;
}

QCoro::Task<std::optional<MailOutcome>> shareLogFile(QWidget *caller)
{
    using i18n::tr;
    // Made before the wait, as the raw parameter may dangle afterwards.
    const QPointer<QWidget> screen(caller);
    const QStringList files = LogRotation::fetchTodaysLogFilePath();
    const QString version = bug_report_mail::fetchCurrentVersion();
    // Leaves before a mail is composed; the empty answer sets this case apart from every
    // MailOutcome.
    if (files.isEmpty()) {
        logger().warning("No log file of today to attach to the bug report");
        if (screen)
            showAlert(screen, tr.report_a_bug.no_log_files_found());
        co_return std::nullopt;
    }
    MailMessage mail = bug_report_mail::withLogFiles(version, files);
    const MailOutcome outcome = co_await mailComposer().compose(mail);
    logger().info(std::string("Bug report mail: ") + toString(outcome));
    // The mail was already handed over or refused, so without a widget the outcome is still
    // answered and just the message is left out.
    if (!screen)
        co_return outcome;
    if (outcome == MailOutcome::noMailProgram)
        showNoEmailAppFound(screen);
    else if (outcome == MailOutcome::failed)
        showAlert(screen, tr.error.unknown_error_please_try_again());
    co_return outcome;
}

// Also used by the log viewer when its mail link finds no program.
QVModal *showNoEmailAppFound(QWidget *screen)
{
    using i18n::tr;
    QVModal *modal = messageDialog(screen, tr.report_a_bug.no_email_app_found(),
                                   tr.report_a_bug.we_couldnt_find_any_email_app_on_your_device_please_ins(),
                                   QStringLiteral("noEmailAppDialog"));
    auto *ok = new QVButton(tr.common.ok(), QVButtonType::link);
    ok->setObjectName(QStringLiteral("noEmailAppDialog.ok"));
    QObject::connect(ok, &QVButton::clicked, modal, &QDialog::accept);
    modal->addActionWidget(ok);
    modal->open();
    return modal;
}
