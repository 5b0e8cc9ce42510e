#pragma once

#include <QList>
#include <QString>
#include <functional>

// Orders `order` (row indexes) by the text of each row in the sorted column, trimmed and in
// lower case, compared code unit by code unit; descending reverses the comparison. Rows that
// compare equal keep their relative order.
void sortRowIndexes(QList<int> &order, const std::function<QString(int row)> &textOfRow, bool ascending);
