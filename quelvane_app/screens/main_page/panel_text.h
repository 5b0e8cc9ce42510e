#pragma once

#include "quelvane_app/components/qv_palette.h"

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// A wrapping text of the feature panels in the kit's font, dark blue unless told; it shows its
// text as plain text, whatever the service or the user put into it.
QLabel *panelText(QWidget *parent, qreal size, QFont::Weight weight, QColor colour = QVPalette::darkBlue);
