#pragma once

#include <QString>

class QWidget;

// A screen-sized error message: the text centred in bold red, size 18, with 16 around it.
QWidget *renderErrorMessage(const QString &text);
