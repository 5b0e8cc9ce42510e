/*
 * Paints a table cell according to the LogCell its model returns: stacked text lines, an action
 * chip or the details icon. paintContent() picks the painter by kind and leaves cells without a
 * LogCell to the base class. For text, paintLines() first wraps and measures every line and only
 * then draws, because the block can be centred only once its total height is known.
 */
#include "quelvane_app/screens/audit_logs/log_cell_delegate.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/screens/audit_logs/action_chip.h"
#include "quelvane_app/screens/audit_logs/log_cell.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {
constexpr qreal kLogCellDelegateIconSize = 14;
constexpr qreal kLogCellDelegateIconGap = 4;
constexpr qreal kDetailsIcon = 20;
constexpr qreal kDetailsPadding = 4;

// The lines `text` takes at `width`, at most `maxLines`, the last cut with an ellipsis when the
// text goes on.
QStringList wrapped(const QString &text, const QFont &font, qreal width, int maxLines)
{
    const QFontMetricsF metrics(font);
    // A single line, or text that fits, needs no layout; elidedText() returns fitting text
    // unchanged.
    if (maxLines <= 1 || metrics.horizontalAdvance(text) <= width)
        return {metrics.elidedText(text, Qt::ElideRight, width)};
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before textStart() and textLength() are read, since this is what
        // decides how much text the line takes.
        line.setLineWidth(width);
        // The last permitted line gets all the remaining text, so the ellipsis shows that more
        // follows. With maxLines 3, two lines are stored as wrapped and the third is cut from its
        // start to the end of the text.
        if (lines.size() == maxLines - 1) {
            lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void paintLines(QPainter *painter, const QRectF &inner, const LogCell &cell)
{
    const qreal width = cell.width > 0 ? qMin(cell.width, inner.width()) : inner.width();
    // The pointer refers into cell.lines, which stays unchanged while this function runs.
    struct Shown {
        const LogCellLine *line;
        QStringList texts;
        qreal height;
    };
    QList<Shown> shown;
    qreal total = 0;
    for (const LogCellLine &line : cell.lines) {
        const QFont font = line.font();
        const QFontMetricsF metrics(font);
        // An icon takes 14 + 4 = 18 px from the text, so a 120 px cell leaves 102 px for wrapping.
        const qreal textWidth = width - (line.icon ? kLogCellDelegateIconSize + kLogCellDelegateIconGap : 0);
        QStringList texts = wrapped(line.text, font, qMax<qreal>(0, textWidth), line.maxLines);
        // Counts the lines really produced, not maxLines, so short text is centred by its true
        // height.
        const qreal height = metrics.height() + (texts.size() - 1) * metrics.lineSpacing();
        total += height;
        shown.push_back({&line, std::move(texts), height});
    }
    total += kLogLineSpacing * qMax<qsizetype>(0, shown.size() - 1);
    // With 40 px available, a 30 px block starts 5 px down; a 50 px block starts at the top and is
    // clipped at the bottom.
    qreal y = inner.top() + qMax<qreal>(0, (inner.height() - total) / 2);
    painter->setClipRect(inner.adjusted(0, -2, 0, 2));
    for (const Shown &part : shown) {
        const LogCellLine &line = *part.line;
        const QFont font = line.font();
        const QFontMetricsF metrics(font);
        qreal x = inner.left();
        if (line.icon) {
            // Centred on the first text line, even when the text wraps to several.
            const QRectF icon(x, y + (metrics.height() - kLogCellDelegateIconSize) / 2,
                              kLogCellDelegateIconSize, kLogCellDelegateIconSize);
            QVAssets::paintIcon(*painter, icon, QString::fromLatin1(line.icon), line.colour);
            x += kLogCellDelegateIconSize + kLogCellDelegateIconGap;
        }
        painter->setFont(font);
        painter->setPen(line.colour);
        qreal lineTop = y;
        for (const QString &text : part.texts) {
            // drawText() places the baseline at this point, so the ascent is added to the top of
            // the line.
            painter->drawText(QPointF(x, lineTop + metrics.ascent()), text);
            lineTop += metrics.lineSpacing();
        }
        y += part.height + kLogLineSpacing;
    }
}

void paintDetails(QPainter *painter, const QRectF &inner, bool hovered)
{
    // 20 px of icon with 4 px on each side gives a 28 px square, placed at the left edge and
    // centred vertically. The hover circle fills the square.
    const qreal box = kDetailsIcon + 2 * kDetailsPadding;
    const QRectF area(inner.left(), inner.center().y() - box / 2, box, box);
    if (hovered) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QVPalette::withOpacity(QVPalette::darkBlue, 0.07));
        painter->drawEllipse(area);
    }
    QVAssets::paintIcon(*painter,
                        area.adjusted(kDetailsPadding, kDetailsPadding, -kDetailsPadding, -kDetailsPadding),
                        QString::fromLatin1(QVIcons::info), log_page_parts::blue);
}
} // namespace

void LogCellDelegate::paintContent(QPainter *painter, const QRectF &inner, const QModelIndex &index,
                                   bool hovered) const
{
    const QVariant data = index.data(kLogCellRole);
    // A cell without the role returns an invalid variant, whose type differs too, so it is drawn
    // as ordinary table text.
    if (data.metaType() != QMetaType::fromType<LogCell>()) {
        QVTableDelegate::paintContent(painter, inner, index, hovered);
        return;
    }
    const LogCell cell = data.value<LogCell>();
    switch (cell.kind) {
    case LogCell::Kind::chip:
        action_chip::paint(*painter, inner, cell.action);
        return;
    case LogCell::Kind::details:
        paintDetails(painter, inner, hovered);
        return;
    case LogCell::Kind::lines:
        paintLines(painter, inner, cell);
        return;
    }
}

#include "moc_log_cell_delegate.cpp"
