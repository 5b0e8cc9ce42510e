/*
 * Measures, wraps and paints header labels. headerPieces cuts a label where it may break, and
 * headerLabelLines packs the pieces into lines. headerCellHeight and paintHeaderLabel both take
 * their lines from there, so a cell measured and painted at the same width agrees on the wrapping.
 * The room set aside for padding and arrow is one shared constant, which keeps the least width and
 * the wrapping in step.
 */
#include "quelvane_app/components/qv_table_style.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_icons.h"

#include <QFontMetricsF>
#include <QtMath>
#include <QPainter>

namespace qv_table_style {

namespace {
constexpr int kMaxHeaderLines = 3;

// The pieces a heading may break between: its words, and the parts of a compound after each hyphen
// ("Quelvane-Tunnel-Route").
struct Piece {
    QString text;
    // False for a part that follows a hyphen, so that joining the pieces again adds no space
    // inside a compound.
    bool spaceBefore;
};

// "Sign-in time" gives "Sign-", "in" and "time", where "in" alone has no space before it. Runs of
// spaces count as one, and blank text gives an empty list.
QList<Piece> headerPieces(const QString &text)
{
    QList<Piece> pieces;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        // A hyphen at the very end of a word does not split it, which would leave an empty piece.
        for (qsizetype hyphen = word.indexOf(QLatin1Char('-')); hyphen >= 0 && hyphen + 1 < word.size();
             hyphen = word.indexOf(QLatin1Char('-'), hyphen + 1)) {
            pieces.append({word.mid(start, hyphen + 1 - start), start == 0});
            start = hyphen + 1;
        }
        pieces.append({word.mid(start), start == 0});
    }
    return pieces;
}

// What a header cell keeps beside its label: padding, and room for the sort arrow.
constexpr qreal kHeaderLabelRoom = 2 * kCellPadding + kArrowGap + kArrowSize;
} // namespace

qreal headerLeastWidth(const QString &text)
{
    const QFontMetricsF metrics(headerFont());
    qreal widest = 0.0;
    for (const Piece &piece : headerPieces(text))
        widest = qMax(widest, metrics.horizontalAdvance(piece.text));
    // Rounded up, so that the widest piece still fits: 61.3 plus 32 of room gives 94.
    return qCeil(widest + kHeaderLabelRoom);
}

QStringList headerLabelLines(const QString &text, qreal cellWidth)
{
    const QFontMetricsF metrics(headerFont());
    // The arrow may follow any label: it is shown once the column is sorted.
    const qreal width = qMax<qreal>(0.0, cellWidth - kHeaderLabelRoom);
    const QList<Piece> pieces = headerPieces(text);
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString candidate =
            line.isEmpty() ? pieces[i].text
                           : line + (pieces[i].spaceBefore ? QStringLiteral(" ") : QString()) + pieces[i].text;
        // Fills lines greedily. A cell 132 wide leaves 100: with words 60, 50 and 40 wide and a
        // space of 4, the first two need 114 and break, while the last two need 94 and share the
        // second line. A piece that starts a line is taken even when too wide, and is cut below.
        if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
            continue;
        }
        if (lines.size() == kMaxHeaderLines - 1) {
            // No room for more lines: the rest joins the last one, which is cut.
            for (qsizetype j = i; j < pieces.size(); ++j)
                line += (pieces[j].spaceBefore ? QStringLiteral(" ") : QString()) + pieces[j].text;
            break;
        }
        lines << line;
        line = pieces[i].text;
    }
    // Blank text still gives one empty line, so callers can count on at least one.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    for (QString &shown : lines)
        shown = metrics.elidedText(shown, Qt::ElideRight, width);
    return lines;
}

qreal headerCellHeight(const QString &text, qreal cellWidth)
{
    const QFontMetricsF metrics(headerFont());
    const qsizetype lines = qMax<qsizetype>(1, headerLabelLines(text, cellWidth).size());
    // The first line takes the font's height and each further one its line spacing;
    // paintHeaderLabel centres a block of the same size.
    return metrics.height() + (lines - 1) * metrics.lineSpacing() + 2 * kCellPadding;
}

void paintHeaderLabel(QPainter &painter, const QRectF &cell, const QString &text, std::optional<bool> sortedAscending)
{
    const QFont font = headerFont();
    const QFontMetricsF metrics(font);
    const QRectF inner = cell.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
    // Takes the full cell width, since headerLabelLines subtracts the padding itself.
    const QStringList lines = headerLabelLines(text, cell.width());
    const qreal blockHeight = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
    qreal top = inner.center().y() - blockHeight / 2.0;

    painter.save();
    painter.setFont(font);
    qreal lastWidth = 0.0;
    qreal lastCentre = inner.center().y();
    for (const QString &shown : lines) {
        const qreal baseline = top + metrics.ascent();
        const qreal textWidth = metrics.horizontalAdvance(shown);
        // Set again for each line, because the underline leaves its own pen behind.
        painter.setPen(QVPalette::darkBlue);
        painter.drawText(QPointF(inner.left(), baseline), shown);
        if (!shown.isEmpty()) {
            painter.setPen(QPen(underlineColor(), kUnderlineThickness));
            const qreal underlineY = baseline + metrics.descent() / 2.0 + 1.0;
            painter.drawLine(QPointF(inner.left(), underlineY), QPointF(inner.left() + textWidth, underlineY));
        }
        // After the loop these describe the last line, which the arrow follows.
        lastWidth = textWidth;
        lastCentre = top + metrics.height() / 2.0;
        top += metrics.lineSpacing();
    }
    // Tests whether a value is present, not its direction: a held false still draws the down
    // arrow.
    if (sortedAscending) {
        const QRectF arrow(inner.left() + lastWidth + kArrowGap, lastCentre - kArrowSize / 2.0, kArrowSize,
                           kArrowSize);
        QVAssets::paintIcon(painter, arrow, QString::fromLatin1(*sortedAscending ? QVIcons::arrowUp : QVIcons::arrowDown),
                            QVPalette::darkBlue);
    }
    painter.restore();
}

} // namespace qv_table_style
