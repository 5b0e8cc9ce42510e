/*
 * Puts a read-only field and a copy button in one row, with a confirmation note below that starts
 * hidden. The constructor builds the widgets without their translated texts and leaves those to
 * retranslate(), which also runs on each language change. A click copies the stored address,
 * selects the field's text, shows the note and emits copied(), in that order.
 */
#include "quelvane_app/components/qv_copyable_address.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_i18n/translations.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kFieldHeight = 32;
constexpr int kButtonHeight = 32;
constexpr qreal kQvCopyableAddressTextSize = 13;
} // namespace

QVCopyableAddress::QVCopyableAddress(const QString &address, QWidget *parent)
    : QWidget(parent), m_address(address), m_field(new QLineEdit(this)),
      m_copy(new QVButton({}, QVButtonType::secondary, this)), m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("copyableAddress"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    // A line edit shows the text as it is (no markup) and lets the whole of it be selected,
    // however long; a label would only wrap at blanks, which addresses rarely have.
    m_field->setObjectName(QStringLiteral("copyableAddress.field"));
    m_field->setReadOnly(true);
    m_field->setText(address);
    // Setting the text leaves the cursor at its end, which would scroll a long address to its
    // tail; this shows the beginning.
    m_field->setCursorPosition(0);
    m_field->setFont(qvFont(kQvCopyableAddressTextSize));
    m_field->setMinimumWidth(200);
    m_field->setFixedHeight(kFieldHeight);
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; "
                       "border-radius: 5px; padding: 0 6px; }")
            .arg(QVPalette::lightGrey.name(), QVPalette::darkBlue.name(), QVPalette::inactiveGrey.name()));
    // The stretch of 1 gives the field the spare width while the button keeps its own.
    row->addWidget(m_field, 1);

    m_copy->setObjectName(QStringLiteral("copyableAddress.copy"));
    m_copy->setButtonHeight(kButtonHeight);
    QVTextStyle style;
    // Only the size is set; the rest of the look still comes from the button's type.
    style.size = kQvCopyableAddressTextSize;
    m_copy->setTextStyle(style);
    row->addWidget(m_copy);
    column->addLayout(row);

    m_note->setObjectName(QStringLiteral("copyableAddress.copied"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setFont(qvFont(12, QFont::DemiBold));
    QPalette palette = m_note->palette();
    palette.setColor(QPalette::WindowText, QVPalette::secondAccent);
    m_note->setPalette(palette);
    // Without an explicit hide the note would appear together with its parent; hidden, it takes no
    // room in the column.
    m_note->hide();
    column->addWidget(m_note);

    connect(m_copy, &QVButton::clicked, this, &QVCopyableAddress::copyToClipboard);
    retranslate();
}

void QVCopyableAddress::copyToClipboard()
{
    // Takes the stored address, not the field's text or selection, so what the user has selected
    // makes no difference.
    QApplication::clipboard()->setText(m_address);
    m_field->selectAll();
    // Nothing in this class hides the note again, so after a second copy it simply stays.
    m_note->show();
    emit copied();
}

// Needs the button and the note to exist, hence its call at the end of the constructor. It leaves
// the note's visibility alone, so a note already showing changes language in place.
void QVCopyableAddress::retranslate()
{
    const QString copy = i18n::tr.invisible_services.copy_link();
    m_copy->setLabel(copy);
    m_copy->setAccessibleName(copy);
    m_note->setText(i18n::tr.common.copied_to_clipboard());
}

void QVCopyableAddress::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

#include "moc_qv_copyable_address.cpp"
