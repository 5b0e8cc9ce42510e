#pragma once

#include <QList>

class QVDataTable;

// Gives the columns `first` .. `first` + `count` - 1 of `table` equal shares of the width
// `available` leaves after the other columns' widths in `widths` (each share at least `minimum`),
// and sets the result when it differs from what the table has.
void applySharedColumnWidths(QVDataTable *table, QList<int> widths, int first, int count, int minimum,
                             int available);
