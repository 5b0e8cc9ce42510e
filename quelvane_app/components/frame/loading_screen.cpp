/*
 * Builds both states of the screen once, as two pages of a stack, and only switches between them
 * later. The constructor and language changes go through render(), which stores the message, fills
 * the error text and picks the page. The stack sits in a branded column, which a centred layout
 * places over the background picture.
 */
#include "quelvane_app/components/frame/loading_screen.h"

#include "quelvane_app/components/frame/branded_column.h"
#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
constexpr int kSpinnerSize = 36;
constexpr QSize kCardSize(445, 338);
constexpr int kCardMargin = 30;
} // namespace

LoadingScreen::LoadingScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadingScreen"));
    auto *frame = new LayoutCentered(this);
    frame->setBackground(QString::fromLatin1(QVAssets::background));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    // Both states keep the card's room so that the logo does not jump when a message arrives.
    m_body = new QWidget;
    // The body has exactly the card's size, so switching pages does not change the room the column
    // needs.
    m_body->setFixedSize(kCardSize);
    m_stack = new QStackedLayout(m_body);

    auto *spinnerPage = new QWidget;
    auto *spinnerBox = new QVBoxLayout(spinnerPage);
    m_spinner = new QVLoadingIcon(kSpinnerSize, QVPalette::darkBlue, spinnerPage);
    m_spinner->setObjectName(QStringLiteral("loadingScreen.spinner"));
    spinnerBox->addWidget(m_spinner, 0, Qt::AlignCenter);
    // The spinner page must be added first, since render() selects it by index 0.
    m_stack->addWidget(spinnerPage);

    m_card = new QVCard;
    m_card->setObjectName(QStringLiteral("loadingScreen.card"));
    m_card->setCardWidth(kCardSize.width());
    m_card->setCardHeight(kCardSize.height());
    m_card->setPadding(kCardMargin);
    auto *cardBody = new QWidget;
    auto *cardColumn = new QVBoxLayout(cardBody);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    m_error = new QVErrorText;
    m_error->setObjectName(QStringLiteral("loadingScreen.error"));
    m_error->setAlignment(Qt::AlignCenter);
    cardColumn->addStretch(1);
    cardColumn->addWidget(m_error);
    cardColumn->addStretch(1);
    m_card->setContent(cardBody);
    m_stack->addWidget(m_card);

    auto *column = new BrandedColumn;
    column->setContent(m_body);
    frame->setContent(column);
    // Comes last because render() uses the error text and the stack made above.
    render(std::nullopt);
}

void LoadingScreen::render(const std::optional<QString> &statusMessage)
{
    // On a language change the argument is m_message itself, so this is then a harmless
    // self-assignment.
    m_message = statusMessage;
    // The optional decides, not the text: an empty string still shows the card.
    if (statusMessage) {
        m_error->setText(i18n::tr.error.error_message(*statusMessage));
        m_stack->setCurrentWidget(m_card);
    } else {
        m_error->setText({});
        m_stack->setCurrentIndex(0);
    }
}

void LoadingScreen::changeEvent(QEvent *event)
{
    // The error text was built with the old language's wording, so it is made again from the
    // stored message; the page shown stays the same.
    if (event->type() == QEvent::LanguageChange) {
        render(m_message);
    }
    QWidget::changeEvent(event);
}
