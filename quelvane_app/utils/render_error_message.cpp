/*
 * Wraps an error text in a padded holder widget.
 */
#include "quelvane_app/utils/render_error_message.h"

#include "quelvane_app/components/qv_error_text.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget *renderErrorMessage(const QString &text)
{
    // Created without a parent, so the caller must give it one or delete it; the layout and text
    // go with it.
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("errorMessage"));
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(16, 16, 16, 16);
    auto *message = new QVErrorText(text, holder);
    message->setObjectName(QStringLiteral("errorMessage.text"));
    message->setTextSize(18);
    message->setAlignment(Qt::AlignHCenter);
    layout->addWidget(message);
    return holder;
}
