/*
 * Shows the holder's rows as a table and keeps one row object for each id across redraws. render()
 * matches those objects to the holder's current ids, collects their cells in the holder's order,
 * then gives the table its header, its rows and its column widths. The header check box writes its
 * value to a flag the feature owns, and each render() reads it back, so the value outlives this
 * widget.
 */
#include "quelvane_app/screens/route_table/route_table_widget.h"

#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/components/shared_column_widths.h"
#include "quelvane_app/providers/route_table_holder.h"
#include "quelvane_app/screens/route_table/route_table_row.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Columns 1 to 4 and the one after the shared ones are as wide as their content; 5 to 9 share
// what is left.
constexpr int kFirstShared = 4;
// Counted from 0, these are the columns 4 to 8.
constexpr int kSharedColumns = 5;
constexpr int kSharedMinimum = 150;
} // namespace

RouteTableWidget::RouteTableWidget(RouteTableHolder &holder, Options options, QWidget *parent)
    : QWidget(parent), m_holder(holder), m_options(std::move(options))
{
    setObjectName(m_options.prefix + QStringLiteral(".table"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QVDataTable(this);
    m_table->setSortable(false);
    layout->addWidget(m_table);

    // The flag is read through its pointer here and in render(), so the options must always carry
    // one.
    m_selectAll = new QVCheckbox(*m_options.selectAll);
    m_selectAll->setObjectName(m_options.prefix + QStringLiteral(".selectAll"));
    bool *selectAll = m_options.selectAll;
    RouteTableHolder *rows = &m_holder;
    // The flag is stored before the holder is called, so a redraw set off by that call already
    // draws the new value.
    connect(m_selectAll, &QVCheckbox::changed, this, [selectAll, rows](bool checked) {
        *selectAll = checked;
        if (checked) {
            rows->selectAllRows();
            rows->notifyListeners();
        } else {
            rows->clearcheckBox();
        }
    });
    m_statusHeading = new QLabel;
    m_statusHeading->setTextFormat(Qt::PlainText);
    m_statusHeading->setFont(qvFont(14, QFont::ExtraBold));
    render();
}

// Defined here because the header only declares RouteTableRow, and unique_ptr needs the whole type
// to delete it.
RouteTableWidget::~RouteTableWidget() = default;

RouteTableRow *RouteTableWidget::row(const RowId &id) const
{
    const auto it = m_rows.find(id);
    return it == m_rows.end() ? nullptr : it->second.get();
}

void RouteTableWidget::render()
{
    const std::vector<RowId> ids = m_holder.rowIds();
    // Rows the holder no longer has are dropped first. Cells already placed in the table have a
    // parent, so the row's destructor leaves them to it.
    std::erase_if(m_rows, [&ids](const auto &item) {
        return std::find(ids.begin(), ids.end(), item.first) == ids.end();
    });
    QList<QVDataTable::Row> rows;
    for (const RowId &id : ids) {
        // Looking up a new id inserts an empty pointer, which is how a new row is told from a kept
        // one. A new row is not rendered in this pass, so it shows whatever makeRow() has drawn.
        auto &row = m_rows[id];
        if (!row)
            row = m_options.makeRow(id);
        else
            row->render();
        rows << row->cells();
    }

    const QStringList texts = headings();
    m_statusHeading->setText(texts.front());
    m_selectAll->setInitialValue(*m_options.selectAll);
    m_selectAll->setChecked(*m_options.selectAll);
    m_selectAll->setAccessibleName(i18n::tr.anonymisation_platform.connect_all());
    // The first heading goes into the bold status label, so the loop starts at 1 and the list must
    // not be empty. Three headings give four header cells: the check box, the status label and two
    // plain texts.
    QVDataTable::Row header{m_selectAll, m_statusHeading};
    for (int i = 1; i < texts.size(); ++i)
        header << texts[i];
    m_table->setHeader(header);
    m_table->setRows(rows);
    applyColumnWidths();
}

void RouteTableWidget::applyColumnWidths()
{
    applySharedColumnWidths(m_table, m_options.widths, kFirstShared, kSharedColumns, kSharedMinimum, width());
}

// The shared widths depend on the width of this widget, so they are worked out again at each
// resize and not only in render().
void RouteTableWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyColumnWidths();
}

#include "moc_route_table_widget.cpp"
