/*
 * Builds the shared pieces of the sign-in cards: the column of a card, its labels, its buttons and
 * the row for the error. Labels and buttons come back without text, so that the caller can fill
 * them when it renders and fill them again after a change of language. Both kinds of label go
 * through `text()` and differ only in size and weight.
 */
#include "quelvane_app/screens/auth/sign_in_layout.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>
#include <QtMath>

namespace {
QLabel *text(QWidget *parent, qreal size, QFont::Weight weight)
{
    auto *label = new QLabel(parent);
    // Plain text shows a string as it stands; Qt's default would render one that looks like rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}
} // namespace

QVBoxLayout *SignInLayout::cardColumn(QVCard *card)
{
    card->setCardWidth(cardWidth);
    card->setPadding(cardPadding);
    // The body widget has no parent yet. The caller reaches it through the column and hands it to
    // the card once the rows are in.
    auto *column = new QVBoxLayout(new QWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rowGap);
    return column;
}

QLabel *SignInLayout::heading(QWidget *parent)
{
    return text(parent, 20, QFont::ExtraBold);
}

QLabel *SignInLayout::paragraph(QWidget *parent)
{
    return text(parent, 15, QFont::Medium);
}

QVButton *SignInLayout::primaryButton(QWidget *parent)
{
    auto *button = new QVButton({}, QVButtonType::primary, parent);
    button->setButtonHeight(buttonHeight);
    button->setButtonWidth(QVButton::fullWidth);
    return button;
}

QVButton *SignInLayout::linkButton(QWidget *parent, Qt::Alignment alignment)
{
    auto *button = new QVButton({}, QVButtonType::link, parent);
    button->setTextAlignment(alignment);
    return button;
}

QWidget *SignInLayout::errorRow(QVErrorText *error)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("signIn.errorRow"));
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(error);
    // One line of the kit's error text (bold, 15 pixels), measured as the error text measures it.
    const QFontMetricsF metrics(qvFont(15, QFont::Bold));
    // A single letter does not wrap at 445 pixels, so the measured height is that of one line. It
    // is rounded up so that no fraction is lost: 18.2 would become 19.
    row->setMinimumHeight(qCeil(
        metrics.boundingRect(QRectF(0, 0, cardWidth, 1000), Qt::TextWordWrap, QStringLiteral("X")).height()));
    return row;
}
