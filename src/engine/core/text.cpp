/*
 * Converts between text, numbers and Unicode code points, and does small string jobs, treating
 * letters and blanks as plain ASCII. The number parsers share one template that trims and then
 * demands a full match. Splitting, trimming and replacing narrow a view of the caller's text
 * instead of copying it at each step; what `trim` returns still points into that text and must not
 * outlive it.
 */
#include "engine/core/text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";
constexpr char32_t replacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // `from_chars` reads a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure too: "12px" reads 12 but ends before the "p".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return shifted;
}

}  // namespace

std::string toText(float value, int digits) {
    // Negative zero equals 0, so it is printed as "0" and not "-0".
    return fmt::format("{:.{}G}", value == 0.f ? 0.f : value, digits);
}

std::string withThousands(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from right to left, so that an insertion never shifts the places still to come:
    // "-1234567" gets commas at 5 and then 2. Stopping at the first digit keeps "-123" from
    // becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const std::optional<float> value = parse<float>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.emplace_back(text.substr(0, end));
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    while (!(text = trim(text)).empty()) {
        found.emplace_back(text.substr(0, text.find_first_of(whiteSpace)));
        text.remove_prefix(found.back().size());
    }
    return found;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}
std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at once without ever shortening the text, and the loop would
    // not end; the text is returned as it was. Inserted text is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80) {
            decoded += lead;
            continue;
        }
        // 0x80 to 0xC1 cannot start a sequence, nor can 0xF8 and above; they count as having
        // nothing following and give the replacement character.
        const int following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
        char32_t code = lead & (0x3F >> following);
        int read = 0;
        // A byte that does not continue the sequence is left unread and starts the next character:
        // C3 41 gives U+FFFD and then "A". The whole pair C3 A9 gives 3 << 6 | 0x29, which is
        // U+00E9.
        for (; read < following && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[at++] & 0x3F);
        decoded += following > 0 && read == following ? code : replacementCharacter;
    }
    return decoded;
}

std::string encodeUtf8(char32_t codePoint) {
    if (codePoint < 0x80) return {static_cast<char>(codePoint)};
    const int following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The shift leaves the length marker in the low byte: for U+20AC two bytes follow, so the
    // marker is E0, the top bits add 2, and the result is E2 82 AC.
    std::string encoded{static_cast<char>(0xFF80 >> following | codePoint >> 6 * following)};
    for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    return encoded;
}

}  // namespace engine
