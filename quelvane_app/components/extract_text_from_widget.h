#pragma once

#include <QString>

class QWidget;

// The text a component shows, for sorting table rows that hold components. A label gives its
// text; a plain container gives the texts of its laid-out children joined by one blank; a
// container with one child gives that child's text; kit controls and anything else give "".
QString extractTextFromWidget(const QWidget *widget);
