#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text and numbers, the same in every locale.
namespace engine {

/// Up to `digits` significant digits, and no ".0".
std::string toText(float value, int digits = 7);
/// 1234567 gives "1,234,567".
std::string withThousands(std::int64_t value);

/// The whole text must be one number in range; blanks around it are allowed. Floats are finite.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// Keeps empty fields, trailing ones too: "a,," gives three.
std::vector<std::string> split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string> words(std::string_view text);
std::string_view trim(std::string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);
/// A malformed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t codePoint);

}  // namespace engine
