#pragma once

#include <QStringView>
#include <optional>
#include <stdexcept>
#include <string>

// The top-level screens of the window.
enum class AppRoute {
    loading,
    signin,
    webAuthLogin,
    invisibleAccess,
    invisibleServices,
    anonymizationPlatform,
    anonymizationServices,
    brimwall,
    auditLogs,
};

const char *toString(AppRoute route);
// The screen toString names; none for any other text.
std::optional<AppRoute> appRouteFromString(QStringView name);

// Navigation was refused; the text is the message to show.
class NavigateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
