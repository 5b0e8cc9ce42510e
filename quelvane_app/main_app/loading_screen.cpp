/*
 * Builds a branded, centred screen whose fixed-size body stacks two pages: the spinner with the
 * boot step line, and the error card. The constructor creates both once, and render() afterwards
 * only changes the texts and picks the page in front. The last message and step are kept, so that
 * a language change can render the same state again.
 */
#include "quelvane_app/main_app/loading_screen.h"

#include "quelvane_app/components/frame/branded_column.h"
#include "quelvane_app/components/frame/layout_centered.h"
#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
constexpr int kSpinnerSize = 36;
constexpr QSize kCardSize(445, 338);
constexpr int kCardMargin = 30;
constexpr int kStepFontSize = 13;
constexpr int kStepGap = 14;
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
    m_body->setFixedSize(kCardSize);
    // Shows one page at a time. The spinner page has to be added first, because render() selects
    // it as index 0.
    m_stack = new QStackedLayout(m_body);

    auto *spinnerPage = new QWidget;
    auto *spinnerBox = new QVBoxLayout(spinnerPage);
    m_spinner = new QVLoadingIcon(kSpinnerSize, QVPalette::darkBlue, spinnerPage);
    m_spinner->setObjectName(QStringLiteral("loadingScreen.spinner"));
    m_step = new QLabel(spinnerPage);
    m_step->setObjectName(QStringLiteral("loadingScreen.step"));
    // Without this the label would guess the format, and text that looks like markup would be
    // drawn as rich text.
    m_step->setTextFormat(Qt::PlainText);
    m_step->setAlignment(Qt::AlignCenter);
    m_step->setWordWrap(true);
    m_step->setFont(qvFont(kStepFontSize));
    QPalette stepPalette = m_step->palette();
    stepPalette.setColor(QPalette::WindowText, QVPalette::disabledGrey);
    m_step->setPalette(stepPalette);
    // Equal stretches above and below keep the spinner and its line in the vertical middle, also
    // when the line wraps.
    spinnerBox->addStretch(1);
    spinnerBox->addWidget(m_spinner, 0, Qt::AlignHCenter);
    spinnerBox->addSpacing(kStepGap);
    spinnerBox->addWidget(m_step);
    spinnerBox->addStretch(1);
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
    // Starts with no message and BootStep::none, so the spinner page is in front until the owner
    // renders something else.
    render(std::nullopt);
}

void LoadingScreen::render(const std::optional<QString> &statusMessage, BootStep step)
{
    // changeEvent() passes m_message itself, so the parameter can refer to the very field assigned
    // here; assigning it to itself keeps the value that the lines below read.
    m_message = statusMessage;
    m_bootStep = step;
    // Updated even while the card is in front, so the line is current when the spinner comes back.
    m_step->setText(bootStepText(step));
    // Presence decides, not content: a message that is set but empty still brings up the card.
    if (statusMessage) {
        m_error->setText(i18n::tr.error.error_message(*statusMessage));
        m_stack->setCurrentWidget(m_card);
    } else {
        // Clears the old message, so that errorText() holds nothing stale while the spinner shows.
        m_error->setText({});
        m_stack->setCurrentIndex(0);
    }
}

void LoadingScreen::changeEvent(QEvent *event)
{
    // The error sentence is composed from a translation when render() runs, so a new language
    // needs another pass over the kept state.
    if (event->type() == QEvent::LanguageChange) {
        render(m_message, m_bootStep);
    }
    QWidget::changeEvent(event);
}

#include "moc_loading_screen.cpp"
