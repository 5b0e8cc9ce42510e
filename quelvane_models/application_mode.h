#pragma once

#include <optional>
#include <string>
#include <string_view>

// The feature area the service currently runs in.
enum class ApplicationMode {
    invisibleAccess,
    invisibleServices,
    anonymisationPlatform,
    anonymisationServices,
    brimwall
};

std::string toString(ApplicationMode mode);
std::optional<ApplicationMode> applicationModeFromName(std::string_view name); // exact
