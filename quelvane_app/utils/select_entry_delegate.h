#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <array>

// Draws an entry of a select list (see SelectListModel) as the kit shows a choice: its text,
// plain, in semi-bold dark blue, the entry in force in link blue with a check mark at the right,
// 10 pixels of padding all round; a faint shade under the mouse and the focus ring on the current
// entry while the keyboard moves through the list. Texts too long for one line wrap at words.
class SelectEntryDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit SelectEntryDelegate(QObject *parent = nullptr);

    // Width of the rows the entries are measured for.
    void setRowWidth(int width);
    int rowWidth() const { return m_rowWidth; }
    // Height of the row showing `text` at the row width; `selected` for the entry in force.
    int rowHeight(const QString &text, bool selected) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Room for the text in a row of `rowWidth`.
    static int textWidth(int rowWidth, bool selected);
    // True when `text` certainly takes one line within `width`, known without laying it out.
    bool surelyOneLine(const QString &text, int width) const;

    QFont m_font;
    QFontMetrics m_metrics;
    int m_lineHeight;
    int m_rowWidth = 0;
    // Advance of each Latin-1 character, for the quick estimate of a text's width.
    std::array<qreal, 256> m_advances{};
    // Heights of the texts that took the full layout, at the row width, so that the list lays
    // itself out again (after a filter, say) without measuring them a second time.
    mutable QHash<QString, int> m_laidOutHeights;
};
