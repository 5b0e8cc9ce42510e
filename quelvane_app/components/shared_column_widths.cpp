#include "quelvane_app/components/shared_column_widths.h"

#include "quelvane_app/components/qv_table.h"

#include <algorithm>
#include <numeric>

namespace {
// The table's own frame.
constexpr int kFrame = 4;
} // namespace

void applySharedColumnWidths(QVDataTable *table, QList<int> widths, int first, int count, int minimum,
                             int available)
{
    for (int c = first; c < first + count; ++c)
        widths[c] = 0;
    const int fixed = std::accumulate(widths.begin(), widths.end(), 0);
    const int share = std::max(minimum, (available - fixed - kFrame) / count);
    for (int c = first; c < first + count; ++c)
        widths[c] = share;
    if (widths != table->columnWidths())
        table->setColumnWidths(widths);
}
