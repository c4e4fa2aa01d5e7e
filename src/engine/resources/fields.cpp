/*
 * Turns the text of attributes into typed values and keeps the registry through which templates
 * find component classes by name. Number and colour parsers build on the same splitting into
 * words, while assets and templates go through one shared lookup. A text that does not fit raises
 * FieldError, which carries no place of its own. The registry is filled by `enrol`, normally from
 * static initialisers, and must hold a class before `find` can give it.
 */
#include "engine/resources/fields.hpp"

#include <charconv>
#include <map>

#include "engine/animation/animator_graph.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"

namespace engine {
namespace {

// The map is a local static, so it is built on first use. ENGINE_COMPONENT enrols during static
// initialisation, whose order across source files is not fixed; a plain global could still be
// unbuilt then.
std::map<std::string_view, ComponentType>& componentTypes() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

template <class Value>
Value require(std::optional<Value> value, const char* mistake) {
    if (!value) throw FieldError(mistake);
    return *value;
}

/// An empty name stands for none.
auto lookUp(std::string_view name, auto find, const char* mistake) {
    // Taking the type from `find` lets this serve both raw and shared pointers.
    decltype(find(name)) found = nullptr;
    if (!name.empty() && !(found = find(name))) throw FieldError(mistake);
    return found;
}

std::vector<float> numbers(std::string_view text) {
    std::vector<float> values;
    for (const std::string& word : words(text)) parseField(word, values.emplace_back());
    return values;
}

template <glm::length_t N>
glm::vec<N, float> parseVector(std::string_view text) {
    const std::vector<float> values = numbers(text);
    // No numbers at all throws here too, which keeps the modulo below from dividing by zero.
    if (values.size() != 1 && values.size() != N) throw FieldError("wrong count of numbers");
    glm::vec<N, float> vector;
    // A single number fills every part: "2" read as a Vec3 gives (2, 2, 2).
    for (int i = 0; i < N; ++i) vector[i] = values[i % values.size()];
    return vector;
}

Color parseHexColor(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // At most eight digits always fit in 32 bits. Comparing the end pointer refuses texts that
    // only begin with hex digits, such as "12345G".
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        throw FieldError("not #RRGGBB or #RRGGBBAA");
    // Six digits get full alpha appended, so both forms unpack alike: FF8000 becomes FF8000FF.
    if (digits.size() == 6) bits = bits << 8 | 0xFF;
    return Color::fromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

}  // namespace

void parseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") throw FieldError("neither true nor false");
    value = text == "true";
}

void parseField(std::string_view text, int& value) {
    value = require(parseInt(text), "not a whole number");
}
void parseField(std::string_view text, float& value) {
    value = require(parseFloat(text), "not a number");
}
void parseField(std::string_view text, std::string& value) {
    value = text;
}
void parseField(std::string_view text, Vec2& value) {
    value = parseVector<2>(text);
}
void parseField(std::string_view text, Vec3& value) {
    value = parseVector<3>(text);
}

void parseField(std::string_view text, Rect& value) {
    const glm::vec4 v = parseVector<4>(text);
    value = {v.x, v.y, v.z, v.w};
}

void parseField(std::string_view text, Color& value) {
    if (text.starts_with('#')) {
        value = parseHexColor(text.substr(1));
        return;
    }
    const std::vector<float> parts = numbers(text);
    // Unlike in a vector, a lone number is not spread over the channels.
    if (parts.size() != 3 && parts.size() != 4) throw FieldError("not a colour");
    value = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1.f};
}

void parseField(std::string_view text, Curve& value) {
    // Commas part the keys and spaces their coordinates: "0 1, 2 5" gives (0, 1) and (2, 5). Keys
    // sharing an x pass the order check.
    parseField(text, value.keys);
    if (!std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) throw FieldError("keys out of order");
}

void parseField(std::string_view text, LayerMask& value) {
    std::vector<Layer> layers;
    parseField(text, layers);
    // Adds to the layers already in `value`, so callers pass a fresh mask.
    for (const Layer layer : layers) value = value | layer;
}

void parseField(std::string_view text, const Template*& value) {
    value = lookUp(text, templates::find, "no such template");
}
void parseField(std::string_view text, const Shader*& value) {
    value = lookUp(text, resources::shader, "no such shader");
}
void parseField(std::string_view text, const Model*& value) {
    value = lookUp(text, resources::model, "no such model");
}
void parseField(std::string_view text, const AnimatorGraph*& value) {
    value = lookUp(text, AnimatorGraph::find, "no such animator");
}
void parseField(std::string_view text, std::shared_ptr<Material>& value) {
    value = lookUp(text, resources::material, "no such material");
}
void parseField(std::string_view text, std::shared_ptr<Mesh>& value) {
    value = lookUp(text, resources::mesh, "no such mesh");
}
void parseField(std::string_view text, std::shared_ptr<Texture>& value) {
    value = lookUp(text, resources::texture, "no such texture");
}

// The items are views into `text`, which must outlive them. A trailing comma adds nothing, but a
// doubled one gives an empty item: "a,,b" yields "a", "" and "b".
std::vector<std::string_view> listItems(std::string_view text) {
    std::vector<std::string_view> items;
    while (!trim(text).empty()) {
        const std::size_t comma = std::min(text.find(','), text.size());
        items.push_back(trim(text.substr(0, comma)));
        // Without a comma left, `comma` equals the size, and stepping past it must stop at the
        // end.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return items;
}

bool ComponentType::enrol(ComponentType type) {
    // The first class under a name stays; a later one is dropped and gives false. The key is a
    // view, so the name's characters must outlive the map.
    return componentTypes().emplace(type.name, type).second;
}

const ComponentType* ComponentType::find(std::string_view name) {
    const auto entry = componentTypes().find(name);
    // The pointer stays good as more classes enrol, since std::map does not move its entries.
    return entry == componentTypes().end() ? nullptr : &entry->second;
}

Component& ComponentType::addTo(SceneObject& object) const {
    Component& component = attach(object);
    // The component is awake before the caller gets it, so fields set through the returned
    // reference come after waking.
    object.wake(component);
    return component;
}

}  // namespace engine
