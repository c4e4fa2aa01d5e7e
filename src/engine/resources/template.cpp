/*
 * Builds scene objects from templates. The first use compiles the template's draft tree into a
 * blueprint: a flat list of objects plus field assignments that are already parsed. Each copy then
 * creates the objects, attaches their components, runs the assignments and calls loaded, still
 * outside the scene. Instantiating finally adopts the root into the scene and wakes the
 * components, whereas the prototype stays dormant.
 */
#include "engine/resources/template.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template_draft.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

/// A template ready to be copied: its objects in a flat list, parents first, and every attribute parsed.
struct TemplateBlueprint {
    // Points into the blueprint's own draft tree, which must therefore keep its place and shape
    // once flattened. The parent is an index into the same list, smaller than the object's own,
    // and none for the root.
    struct Object {
        const DraftObject* draft;
        std::optional<std::size_t> parent;
    };
    struct Assignment {
        std::size_t component;  ///< Counted over all objects.
        Field::Assignment run;
        // Kept so that a failure during a later copy can still name the field, its text and its
        // origin.
        DraftObject::Setting setting;
    };

    DraftObject draft;
    std::vector<Object> objects;
    std::vector<Assignment> assignments;
};

namespace {

// Asks each type to describe its fields once. The returned reference stays valid, since map nodes
// do not move and none is erased.
const std::vector<Field>& fieldsOf(const ComponentType& type) {
    static std::map<const ComponentType*, std::vector<Field>> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    if (isNew) type.describe(entry->second);
    return entry->second;
}

void complain(const DraftObject::Setting& setting, std::string_view owner, std::string_view mistake) {
    setting.origin.complain(fmt::format("{}=\"{}\" in \"{}\": {}", setting.field, setting.text, owner, mistake));
}

// Works in two passes: the whole tree is flattened before any component is compiled, because a
// setting may refer to a part that comes later in the list.
class BlueprintCompiler {
public:
    explicit BlueprintCompiler(TemplateBlueprint& blueprint) : _blueprint(blueprint) {}

    void compile() {
        flatten(_blueprint.draft, std::nullopt, "");
        for (std::size_t object = 0; object < _drafts.size(); ++object)
            for (const DraftObject::Component& component : _drafts[object]->components) compile(component, object);
    }

private:
    void flatten(DraftObject& draft, std::optional<std::size_t> parent, const std::string& outerModel) {
        // A draft without a model takes the nearest one further out, and an Animator that sets
        // none of its own receives that.
        const std::string& model = draft.model.empty() ? outerModel : draft.model;
        for (DraftObject::Component& component : draft.components)
            if (component.type->name == "Animator" && !has(component, "model"))
                component.set({"model", model, component.origin});
        // The index is taken before the children are visited, which puts parents first.
        const std::size_t index = _drafts.size();
        _drafts.push_back(&draft);
        _blueprint.objects.push_back({&draft, parent});
        for (DraftObject& child : draft.children) flatten(child, index, model);
    }

    static bool has(const DraftObject::Component& component, std::string_view field) {
        return std::ranges::count(component.settings, field, &DraftObject::Setting::field) > 0;
    }

    // Turns "@name" into an index in the flat list. "@." is the object itself; other names are
    // sought below the object, then below the top, and last as the top's own name. The top is the
    // root, or with a scope the object that many levels up: 0 is the object, 1 its parent. The
    // scope must not exceed the object's depth, as each step reads a parent.
    std::size_t findPart(std::string_view reference, std::size_t object, std::optional<int> scope) const {
        if (!reference.starts_with('@')) throw FieldError("a part is written @name");
        const std::string_view path = reference.substr(1);
        if (path == ".") return object;
        std::size_t top = scope ? object : 0;
        for (int level = 0; level < scope.value_or(0); ++level) top = *_blueprint.objects[top].parent;
        const DraftObject* part = _drafts[object]->findBelow(path);
        if (!part) part = _drafts[top]->findBelow(path);
        if (!part && _drafts[top]->name == path) return top;
        if (!part) throw FieldError("no such part");
        // Drafts and built objects share one order, so this index also picks the right object in
        // each copy.
        return std::ranges::find(_drafts, part) - _drafts.begin();
    }

    void compile(const DraftObject::Component& component, std::size_t object) {
        const std::vector<Field>& fields = fieldsOf(*component.type);
        const std::string& owner = _blueprint.draft.name;
        // A missing required field is reported, and the settings that are present are compiled
        // nonetheless.
        for (const Field& field : fields)
            if (field.required && !has(component, field.name))
                component.origin.complain(
                    fmt::format("{} in \"{}\" needs {}", component.type->name, owner, field.name));
        for (const DraftObject::Setting& setting : component.settings) {
            try {
                // From the back, so that a class may declare an inherited name anew.
                const auto field = std::ranges::find(fields.rbegin(), fields.rend(), setting.field, &Field::name);
                if (field == fields.rend()) throw FieldError(fmt::format("{} has no such field", component.type->name));
                const auto finder = [&](std::string_view reference) {
                    return findPart(reference, object, setting.scope);
                };
                // The text is parsed here, once; copies only run the result. If parsing throws,
                // nothing is added and the remaining settings still get their turn.
                _blueprint.assignments.push_back({_componentCount, field->compile(setting.text, finder), setting});
            } catch (const FieldError& error) {
                complain(setting, owner, error.what());
            }
        }
        // Counts components in the order buildDormant attaches them, even those without settings.
        // If the first object has two, the second object's first is number 2.
        ++_componentCount;
    }

    TemplateBlueprint& _blueprint;
    std::vector<DraftObject*> _drafts;
    std::size_t _componentCount = 0;
};

}  // namespace

Template::Template(std::unique_ptr<TemplateSource> source) : _source(std::move(source)) {}
// Defined here because destroying the blueprint needs its full type, which this file alone
// defines.
Template::~Template() = default;

const std::string& Template::name() const {
    return _source->name;
}
const std::string& Template::path() const {
    return _source->file->path();
}

const TemplateBlueprint& Template::blueprint() const {
    if (!_blueprint) {
        // The draft moves to its final place before compiling, since the compiled objects point
        // into it.
        _blueprint = std::make_unique<TemplateBlueprint>(DraftObject::of(*this));
        BlueprintCompiler(*_blueprint).compile();
    }
    return *_blueprint;
}

std::vector<SceneObject*> Template::buildDormant() const {
    CopiedObjects objects;
    std::vector<Component*> components;
    for (const auto& [draft, parent] : blueprint().objects) {
        SceneObject& object = *objects.emplace_back(new SceneObject(draft->name));
        object.setLocalPosition(draft->position);
        object._localRotation = draft->rotation;
        object._localScale = draft->scale;
        object._layer = draft->layer;
        object._activeSelf = draft->active;
        // The parent's entry is already filled, as parents come first.
        if (parent) (object._parent = objects[*parent])->_children.push_back(&object);
        for (const DraftObject::Component& component : draft->components)
            components.push_back(&component.type->attach(object));
        if (auto* renderer = draft->mesh ? object.get<MeshRenderer>() : nullptr) renderer->setSharedMesh(draft->mesh);
    }
    // Waits until all objects and components exist, because an assignment may point to a part
    // built after its owner.
    for (const TemplateBlueprint::Assignment& assignment : blueprint().assignments) {
        try {
            assignment.run(*components[assignment.component], objects);
        } catch (const FieldError& error) {
            // A failed assignment is reported and the copy goes on without it.
            complain(assignment.setting, name(), error.what());
        }
    }
    // Called in a loop of its own, so that loaded sees the assigned fields of the other components
    // too.
    for (Component* component : components) component->loaded();
    return objects;
}

SceneObject& Template::bringToLife(const std::vector<SceneObject*>& objects, SceneObject* parent) {
    scene().adopt(*objects.front(), parent);
    for (SceneObject* object : objects)
        for (std::size_t i = 0; i < object->_components.size(); ++i) object->wake(*object->_components[i]);
    return *objects.front();
}

SceneObject& Template::instantiate(SceneObject* parent) const {
    return bringToLife(buildDormant(), parent);
}

SceneObject& Template::instantiate(Vec3 position, Quat rotation) const {
    const CopiedObjects objects = buildDormant();
    // The root is placed before anything wakes, so components start out with the final position
    // and rotation.
    objects.front()->setLocalPosition(position);
    objects.front()->setLocalRotation(rotation);
    return bringToLife(objects, nullptr);
}

SceneObject& Template::prototype() const {
    // Built once and kept; later calls return the same object, so a change to it is seen by
    // everyone who uses the prototype.
    if (!_prototype) _prototype.reset(buildDormant().front());
    return *_prototype;
}

}  // namespace engine
