/*
 * Builds the row of icon, label and optional external mark, and hands it to the HoverContainer
 * base, which supplies the hover background, the focus and the clicked() signal. The colour is
 * fixed at construction, while the label stays empty until setLabel() is called.
 */
#include "quelvane_app/components/frame/user_menu_entry.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kUserMenuEntryHeight = 48;
constexpr int kUserMenuEntryIconSize = 20;
constexpr int kUserMenuEntryGap = 12;
constexpr int kUserMenuEntryPaddingX = 16;
constexpr qreal kUserMenuEntryTextSize = 14.0;
constexpr int kExternalMarkSize = 14;
} // namespace

UserMenuEntry::UserMenuEntry(const QString &iconName, bool danger, bool external, QWidget *parent)
    : HoverContainer(nullptr, parent), m_colour(danger ? QVPalette::errorRed : QVPalette::darkBlue)
{
    setClickable(true);
    setFixedHeight(kUserMenuEntryHeight);

    // The row has no parent yet; setContent() puts it in the base's layout, which makes it a child
    // of this entry.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(kUserMenuEntryPaddingX, 0, kUserMenuEntryPaddingX, 0);
    layout->setSpacing(kUserMenuEntryGap);
    layout->addWidget(new QVIcon(iconName, kUserMenuEntryIconSize, m_colour, row));
    m_label = new QLabel(row);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(qvFont(kUserMenuEntryTextSize, danger ? QFont::DemiBold : QFont::Medium));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, m_colour);
    m_label->setPalette(palette);
    // The stretch lets the label take the spare width, which pushes the external mark to the right
    // edge.
    layout->addWidget(m_label, 1);
    if (external) {
        layout->addWidget(new QVIcon(QString::fromLatin1(QVIcons::externalLink), kExternalMarkSize,
                                     QVPalette::disabledGrey, row));
    }
    setContent(row);
}

// The entry, not its inner label, takes the focus, so it needs the text as its own accessible
// name.
void UserMenuEntry::setLabel(const QString &label)
{
    m_label->setText(label);
    setAccessibleName(label);
}

QString UserMenuEntry::label() const
{
    return m_label->text();
}

QColor UserMenuEntry::colour() const
{
    return m_colour;
}

#include "moc_user_menu_entry.cpp"
