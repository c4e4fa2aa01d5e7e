#pragma once
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/core/enum_names.hpp"
#include "engine/core/text.hpp"
#include "engine/math/color.hpp"
#include "engine/resources/content_name.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

class Mesh;
class Template;
class Texture;
struct AnimatorGraph;
struct Material;
struct Model;
struct Shader;

/// Thrown by a field's parser; the loader adds file and line.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How each type of field is read from an attribute. For a type of your own, declare a
// `void parseField(std::string_view, YourType&)` beside it.
void parseField(std::string_view text, bool& value);
void parseField(std::string_view text, int& value);
void parseField(std::string_view text, float& value);
void parseField(std::string_view text, std::string& value);
void parseField(std::string_view text, Vec2& value);
void parseField(std::string_view text, Vec3& value);
void parseField(std::string_view text, Color& value);
void parseField(std::string_view text, Rect& value);
void parseField(std::string_view text, Curve& value);
void parseField(std::string_view text, LayerMask& value);
void parseField(std::string_view text, const Template*& value);
void parseField(std::string_view text, const Shader*& value);
void parseField(std::string_view text, const Model*& value);
void parseField(std::string_view text, const AnimatorGraph*& value);
void parseField(std::string_view text, std::shared_ptr<Material>& value);
void parseField(std::string_view text, std::shared_ptr<Mesh>& value);
void parseField(std::string_view text, std::shared_ptr<Texture>& value);

/// The items of a comma-separated list, trimmed.
std::vector<std::string_view> listItems(std::string_view text);

template <class Value>
constexpr ContentKind contentKindOf = ContentKind::none;
template <ContentKind kind>
constexpr ContentKind contentKindOf<ContentName<kind>> = kind;

template <class Enum>
requires std::is_enum_v<Enum>
void parseField(std::string_view text, Enum& value) {
    const std::optional<Enum> member = parseEnum<Enum>(text);
    if (!member) throw FieldError("no such choice");
    value = *member;
}

template <class Item>
void parseField(std::string_view text, std::vector<Item>& list) {
    for (const std::string_view item : listItems(text)) parseField(item, list.emplace_back());
}

/// What a field accepts beyond its type, and what it means. Loaders and the lint check values against it.
struct Limits {
    float lowest = -std::numeric_limits<float>::infinity();
    float highest = std::numeric_limits<float>::infinity();
    /// Whether `lowest` itself is out.
    bool aboveLowest = false;
    /// The texts a text field may hold, when it is one of a few; empty for any text.
    std::vector<std::string_view> choices;
    /// For a content name that the code completes: what it puts before the name.
    std::string_view prefix;
    std::string_view description;

    /// Throws for a number out of bounds or a text that is none of the choices; other values pass.
    template <class Value>
    void check(const Value& value) const {
        if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
            if (!choices.empty() && std::ranges::find(choices, std::string_view(value)) == choices.end())
                throw FieldError(fmt::format("must be one of {}", fmt::join(choices, ", ")));
        } else if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
            const auto number = static_cast<float>(value);
            if (aboveLowest ? !(number > lowest) : !(number >= lowest))
                throw FieldError(fmt::format("must be {} {}", aboveLowest ? "above" : "at least", toText(lowest)));
            if (!(number <= highest)) throw FieldError(fmt::format("must be at most {}", toText(highest)));
        }
    }
};

/// No bounds, only a description.
inline Limits about(std::string_view description) {
    return {.description = description};
}
inline Limits positive(std::string_view description) {
    return {.lowest = 0.f, .aboveLowest = true, .description = description};
}
inline Limits atLeast(float lowest, std::string_view description) {
    return {.lowest = lowest, .description = description};
}
inline Limits between(float lowest, float highest, std::string_view description) {
    return {.lowest = lowest, .highest = highest, .description = description};
}
inline Limits oneOf(std::vector<std::string_view> choices, std::string_view description) {
    return {.choices = std::move(choices), .description = description};
}
/// A content name that the code completes by putting `prefix` before it.
inline Limits after(std::string_view prefix, std::string_view description) {
    return {.prefix = prefix, .description = description};
}

/// The objects of one copy of a template, in the template's order.
using CopiedObjects = std::vector<SceneObject*>;
/// Gives the place in that order of the object that "@name" means, or throws.
using PartFinder = std::function<std::size_t(std::string_view)>;

/// One declared field. An attribute is parsed once, into an assignment that each copy then runs.
struct Field {
    using Assignment = std::function<void(Component&, const CopiedObjects&)>;

    std::string_view name;
    bool required;
    std::function<Assignment(std::string_view text, const PartFinder& findPart)> compile;
    Limits limits;
    ContentKind names = ContentKind::none;
};

namespace detail {

template <class Value>
struct FieldValue {
    FieldValue(std::string_view text, const PartFinder&) { parseField(text, value); }
    const Value& resolve(const CopiedObjects&) const { return value; }
    Value value{};
};

template <class T>
struct FieldValue<Ref<T>> {
    FieldValue(std::string_view text, const PartFinder& findPart) {
        if (!text.empty()) part = findPart(text);
    }
    Ref<T> resolve(const CopiedObjects& objects) const {
        if (!part) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return objects[*part];
        } else {
            if (T* component = objects[*part]->template get<T>()) return component;
            throw FieldError("that part lacks the component this field needs");
        }
    }
    std::optional<std::size_t> part;
};

template <class T>
struct FieldValue<std::vector<Ref<T>>> {
    FieldValue(std::string_view text, const PartFinder& findPart) {
        for (const std::string_view item : listItems(text)) items.emplace_back(item, findPart);
    }
    std::vector<Ref<T>> resolve(const CopiedObjects& objects) const {
        std::vector<Ref<T>> refs;
        for (const auto& item : items) refs.push_back(item.resolve(objects));
        return refs;
    }
    std::vector<FieldValue<Ref<T>>> items;
};

}  // namespace detail

/// Collects the fields that templates may set on a `T`. `access` is a pointer to a member, or a function that
/// returns a reference to one.
template <class T>
class Fields {
public:
    explicit Fields(std::vector<Field>& fields) : _fields(fields) {}

    void required(std::string_view name, auto access, Limits limits = {}) { declare(name, true, access, limits); }
    void optional(std::string_view name, auto access, Limits limits = {}) { declare(name, false, access, limits); }

    /// Takes over the fields of a base class. A class that adds none needs no `describe` at all.
    template <class Base>
    void inherit() {
        run(&Base::describe);
    }

private:
    template <class Described>
    void run(void (*describe)(Fields<Described>&)) {
        Fields<Described> fields(_fields);
        describe(fields);
    }

    template <class Access>
    void declare(std::string_view name, bool required, Access access, Limits limits) {
        using Value = std::remove_reference_t<std::invoke_result_t<Access, T&>>;
        const auto compile = [access, limits](std::string_view text, const PartFinder& findPart) -> Field::Assignment {
            detail::FieldValue<Value> value(text, findPart);
            if constexpr (requires { value.value; }) {
                limits.check(value.value);
            } else {
                (void)limits;  // A reference to a part or object has no limits to check.
            }
            return [access, value = std::move(value)](Component& component, const CopiedObjects& objects) {
                std::invoke(access, static_cast<T&>(component)) = value.resolve(objects);
            };
        };
        _fields.push_back({name, required, compile, limits, contentKindOf<Value>});
    }

    std::vector<Field>& _fields;
};

/// One declared field of a plain record, such as a row of a table: read from an attribute with the same
/// `parseField` as a template's field, and read back by name.
template <class Record>
struct RecordField {
    std::string_view name;
    bool required;
    std::function<void(std::string_view text, Record&)> parse;
    /// The value as a table spells it.
    std::function<std::string(const Record&)> text;
    /// None for a field that is no number.
    std::function<std::optional<float>(const Record&)> number;
    Limits limits;
    ContentKind names = ContentKind::none;
};

/// Collects the fields of a `Record`, as `Fields` does for a component. `member` is a pointer to a data member.
template <class Record>
class RecordFields {
public:
    explicit RecordFields(std::vector<RecordField<Record>>& fields) : _fields(fields) {}

    void required(std::string_view name, auto member, Limits limits = {}) { declare(name, true, member, limits); }
    void optional(std::string_view name, auto member, Limits limits = {}) { declare(name, false, member, limits); }

private:
    template <class Value>
    void declare(std::string_view name, bool required, Value Record::*member, Limits limits) {
        RecordField<Record> field{name, required, nullptr, nullptr, nullptr, limits, contentKindOf<Value>};
        field.parse = [member, limits](std::string_view text, Record& record) {
            Value value{};
            parseField(text, value);
            limits.check(value);
            record.*member = std::move(value);
        };
        field.text = [member](const Record& record) -> std::string {
            if constexpr (std::is_same_v<Value, float>)
                return toText(record.*member);
            else if constexpr (std::is_same_v<Value, bool>)
                return record.*member ? "true" : "false";
            else if constexpr (std::is_enum_v<Value>)
                return std::string(enumName(record.*member));
            else
                return record.*member;
        };
        field.number = [member](const Record& record) -> std::optional<float> {
            if constexpr (std::is_same_v<Value, float>) {
                return record.*member;
            } else {
                (void)member, (void)record;
                return std::nullopt;
            }
        };
        _fields.push_back(std::move(field));
    }

    std::vector<RecordField<Record>>& _fields;
};

/// A component class that templates can name.
struct ComponentType {
    std::string_view name;
    Component& (*attach)(SceneObject&);
    void (*describe)(std::vector<Field>&);

    template <class T>
    static ComponentType of(std::string_view name) {
        return {name, [](SceneObject& object) -> Component& { return object.attach<T>(); },
                [](std::vector<Field>& list) { Fields<T>(list).template inherit<T>(); }};
    }
    static bool enrol(ComponentType type);
    /// None for an unknown name.
    static const ComponentType* find(std::string_view name);

    /// Adds a component of this class and wakes it.
    Component& addTo(SceneObject& object) const;
};

}  // namespace engine

/// Makes a component class known to templates under its own name. Put it in the class's source file.
#define ENGINE_COMPONENT(Class)                          \
    [[maybe_unused]] static const bool enrolled##Class = \
        ::engine::ComponentType::enrol(::engine::ComponentType::of<Class>(#Class))
