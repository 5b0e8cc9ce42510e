#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// Starts `task` without waiting for it, for actions of buttons. A failure ends as an alert over
// `screen` (when it is still shown): a service error shows its message ("Error: ..."); anything
// else is logged with `what` and shows "Unknown error, please try again.".
void startWithFailureAlert(QWidget *screen, QCoro::Task<void> task, const char *what);
