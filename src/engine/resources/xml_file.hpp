#pragma once
#include <pugixml.hpp>

#include "engine/resources/fields.hpp"

namespace engine {

/// A parsed content file that can say on which line a mistake stands.
class XmlFile {
public:
    /// Malformed text is reported and leaves the file empty.
    XmlFile(std::string path, std::string text);

    const std::string& path() const { return _path; }
    /// Empty when the text was malformed.
    const pugi::xml_document& document() const { return _document; }
    /// The elements of that name at the top, or directly inside the top element.
    std::vector<pugi::xml_node> entries(std::string_view name) const;
    void complain(pugi::xml_node where, std::string_view mistake) const;
    void allowOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes) const;

    /// Leaves the value alone when the attribute is absent or wrong.
    template <class Value>
    void read(pugi::xml_node element, const char* name, Value& value) const {
        const pugi::xml_attribute attribute = element.attribute(name);
        if (!attribute) return;
        try {
            Value parsed{};
            parseField(attribute.value(), parsed);
            value = std::move(parsed);
        } catch (const FieldError& error) {
            complainAbout(element, attribute, error);
        }
    }
    void complainAbout(pugi::xml_node element, pugi::xml_attribute attribute, const FieldError& error) const;

    /// Reads the element into a record by its declared fields. An unknown attribute, a missing required one or a
    /// bad value is reported at the element's line; the field then keeps its default.
    template <class Record>
    Record readRecord(pugi::xml_node element, const std::vector<RecordField<Record>>& fields) const {
        for (const pugi::xml_attribute attribute : element.attributes())
            if (std::ranges::find(fields, std::string_view(attribute.name()), &RecordField<Record>::name) == fields.end())
                complainAbout(element, attribute, FieldError("unknown attribute"));
        Record record{};
        for (const RecordField<Record>& field : fields) {
            const pugi::xml_attribute attribute = element.attribute(std::string(field.name).c_str());
            if (!attribute) {
                if (field.required) complain(element, fmt::format("{} lacks {}", element.name(), field.name));
                continue;
            }
            try {
                field.parse(attribute.value(), record);
            } catch (const FieldError& error) {
                complainAbout(element, attribute, error);
            }
        }
        return record;
    }

private:
    void complainAt(std::ptrdiff_t offset, std::string_view mistake) const;

    std::string _path;
    std::string _text;
    pugi::xml_document _document;
};

}  // namespace engine
