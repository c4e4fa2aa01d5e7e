#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.hpp"

/// Moments on the player's calendar, to and from the numbers in which they are stored.
namespace calendar {

struct Parts {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

inline constexpr engine::DateTime earliest{std::chrono::local_days(std::chrono::year(1) / 1 / 1)};
inline constexpr engine::DateTime latest{std::chrono::local_days(std::chrono::year(10000) / 1 / 1) -
                                         std::chrono::seconds(1)};

Parts partsOf(engine::DateTime moment);
/// None for a date or time that does not exist.
std::optional<engine::DateTime> momentOf(const Parts& parts);

/// Year, month and day with `separator` between them, as midnight.
std::optional<engine::DateTime> parseDate(std::string_view text, char separator);
/// Such a date, a blank, and hour:minute:second.
std::optional<engine::DateTime> parseDateTime(std::string_view text, char dateSeparator);
/// Without leading zeros.
std::string formatDate(engine::DateTime moment, char separator);

}  // namespace calendar
