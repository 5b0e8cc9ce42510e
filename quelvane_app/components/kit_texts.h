#pragma once

#include <QString>

// The few texts the kit and the shared dialogs show on their own. They are gathered here so that
// they move to the translation catalogue in one place.
namespace kit_texts {
QString ok();
QString cancel();
QString pleaseFirstlyDisconnect();
QString showPassword();
QString hidePassword();
} // namespace kit_texts
