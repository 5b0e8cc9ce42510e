/*
 * Lets the user edit a directory path in one field, with the path in use repeated on the line
 * below. The constructor builds the form and connects its signals, and nothing is stored here.
 * Cancel only closes the dialog, while Save closes it and then sends the text out through
 * saveRequested.
 */
#include "quelvane_app/screens/audit_logs/change_log_path_dialog.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace log_page_parts;

ChangeLogPathDialog::ChangeLogPathDialog(const QString &currentDirectory, QWidget *parent)
    : QVModal(i18n::tr.audit_log.change_log_path(), parent)
{
    using i18n::tr;
    setObjectName(QStringLiteral("actionLogs.changePathDialog"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *content = new QWidget;
    content->setMinimumWidth(420);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_input = new QVInput(QVInputType::text, tr.audit_log.log_directory_path());
    m_input->setObjectName(QStringLiteral("actionLogs.changePathDialog.input"));
    m_input->lineEdit()->setPlaceholderText(QStringLiteral("/var/log/quelvane"));
    m_input->lineEdit()->setFont(monoFont(13));
    m_input->setText(currentDirectory);
    column->addWidget(m_input);
    // With no directory set, the field stays empty and shows its placeholder, while this line
    // shows the not_configured text.
    const QString current = currentDirectory.isEmpty() ? tr.audit_log.not_configured() : currentDirectory;
    QLabel *currentLine = plainLabel(tr.audit_log.current() + QStringLiteral(": ") + current, 12, QFont::Normal, grey);
    currentLine->setObjectName(QStringLiteral("actionLogs.changePathDialog.current"));
    currentLine->setWordWrap(true);
    column->addWidget(currentLine);
    setContent(content);

    m_cancel = new QVButton(tr.audit_log.cancel(), QVButtonType::link);
    m_cancel->setObjectName(QStringLiteral("actionLogs.changePathDialog.cancel"));
    connect(m_cancel, &QVButton::clicked, this, &QDialog::reject);
    addActionWidget(m_cancel);
    m_save = new QVButton(tr.audit_log.save(), QVButtonType::link);
    m_save->setObjectName(QStringLiteral("actionLogs.changePathDialog.save"));
    connect(m_save, &QVButton::clicked, this, [this] {
        // Read the text before accept() closes the dialog. Qt defers deletion on close to the
        // event loop, so the signal can still be sent afterwards. A blank field goes out as an
        // empty string, which the receiver has to handle.
        const QString directory = m_input->text().trimmed();
        accept();
        emit saveRequested(directory);
    });
    addActionWidget(m_save);
    // Submitting the field clicks the button, so both ways run the handler above.
    connect(m_input, &QVInput::submitted, m_save, &QVButton::click);
    // Runs on the next pass of the event loop, after the constructor has returned.
    QTimer::singleShot(0, m_input, &QVInput::focusInput);
}

#include "moc_change_log_path_dialog.cpp"
