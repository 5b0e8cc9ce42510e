#include "quelvane_models/quelvane_mode.h"

#include "quelvane_models/enum_names.h"

namespace {
constexpr auto kNames = enumNames<QuelvaneMode>("privacy", "tunnel");
}

std::string toString(QuelvaneMode mode)
{
    return kNames.name(mode);
}

QuelvaneMode quelvaneModeFromText(std::string_view text)
{
    return kNames.ignoringCase(text).value_or(QuelvaneMode::privacy);
}
