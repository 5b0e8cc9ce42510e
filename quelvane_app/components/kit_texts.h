#pragma once

#include <QString>

// The few texts the kit and the shared dialogs show on their own, in the current language.
namespace kit_texts {
QString ok();
QString cancel();
QString pleaseFirstlyDisconnect();
QString showPassword();
QString hidePassword();
} // namespace kit_texts
