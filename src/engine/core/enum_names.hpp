/*
 * Turns enum values into their names and back without a hand-written table. One function is
 * instantiated for each candidate value, the name is cut out of that function's own signature
 * text, and the results form one array per enum. Both look-ups work on that array, whose index is
 * the value less the lowest one.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of a scoped enum's members with values from -1 to 62, as the compiler spells them.
namespace engine {
namespace detail {

inline constexpr int lowestEnumValue = -1;
inline constexpr int enumValueCount = 64;

template <auto Value>
constexpr std::string_view memberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = "));
    name = name.substr(0, name.find_first_of(";]"));
    // Drops qualifiers and casts: `engine::Key::tab` leaves `tab`, while `(engine::Key)60`, which
    // names no member, leaves `60` and is then turned into an empty name.
    name.remove_prefix(name.find_last_of(":) ") + 1);
    const bool isPlainNumber = name.front() == '-' || (name.front() >= '0' && name.front() <= '9');
    return isPlainNumber ? std::string_view() : name;
}

template <class Enum>
inline constexpr auto memberNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{memberName<static_cast<Enum>(Index + lowestEnumValue)>()...};
}
(std::make_integer_sequence<int, enumValueCount>());

}  // namespace detail

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view enumName(Enum value) {
    const int index = static_cast<int>(value) - detail::lowestEnumValue;
    return index >= 0 && index < detail::enumValueCount ? detail::memberNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> parseEnum(std::string_view name) {
    // Slots without a member hold empty names, so an empty `name` would match the first of them.
    for (int index = 0; index < detail::enumValueCount && !name.empty(); ++index)
        if (detail::memberNames<Enum>[index] == name) return static_cast<Enum>(index + detail::lowestEnumValue);
    return std::nullopt;
}

}  // namespace engine
