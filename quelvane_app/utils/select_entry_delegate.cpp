/*
 * Measures and paints the rows of a select list, keeping each row's height in step with how its
 * text wraps. A text is first judged by adding up letter widths from a table made in the
 * constructor; one that may not fit on a line goes through Qt's full layout, and those heights are
 * cached for unmarked rows. setRowWidth has to come before measuring, since heights and size hints
 * start from that width. Painting uses the same font, flags and text width as measuring.
 */
#include "quelvane_app/utils/select_entry_delegate.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/utils/select_list_model.h"
#include "quelvane_app/utils/select_list_view.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr int kSelectEntryDelegatePadding = 10;
constexpr int kSelectEntryDelegateMarkSize = 18;
// Between the text and the check mark, the kit's spacing of a row of controls.
constexpr int kMarkGap = 6;
// The shade a HoverContainer lays under the mouse.
constexpr int kSelectEntryDelegateHoverAlpha = 0x11;
constexpr qreal kFocusRingRadius = 4.0;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
// Kerning can make a text a little wider than its letters one by one; a text this close to the
// edge is laid out in full instead of being estimated.
constexpr qreal kEstimateMargin = 4.0;
constexpr int kTallestText = 100000;
} // namespace

// The line height comes from the same boundingRect call, with the same flags, as the full layout,
// so an estimated one-line row is as high as a laid-out one.
SelectEntryDelegate::SelectEntryDelegate(QObject *parent)
    : QAbstractItemDelegate(parent), m_font(qvFont(14, QFont::DemiBold)), m_metrics(m_font),
      m_lineHeight(
          m_metrics.boundingRect(QRect(0, 0, kTallestText, kTallestText), kTextFlags, QStringLiteral("x"))
              .height())
{
    const QFontMetricsF metrics(m_font);
    for (int c = 0; c < static_cast<int>(m_advances.size()); ++c) {
        m_advances[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(QChar(c));
    }
}

void SelectEntryDelegate::setRowWidth(int width)
{
    // Cached heights hold for one width alone; setting the same width again keeps them.
    if (width != m_rowWidth) {
        m_rowWidth = width;
        m_laidOutHeights.clear();
    }
}

// At 316 pixels an unmarked row leaves 316 - 20 = 296 for its text, a marked one 296 - 18 - 6 =
// 272.
int SelectEntryDelegate::textWidth(int rowWidth, bool selected)
{
    return rowWidth - 2 * kSelectEntryDelegatePadding -
           (selected ? kSelectEntryDelegateMarkSize + kMarkGap : 0);
}

// False means that the text needs the full layout, not that it wraps. At width 296 the sum may
// reach 292; an empty text passes.
bool SelectEntryDelegate::surelyOneLine(const QString &text, int width) const
{
    const qreal limit = width - kEstimateMargin;
    qreal sum = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Line breaks, and letters outside the table, take the full layout.
        if (code < 0x20 || code >= m_advances.size()) {
            return false;
        }
        sum += m_advances[code];
        if (sum > limit) {
            return false;
        }
    }
    return true;
}

int SelectEntryDelegate::rowHeight(const QString &text, bool selected) const
{
    const int width = textWidth(m_rowWidth, selected);
    // At least 1 pixel wide, since a row width still at 0 gives a negative text width.
    const auto laidOut = [&] {
        return m_metrics.boundingRect(QRect(0, 0, qMax(1, width), kTallestText), kTextFlags, text).height();
    };
    int textHeight = m_lineHeight;
    if (selected) {
        // One row, narrower than the others for its check mark.
        textHeight = surelyOneLine(text, width) ? m_lineHeight : laidOut();
    } else if (!surelyOneLine(text, width)) {
        // Keyed by text alone, so the marked row, with its smaller width, stays out: an unmarked
        // entry with the same text may have another height.
        auto known = m_laidOutHeights.constFind(text);
        if (known == m_laidOutHeights.cend()) {
            known = m_laidOutHeights.insert(text, laidOut());
        }
        textHeight = *known;
    }
    // A marked row is never lower than its check mark needs: with a 16 pixel text line it gets 18
    // + 20 = 38, an unmarked one 36.
    return (selected ? qMax(textHeight, kSelectEntryDelegateMarkSize) : textHeight) +
           2 * kSelectEntryDelegatePadding;
}

QSize SelectEntryDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    return {m_rowWidth, rowHeight(index.data(Qt::DisplayRole).toString(),
                                  index.data(SelectListModel::SelectedRole).toBool())};
}

void SelectEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const QRect row = option.rect;
    const bool selected = index.data(SelectListModel::SelectedRole).toBool();
    painter->save();
    if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(row, QColor(0, 0, 0, kSelectEntryDelegateHoverAlpha));
    }
    const auto *list = qobject_cast<const SelectListView *>(option.widget);
    const bool focused = (option.state & QStyle::State_HasFocus) && option.widget && showsFocusRing(option.widget);
    if (focused || (list && list->ringsFromField(index))) {
        paintFocusRing(*painter, QRectF(row), kFocusRingRadius, QVPalette::accent);
    }
    QRect text = row.adjusted(kSelectEntryDelegatePadding, kSelectEntryDelegatePadding,
                              -kSelectEntryDelegatePadding, -kSelectEntryDelegatePadding);
    if (selected) {
        // QRect::right() is the last pixel inside, hence the + 1: in a row 316 wide starting at 0
        // it is 305, and the mark covers 288 to 305.
        const QRect mark(text.right() + 1 - kSelectEntryDelegateMarkSize,
                         text.top() + (text.height() - kSelectEntryDelegateMarkSize) / 2,
                         kSelectEntryDelegateMarkSize, kSelectEntryDelegateMarkSize);
        QVAssets::paintIcon(*painter, QRectF(mark), QString::fromLatin1(QVIcons::check), QVPalette::linkBlue);
        // Narrowed after the mark is placed, which needs the full right edge; in that row the text
        // now ends at 281, 6 pixels before the mark.
        text.setWidth(textWidth(row.width(), true));
    }
    painter->setFont(m_font);
    painter->setPen(selected ? QVPalette::linkBlue : QVPalette::darkBlue);
    // Drawn as plain text: markup in an entry shows as the characters it is made of.
    painter->drawText(text, kTextFlags, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

#include "moc_select_entry_delegate.cpp"
