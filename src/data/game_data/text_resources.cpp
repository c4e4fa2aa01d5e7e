/*
 * Reads text and XML resources, logs failures in one place and fills the company's name into
 * texts. Every reader goes through read(), so all of them treat an empty resource as a missing
 * one.
 */
#include "data/game_data/text_resources.hpp"

#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/resources.hpp"

namespace text_resources {
namespace {

std::optional<std::string> read(std::string_view path) {
    std::optional<std::string> text = engine::resources::text(path);
    // Text of nothing but whitespace also counts as empty, yet the text returned is not trimmed.
    if (text && !engine::trim(*text).empty()) return text;
    engine::log::error("failed to find asset: {}", path);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> text(std::string_view path) {
    return read(path);
}

std::vector<std::string> lines(std::string_view path) {
    std::vector<std::string> entries;
    // A failed read becomes an empty string, whose blank line is dropped, so the result is an
    // empty list.
    for (const std::string& line : engine::split(read(path).value_or(""), '\n'))
        if (const std::string_view entry = engine::trim(line); !entry.empty())
            entries.push_back(withCompanyName(entry));
    return entries;
}

bool readXml(pugi::xml_document& document, std::string_view path) {
    const std::optional<std::string> text = read(path);
    if (!text) return false;
    const pugi::xml_parse_result parsed = document.load_string(text->c_str());
    if (!parsed) engine::log::error("{} is malformed: {}", path, parsed.description());
    return parsed;
}

std::string withCompanyName(std::string_view text) {
    // TM is read at the moment of the call; texts already built keep the sign they were given.
    return engine::replaceAll(text, "{company}", "DOVAVODU" + GE_GameData::TM);
}

}  // namespace text_resources
