/*
 * Builds a modal box that asks before a changed configuration is sent and the service restarted.
 * Confirm closes the box and starts a coroutine that stores the configuration first and restarts
 * the service second; a rejected box runs the caller's callback and sends nothing. The box deletes
 * itself on close, so the handlers hold what they need by value or through a guarded pointer.
 */
#include "quelvane_app/screens/settings/restart_question.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// As wide as the other small dialogs; as tall as the question and its two buttons need.
constexpr QSize kQuestionBox{316, QWIDGETSIZE_MAX};
constexpr int kRestartQuestionButtonHeight = 44;
constexpr int kRestartQuestionGap = 10;
constexpr int kRestartQuestionTextSize = 14;

// Takes the configuration by value, since the coroutine runs on after the click handler that
// started it has returned. An exception from the write leaves before the restart is requested.
QCoro::Task<void> applyAndRestart(SDKConfig changed)
{
    auto &client = RPCClient::instance();
    co_await client.setSDKConfig(changed);
    logger().info("Restarting the service for the new configuration");
    co_await client.restartService();
}
} // namespace

QVModal *showRestartQuestion(QWidget *screen, SDKConfig changed, std::function<void()> onCancel)
{
    auto *modal = new QVModal(i18n::tr.settings.application_settings(), screen);
    modal->setObjectName(QStringLiteral("settings.restartQuestion"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setMaximumBoxSize(kQuestionBox);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRestartQuestionGap);
    auto *question = new QLabel(i18n::tr.settings.the_quelvane_service_will_need_to_be_restarted_do_you_w());
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    question->setFont(qvFont(kRestartQuestionTextSize, QFont::Medium));
    column->addWidget(question);

    // Reads null once the screen is destroyed, where a captured raw pointer would dangle.
    QPointer<QWidget> owner(screen);
    auto *confirm = new QVButton(i18n::tr.common.confirm(), QVButtonType::primary, content);
    confirm->setObjectName(QStringLiteral("settings.restartQuestion.confirm"));
    confirm->setButtonHeight(kRestartQuestionButtonHeight);
    confirm->setButtonWidth(QVButton::fullWidth);
    QObject::connect(confirm, &QVButton::clicked, modal, [modal, owner, changed] {
        // Accepting does not emit rejected(), so `onCancel` stays silent on this path.
        modal->accept();
        startWithFailureAlert(owner, applyAndRestart(changed), "Restarting the service");
    });
    column->addWidget(confirm);

    auto *cancel = new QVButton(i18n::tr.common.cancel(), QVButtonType::secondary, content);
    cancel->setObjectName(QStringLiteral("settings.restartQuestion.cancel"));
    cancel->setButtonHeight(kRestartQuestionButtonHeight);
    cancel->setButtonWidth(QVButton::fullWidth);
    QObject::connect(cancel, &QVButton::clicked, modal, &QDialog::reject);
    column->addWidget(cancel);
    // Escape or a click beside the box counts as cancel too.
    QObject::connect(modal, &QDialog::rejected, modal, [onCancel] {
        // Calling an empty std::function throws, so a caller with nothing to undo may pass none.
        if (onCancel)
            onCancel();
    });

    modal->setContent(content);
    modal->open();
    return modal;
}
