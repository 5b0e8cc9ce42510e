#pragma once

#include <QCoro/QCoroTask>
#include <chrono>

// Waits for `task`, but no longer than `bound`. Answers true when the task ended in time,
// successfully or not; its failure is logged under `what`. A task still running when the bound
// passes is left to end on its own.
QCoro::Task<bool> waitAtMost(QCoro::Task<void> task, std::chrono::milliseconds bound, const char *what);
