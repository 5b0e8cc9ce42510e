#pragma once

#include <string>

// Texts of the error model that lower layers need, in the current language.
namespace i18n_errors {
std::string unknownErrorPleaseTryAgain();
std::string sessionExpiredPleaseLoginAgain();
std::string accountHaveNotYetVerified();
std::string incorrectEmailOrPassword();
std::string networkError();
std::string notEnoughNodes();
// Not a catalogue text: the message a failed request carries when the link drops.
std::string lostConnection();
} // namespace i18n_errors
