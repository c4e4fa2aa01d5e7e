#pragma once
#include <map>
#include <optional>
#include <pugixml.hpp>

#include "framework/vocabulary.hpp"

// What the loaders of sprite sheets and of fonts have in common.
namespace sheet_files {

template <class Value>
using Registry = std::map<std::string, Value, std::less<>>;

/// The empty value when the name is absent.
template <class Value>
Value lookUp(const Registry<Value>& registry, std::string_view name) {
    const auto found = registry.find(name);
    return found == registry.end() ? Value() : found->second;
}

/// False, after logging why, when the description is missing or malformed.
bool readDescription(pugi::xml_document& description, std::string_view basePath, std::string_view fileName);
/// All elements of that name, at any depth.
pugi::xpath_node_set elements(const pugi::xml_document& description, const std::string& name);
/// The file named by an attribute of the first such element, up to its first full stop.
std::string textureName(const pugi::xml_document& description, const std::string& element, const char* attribute);
/// None when the attribute is no integer, or is absent and has no fallback.
std::optional<int> integer(pugi::xml_node element, const char* attribute, std::optional<int> fallback = std::nullopt);

}  // namespace sheet_files
