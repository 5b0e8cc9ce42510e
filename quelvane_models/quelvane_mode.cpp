/*
 * Maps the route modes to their names and back through one table, so both directions use the same
 * spelling.
 */
#include "quelvane_models/quelvane_mode.h"

#include "quelvane_models/enum_names.h"

namespace {
constexpr auto kQuelvaneModeNames = enumNames<QuelvaneMode>("privacy", "tunnel");
}

std::string toString(QuelvaneMode mode)
{
    return kQuelvaneModeNames.name(mode);
}

QuelvaneMode quelvaneModeFromText(std::string_view text)
{
    return kQuelvaneModeNames.ignoringCase(text).value_or(QuelvaneMode::privacy);
}
