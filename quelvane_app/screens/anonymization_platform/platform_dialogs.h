#pragma once

#include <functional>

class QVModal;
class QWidget;

// "Delete confirmation": Delete runs `onDelete` and closes, Cancel only closes.
QVModal *showDeleteRouteConfirmation(QWidget *screen, std::function<void()> onDelete);
// How destination filters are written, with one OK button.
QVModal *showFilterFormatDialog(QWidget *screen);
