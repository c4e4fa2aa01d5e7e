#pragma once
#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"

/// A member of an enumeration as a saved text gives it: by name or by number. None for anything else.
template <class Enum>
std::optional<Enum> parseStoredEnum(std::string_view text) {
    const std::optional<int> number = engine::parseInt(text);
    if (!number) return engine::parseEnum<Enum>(text);
    if (*number < -1 || *number >= 100) return std::nullopt;
    return engine::parseEnum<Enum>(engine::enumName(static_cast<Enum>(*number)));
}
