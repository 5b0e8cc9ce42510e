#pragma once

#include <QString>
#include <functional>

class AlertBar;
class QWidget;

// Shows `text` at the bottom of the window that holds `screen`, replacing the alert shown there.
// Answers the new bar (nothing when `screen` is not in a window).
AlertBar *showAlert(QWidget *screen, const QString &text);
// The alert for a change that must wait until the route is stopped.
AlertBar *showAlertCannotChangeData(QWidget *screen);
// The alert currently shown in the window that holds `screen`, if any.
AlertBar *currentAlert(QWidget *screen);
// Where the alerts of a hidden window go as well (the tray, while the window waits there);
// nothing for nowhere.
void setAlertsOfHiddenWindows(std::function<void(const QString &text)> sink);
