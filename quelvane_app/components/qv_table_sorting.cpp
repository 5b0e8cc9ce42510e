/*
 * Sorts row indexes by keys built once per entry beforehand, so textOfRow is not called again for
 * each comparison.
 */
#include "quelvane_app/components/qv_table_sorting.h"

#include <QHash>
#include <algorithm>

void sortRowIndexes(QList<int> &order, const std::function<QString(int row)> &textOfRow, bool ascending)
{
    QHash<int, QString> keys;
    keys.reserve(order.size());
    for (int row : order) {
        keys.insert(row, textOfRow(row).trimmed().toLower());
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = QString::compare(keys.value(a), keys.value(b), Qt::CaseSensitive);
        // Both tests are strict, as std::stable_sort requires: equal keys give false either way.
        return ascending ? c < 0 : c > 0;
    });
}
