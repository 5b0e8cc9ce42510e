#pragma once

#include <string>
#include <string_view>

enum class QuelvaneMode { privacy, tunnel };

std::string toString(QuelvaneMode mode);
// Any letter case; any other text is privacy.
QuelvaneMode quelvaneModeFromText(std::string_view text);
