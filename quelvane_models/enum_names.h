/*
 * Maps enumerations to their wire names and back with constexpr tables. The position is the only
 * link between a name and its value, so the enumeration must count from 0 without gaps.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The wire names of an enumeration in declaration order: a name's index is its value.
template <typename E, std::size_t N> struct EnumNames {
    std::array<std::string_view, N> names;

    // Throws std::out_of_range for a value beyond the table, as when an enumerator was added
    // without a name.
    std::string name(E value) const { return std::string(names.at(static_cast<std::size_t>(value))); }

    std::optional<E> exact(std::string_view text) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == text)
                return static_cast<E>(i);
        }
        return std::nullopt;
    }

    std::optional<E> ignoringCase(std::string_view text) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (equalsIgnoringCase(names[i], text))
                return static_cast<E>(i);
        }
        return std::nullopt;
    }
};

// N is deduced from the arguments, so a forgotten name still compiles.
template <typename E, typename... Names> constexpr EnumNames<E, sizeof...(Names)> enumNames(Names... names)
{
    return {{std::string_view(names)...}};
}
