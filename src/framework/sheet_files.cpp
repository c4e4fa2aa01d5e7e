/*
 * Reads XML sheet descriptions from the resources and picks elements and attributes out of them. A
 * caller loads the document with readDescription and passes it to the other helpers only if that
 * returned true.
 */
#include "framework/sheet_files.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/resources.hpp"

namespace sheet_files {

bool readDescription(pugi::xml_document& description, std::string_view basePath, std::string_view fileName) {
    const std::optional<std::string> text = engine::resources::text(std::string(basePath).append(fileName));
    if (!text) {
        engine::log::info("failed to find asset: {}", fileName);
        return false;
    }
    const pugi::xml_parse_result parsed = description.load_string(text->c_str());
    if (!parsed) engine::log::error("{} is malformed: {}", fileName, parsed.description());
    return parsed;
}

// Sorted into document order, which an XPath result does not promise by itself.
pugi::xpath_node_set elements(const pugi::xml_document& description, const std::string& name) {
    pugi::xpath_node_set found = description.select_nodes(("//" + name).c_str());
    found.sort();
    return found;
}

// "tiles.v2.png" gives "tiles"; a missing element or attribute gives an empty string.
std::string textureName(const pugi::xml_document& description, const std::string& element, const char* attribute) {
    const std::string file = elements(description, element).first().node().attribute(attribute).value();
    return file.substr(0, file.find('.'));
}

// The fallback covers absence only: a malformed value does not use it.
std::optional<int> integer(pugi::xml_node element, const char* attribute, std::optional<int> fallback) {
    const pugi::xml_attribute found = element.attribute(attribute);
    return found ? engine::parseInt(found.value()) : fallback;
}

}  // namespace sheet_files
