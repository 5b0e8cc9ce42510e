/*
 * Builds the two modal boxes of the platform screen, one asking before a route is deleted and one
 * explaining the filter format. Both are opened without blocking, so the caller goes on at once
 * and the outcome arrives through the button signals. Each box deletes itself on closing, so a
 * returned pointer must not be kept past that.
 */
#include "quelvane_app/screens/anonymization_platform/platform_dialogs.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// Only the width is capped; QWIDGETSIZE_MAX leaves the height free to follow the wrapped text.
constexpr QSize kConfirmationBox{316, QWIDGETSIZE_MAX};
constexpr int kConfirmationButtonHeight = 44;
constexpr int kButtonGap = 10;
constexpr int kFormatTextSize = 18;

QLabel *bodyText(const QString &text, qreal size)
{
    auto *label = new QLabel(text);
    // Without this QLabel guesses the format, and a text with angle brackets could be taken for
    // rich text and lose them.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(size, QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}
} // namespace

QVModal *showDeleteRouteConfirmation(QWidget *screen, std::function<void()> onDelete)
{
    const auto &texts = i18n::tr.anonymisation_platform;
    auto *modal = new QVModal(texts.delete_confirmation(), screen);
    modal->setObjectName(QStringLiteral("anonymisationPlatform.deleteConfirmation"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setMaximumBoxSize(kConfirmationBox);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kButtonGap);
    QLabel *question = bodyText(texts.are_you_sure_you_want_to_delete_this_route(), 14);
    question->setAlignment(Qt::AlignCenter);
    column->addWidget(question);

    // onDelete is the caller's code and could destroy the modal, for instance along with its
    // parent screen. The guard is then null and accept() is skipped.
    QPointer<QVModal> guard(modal);
    auto *remove = new QVButton(i18n::tr.common.delete_(), QVButtonType::primary, content);
    remove->setObjectName(QStringLiteral("anonymisationPlatform.deleteConfirmation.delete"));
    remove->setButtonHeight(kConfirmationButtonHeight);
    remove->setButtonWidth(QVButton::fullWidth);
    // The modal is the context object, so the connection ends with it. An empty onDelete is
    // allowed: the button then only closes the box.
    QObject::connect(remove, &QVButton::clicked, modal, [guard, onDelete] {
        if (onDelete)
            onDelete();
        if (guard)
            guard->accept();
    });
    column->addWidget(remove);

    auto *cancel = new QVButton(i18n::tr.common.cancel(), QVButtonType::secondary, content);
    cancel->setObjectName(QStringLiteral("anonymisationPlatform.deleteConfirmation.cancel"));
    cancel->setButtonHeight(kConfirmationButtonHeight);
    cancel->setButtonWidth(QVButton::fullWidth);
    // reject() closes the box without touching onDelete.
    QObject::connect(cancel, &QVButton::clicked, modal, &QDialog::reject);
    column->addWidget(cancel);

    modal->setContent(content);
    modal->open();
    return modal;
}

QVModal *showFilterFormatDialog(QWidget *screen)
{
    const auto &texts = i18n::tr.anonymisation_platform;
    auto *modal = new QVModal(texts.filter_format(), screen);
    modal->setObjectName(QStringLiteral("anonymisationPlatform.filterFormat"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setContent(
        bodyText(texts.format_protocolsaddressesports_n_example_tcpany80n_prot(), kFormatTextSize));
    // Made without a parent, then handed to the modal through addActionWidget().
    auto *ok = new QVButton(i18n::tr.common.ok(), QVButtonType::primary);
    ok->setObjectName(QStringLiteral("anonymisationPlatform.filterFormat.ok"));
    QObject::connect(ok, &QVButton::clicked, modal, &QDialog::accept);
    modal->addActionWidget(ok);
    modal->open();
    return modal;
}
