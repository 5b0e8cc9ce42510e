#pragma once

#include <string>

// Texts of the error model that lower layers need before the screens exist.
namespace i18n_errors {
inline std::string unknownErrorPleaseTryAgain() { return "Unknown error, please try again."; }
inline std::string sessionExpiredPleaseLoginAgain() { return "Session expired, please login again."; }
inline std::string accountHaveNotYetVerified() { return "Account have not yet verified, please check your inbox."; }
inline std::string incorrectEmailOrPassword() { return "Incorrect email or password."; }
inline std::string networkError() { return "Network error, please check your internet connection."; }
inline std::string notEnoughNodes() { return "There are not enough nodes to make a route."; }
inline std::string lostConnection() { return "Lost connection to quelvaned service"; }
}  // namespace i18n_errors
