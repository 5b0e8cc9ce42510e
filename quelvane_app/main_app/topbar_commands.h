#pragma once

#include "quelvane_app/components/frame/qv_topbar_item.h"

#include <functional>

class QWidget;

// What the top bar's commands open. The dialogs that live with other parts of the client
// (settings, bug report, log viewer, audit logs, local users, web session) register their
// openers here at start-up; a command without an opener is logged and ignored.
namespace TopbarCommands {
using Opener = std::function<void(QWidget *screen)>;

void setOpener(QVTopbarItem item, Opener opener);
void run(QVTopbarItem item, QWidget *screen);
} // namespace TopbarCommands
