#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// The game's words and tables. A resource that is missing, empty or malformed is logged as an error.
namespace text_resources {

/// One entry for each line of the file; none on failure.
std::vector<std::string> lines(std::string_view path);
/// The resource's text; none when it is missing or empty.
std::optional<std::string> text(std::string_view path);
bool readXml(pugi::xml_document& document, std::string_view path);
/// Puts the company's name, with its trademark sign, in place of "{company}".
std::string withCompanyName(std::string_view text);

}  // namespace text_resources
