/*
 * Draws a horizontal header whose sections show either the model's text or a caller's widget. Both
 * kinds meet in one map, m_widgets, keyed by column: sizeHint measures from it, paintSection skips
 * the text of a column it covers, and placeWidgets lays its widgets over their sections. Resized
 * sections, a changed section count and a resize of the header itself lead back to placeWidgets,
 * so the widgets follow the columns. Painting goes in two passes, the band first and the sections
 * over it.
 */
#include "quelvane_app/components/qv_table_header.h"

#include "quelvane_app/components/qv_table_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace qv_table_style;

QVTableHeader::QVTableHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The band is a nearly transparent black, so an opaque background here would hide what it
    // should tint.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    connect(this, &QHeaderView::sectionResized, this, &QVTableHeader::placeWidgets);
    connect(this, &QHeaderView::geometriesChanged, this, &QVTableHeader::placeWidgets);
    connect(this, &QHeaderView::sectionCountChanged, this, &QVTableHeader::placeWidgets);
    // A narrower column may wrap its heading onto another line.
    connect(this, &QHeaderView::sectionResized, this, [this] {
        // QTableView answers geometriesChanged by asking for the header's size again, which is how
        // a newly wrapped heading gets its height.
        updateGeometry();
        emit geometriesChanged();
    });
}

void QVTableHeader::setSectionWidget(int column, QWidget *widget)
{
    // Setting the same widget again must not delete it. A null `widget` removes the old one and
    // lets the section paint its text again.
    if (QWidget *old = m_widgets.value(column); old && old != widget)
        old->deleteLater();
    m_widgets.insert(column, widget);
    if (widget) {
        // Setting a parent hides a widget, so it needs the show() that follows. As a child of the
        // viewport it moves along when the viewport scrolls.
        widget->setParent(viewport());
        widget->show();
    }
    updateGeometry();
    placeWidgets();
}

QSize QVTableHeader::sizeHint() const
{
    qreal tallest = QFontMetricsF(headerFont()).height();
    for (const QPointer<QWidget> &widget : m_widgets) {
        if (widget)
            tallest = qMax<qreal>(tallest, widget->sizeHint().height());
    }
    qreal tallestCell = tallest + 2 * kCellPadding;
    for (int section = 0; model() && section < count(); ++section) {
        if (m_widgets.value(section))
            continue;
        const QString text = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
        // The height depends on the current section width, because a narrower section wraps its
        // text onto more lines.
        tallestCell = qMax(tallestCell, headerCellHeight(text, sectionSize(section)));
    }
    return QSize(QHeaderView::sizeHint().width(), qCeil(tallestCell));
}

void QVTableHeader::placeWidgets()
{
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        QWidget *widget = it.value();
        if (!widget)
            continue;
        const int column = it.key();
        // A widget may be set before the model has that column; it stays hidden until a later pass
        // finds the section.
        if (column >= count() || isSectionHidden(column)) {
            widget->hide();
            continue;
        }
        // A section 100 wide at x 200 puts its widget at 208 with 84 to fill; a widget that asks
        // for 120 is narrowed to 84.
        const int left = sectionViewportPosition(column) + qRound(kCellPadding);
        const int inner = sectionSize(column) - 2 * qRound(kCellPadding);
        QSize size = widget->sizeHint();
        size.setWidth(qMin(size.width(), qMax(0, inner)));
        size.setHeight(qMin(size.height(), height()));
        widget->setGeometry(QRect(QPoint(left, (height() - size.height()) / 2), size));
        widget->show();
    }
}

void QVTableHeader::resizeEvent(QResizeEvent *event)
{
    QHeaderView::resizeEvent(event);
    placeWidgets();
}

void QVTableHeader::paintEvent(QPaintEvent *event)
{
    {
        // The band, its top corners rounded as the table's outline is.
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        // The band spans the sections, so it scrolls with them.
        const QRectF band(-offset() + kLineWidth / 2, kLineWidth / 2, length() - kLineWidth, height() - kLineWidth / 2);
        QPainterPath shape;
        // The rounded shape reaches 24 below the band, so its lower corners fall outside the clip
        // and the band's bottom stays square.
        shape.addRoundedRect(band.adjusted(0, 0, 0, kRadius * 2), kRadius, kRadius);
        QPainterPath clip;
        clip.addRect(band);
        shape = shape.intersected(clip);
        painter.fillPath(shape, headerFill());
        painter.setPen(QPen(lineColor(), kLineWidth));
        QPainterPath outline;
        // The outline runs up the left side, over the top and down the right; negative sweeps turn
        // clockwise.
        outline.moveTo(band.bottomLeft());
        outline.lineTo(band.left(), band.top() + kRadius);
        outline.arcTo(QRectF(band.left(), band.top(), 2 * kRadius, 2 * kRadius), 180, -90);
        outline.lineTo(band.right() - kRadius, band.top());
        outline.arcTo(QRectF(band.right() - 2 * kRadius, band.top(), 2 * kRadius, 2 * kRadius), 90, -90);
        outline.lineTo(band.bottomRight());
        painter.drawPath(outline);
        // The band ends exactly at height(), so the line is raised by half its width to keep it
        // whole.
        painter.drawLine(QPointF(band.left(), band.bottom() - kLineWidth / 2),
                         QPointF(band.right(), band.bottom() - kLineWidth / 2));
    }
    // The painter above is gone by now: the base class opens its own on the viewport, and a widget
    // takes one at a time.
    QHeaderView::paintEvent(event);
}

void QVTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The visual position counts here, not the logical one; the last section is closed by the
    // band's outline.
    if (visualIndex(logicalIndex) < count() - 1) {
        painter->setPen(QPen(lineColor(), kLineWidth));
        // QRect::right() is the last pixel inside, so the boundary lies one further.
        const qreal x = rect.right() + 1;
        painter->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom() + 1));
    }
    painter->restore();
    if (m_widgets.value(logicalIndex) || !model())
        return;
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    paintHeaderLabel(*painter, QRectF(rect), text);
}

#include "moc_qv_table_header.cpp"
