#pragma once

#include <QCoro/QCoroTask>

// What closing the window does before the process ends: routes are asked to stop, IPv6 is given
// back when the client took it away at start, and the service link is closed. Every wait on the
// service is bounded, so a dead or silent service never keeps the client from closing.
QCoro::Task<void> runCloseSequence();
