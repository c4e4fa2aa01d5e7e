/*
 * Parses a content file and reports mistakes in it by line. The parser knows only offsets, so the
 * text is kept beside the document, and every complaint ends in `complainAt`, which counts lines
 * in it.
 */
#include "engine/resources/xml_file.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {

XmlFile::XmlFile(std::string path, std::string text) : _path(std::move(path)), _text(std::move(text)) {
    const pugi::xml_parse_result result =
        _document.load_buffer(_text.data(), _text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return;
    complainAt(result.offset, result.description());
    // After an error the parser leaves the part it had read; this drops it, so that no half file
    // is used.
    _document.reset();
}

std::vector<pugi::xml_node> XmlFile::entries(std::string_view name) const {
    const pugi::xml_node top = _document.document_element();
    // A top element of that name is the only result; its children are not searched.
    if (top.name() == name) return {top};
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : top.children())
        if (child.name() == name) found.push_back(child);
    return found;
}

void XmlFile::complainAt(std::ptrdiff_t offset, std::string_view mistake) const {
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    log::error("{}.xml:{}: {}", _path, 1 + std::count(_text.begin(), end, '\n'), mistake);
}

void XmlFile::complain(pugi::xml_node where, std::string_view mistake) const {
    complainAt(where.offset_debug(), mistake);
}

void XmlFile::complainAbout(pugi::xml_node element, pugi::xml_attribute attribute, const FieldError& error) const {
    complain(element,
             fmt::format("{} {}=\"{}\": {}", element.name(), attribute.name(), attribute.value(), error.what()));
}

// Only reports: unknown attributes stay in the element.
void XmlFile::allowOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes) const {
    for (const pugi::xml_attribute attribute : element.attributes())
        if (std::ranges::find(attributes, attribute.name()) == attributes.end())
            complainAbout(element, attribute, FieldError("unknown attribute"));
}

}  // namespace engine
