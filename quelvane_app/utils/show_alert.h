#pragma once

#include <QString>

class AlertBar;
class QWidget;

// Shows `text` at the bottom of the window that holds `screen`, replacing the alert shown there.
// Answers the new bar (nothing when `screen` is not in a window).
AlertBar *showAlert(QWidget *screen, const QString &text);
// The alert for a change that must wait until the route is stopped.
AlertBar *showAlertCannotChangeData(QWidget *screen);
// The alert currently shown in the window that holds `screen`, if any.
AlertBar *currentAlert(QWidget *screen);
