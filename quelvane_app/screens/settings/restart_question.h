#pragma once

#include "quelvane_models/sdk_config.h"

#include <functional>

class QVModal;
class QWidget;

// Asks whether the service may restart for `changed` to take effect. Confirm sends the
// configuration and restarts the service (the lost link brings the client back by itself);
// cancel sends nothing and calls `onCancel`.
QVModal *showRestartQuestion(QWidget *screen, SDKConfig changed, std::function<void()> onCancel);
