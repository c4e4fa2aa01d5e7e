/*
 * Turns moments into calendar numbers and back, and reads and writes them as text. Both parsers
 * split the text into whole numbers and hand them to momentOf, which alone checks the ranges, so
 * the parsers look only at the number and form of the fields. Text that fails at either stage
 * gives an empty optional. formatDate goes the other way, through partsOf.
 */
#include "data/calendar.hpp"

#include <fmt/core.h>

#include <array>

#include "engine/core/text.hpp"

namespace calendar {
namespace {

using namespace std::chrono;

std::optional<std::array<int, 3>> threeNumbers(std::string_view text, char separator) {
    const std::vector<std::string> fields = engine::split(text, separator);
    if (fields.size() != 3) return std::nullopt;
    const auto a = engine::parseInt(fields[0]), b = engine::parseInt(fields[1]), c = engine::parseInt(fields[2]);
    if (!a || !b || !c) return std::nullopt;
    return std::array{*a, *b, *c};
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

Parts partsOf(engine::DateTime moment) {
    const local_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    // Whole seconds since midnight, from which the time is divided out below: 3725 gives 3725 /
    // 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so 1:02:05.
    const int second = static_cast<int>(floor<seconds>(moment - midnight).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

std::optional<engine::DateTime> momentOf(const Parts& parts) {
    if (!within(parts.year, 1, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31)) return std::nullopt;
    if (!within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) return std::nullopt;
    const year_month_day date = year(parts.year) / parts.month / parts.day;
    // The range check above lets day 31 through for every month, so 30 February and 31 April are
    // turned away only here.
    if (!date.ok()) return std::nullopt;
    return engine::DateTime(local_days(date)) + hours(parts.hour) + minutes(parts.minute) + seconds(parts.second);
}

std::optional<engine::DateTime> parseDate(std::string_view text, char separator) {
    const auto date = threeNumbers(text, separator);
    // The time fields keep their defaults of 0, which makes the result midnight.
    return date ? momentOf({(*date)[0], (*date)[1], (*date)[2]}) : std::nullopt;
}

std::optional<engine::DateTime> parseDateTime(std::string_view text, char dateSeparator) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto date = threeNumbers(text.substr(0, blank), dateSeparator);
    const auto time = threeNumbers(text.substr(blank + 1), ':');
    if (!date || !time) return std::nullopt;
    return momentOf({(*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]});
}

std::string formatDate(engine::DateTime moment, char separator) {
    const Parts parts = partsOf(moment);
    return fmt::format("{1}{0}{2}{0}{3}", separator, parts.year, parts.month, parts.day);
}

}  // namespace calendar
