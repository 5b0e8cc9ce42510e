#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QVButton;
class QVCard;
class QVErrorText;
class QVInput;
class QWidget;

// The shared look of the sign-in cards, so that every form lines up the same way.
namespace SignInLayout {
inline constexpr int cardWidth = 445;
inline constexpr int cardPadding = 30;
inline constexpr int rowGap = 14;
inline constexpr int buttonHeight = 44;

// Gives `card` the sign-in cards' width and padding and answers the column its rows go into
// (on a new body widget, `column->parentWidget()`, for the card's setContent).
QVBoxLayout *cardColumn(QVCard *card);
QLabel *heading(QWidget *parent);
QLabel *paragraph(QWidget *parent);
// A primary button across the card's width.
QVButton *primaryButton(QWidget *parent);
QVButton *linkButton(QWidget *parent, Qt::Alignment alignment = Qt::AlignHCenter);
// The error line in a row that keeps one line's room while there is no error, so that the form
// below does not move when a message comes or goes. A longer message still takes its lines.
QWidget *errorRow(QVErrorText *error);
} // namespace SignInLayout
