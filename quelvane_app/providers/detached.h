#pragma once

#include <QCoro/QCoroTask>

// Starts `task` without waiting for it; a failure is logged at error level with `what`.
void startDetached(QCoro::Task<void> task, const char *what);
