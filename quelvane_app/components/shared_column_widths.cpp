#include "quelvane_app/components/shared_column_widths.h"

#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/components/qv_table_style.h"

#include <algorithm>

namespace {
// The table's own frame.
constexpr int kFrame = 4;
} // namespace

void applySharedColumnWidths(QVDataTable *table, QList<int> widths, int first, int count, int minimum,
                             int available)
{
    for (int c = first; c < first + count; ++c)
        widths[c] = 0;
    // A fixed column takes what its heading needs in the language shown (see QVTableGrid), so the
    // shares are what is really left.
    const QList<QVTableCell> &header = table->header();
    int fixed = 0;
    for (int c = 0; c < widths.size(); ++c) {
        const bool textHeading = c < header.size() && !header[c].isWidget();
        fixed += widths[c] > 0 && textHeading
                     ? std::max(widths[c], int(qv_table_style::headerLeastWidth(header[c].text())))
                     : widths[c];
    }
    const int share = std::max(minimum, (available - fixed - kFrame) / count);
    for (int c = first; c < first + count; ++c)
        widths[c] = share;
    if (widths != table->columnWidths())
        table->setColumnWidths(widths);
}
