/*
 * Merges a template's XML with its bases, models and nested templates into one tree of draft
 * objects whose component values are still text. Each request gets one Drafter, which lists the
 * template and its bases, adds the model's nodes, then applies the elements from the farthest base
 * to the heir, so that later values replace earlier ones. Child elements recurse through `apply`
 * and become new objects, changes to existing parts, or components. A mistake is reported at its
 * element, and merging goes on with the rest.
 */
#include "engine/resources/template_draft.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/resources/resources.hpp"

namespace engine {
namespace {

// The first component of that type, added when there is none, so a repeated element adds to the
// earlier one. The reference points into a vector: adding another component may invalidate it.
DraftObject::Component& componentOf(DraftObject& object, const ComponentType* type, const TemplateSource& origin) {
    const auto existing = std::ranges::find(object.components, type, &DraftObject::Component::type);
    return existing != object.components.end() ? *existing : object.components.emplace_back(type, origin);
}

// The `mesh` and `material` attributes are shorthand for fields of this component, which is added
// on first use.
void setOnRenderer(DraftObject& object, const char* field, std::string text, const TemplateSource& origin) {
    componentOf(object, ComponentType::find("MeshRenderer"), origin).set({field, std::move(text), origin});
}

// Settings that already have a scope came from a more deeply nested template and keep it. The
// others get the depth of their object: 0 on the nested root, 1 on its children.
void markScope(DraftObject& object, int depth) {
    for (DraftObject::Component& component : object.components)
        for (DraftObject::Setting& setting : component.settings)
            if (!setting.scope) setting.scope = depth;
    for (DraftObject& child : object.children) markScope(child, depth + 1);
}

// Only objects with a mesh from a model's node are changed; the others are just walked through.
void replaceMaterials(DraftObject& object, const char* material, const TemplateSource& origin) {
    if (object.mesh) setOnRenderer(object, "material", material, origin);
    for (DraftObject& child : object.children) replaceMaterials(child, material, origin);
}

// A node without a mesh gets no renderer, but stays in the tree to carry its children.
DraftObject draftOfNode(const Model::Node& node, const TemplateSource& origin) {
    DraftObject object{node.name, node.position, node.rotation, node.scale};
    if ((object.mesh = node.mesh)) setOnRenderer(object, "material", node.material, origin);
    for (const Model::Node& child : node.children) object.children.push_back(draftOfNode(child, origin));
    return object;
}

/// Merges one template. It remembers which templates it is inside of, to stop one that contains itself.
class Drafter {
public:
    // Also called for nested templates, in the middle of an outer draft, which is why `_entered`
    // is shared and restored here.
    DraftObject draft(const TemplateSource& source) {
        const std::size_t outerDepth = _entered.size();
        const std::vector<const TemplateSource*> lineage = enterLineage(source);
        DraftObject root{source.name};
        // The heir's model goes in first, so that its bases find their parts in it.
        const auto modelled =
            std::ranges::find_if(lineage, [](auto* s) { return bool(s->element.attribute("model")); });
        // The lineage runs from heir to base, so this is the model nearest the heir. Models named
        // by other bases are not added.
        if (modelled != lineage.end()) addModel(root, **modelled);
        // Farthest base first: with scale 2 in the base and 3 in the heir, 2 is read and then
        // overwritten by 3. Objects add up instead, since each ancestor appends its own.
        std::for_each(lineage.rbegin(), lineage.rend(), [&](const TemplateSource* ancestor) {
            ancestor->file->allowOnly(ancestor->element, {"name", "extends", "abstract", "position", "rotation",
                                                          "scale", "layer", "active", "model", "mesh", "material"});
            apply(root, *ancestor);
        });
        // Leaves the templates entered here, so that the same one may be nested again beside this
        // one, though not inside itself.
        _entered.resize(outerDepth);
        return root;
    }

private:
    // Limits both the templates entered at one time and the nested calls of `apply`.
    static constexpr std::size_t deepestNesting = 48;

    // None when the attribute is absent or unreadable, or when the target is already being merged,
    // which would recurse without end.
    const TemplateSource* follow(const TemplateSource& from, const char* attribute) const {
        const Template* target = nullptr;
        from.file->read(from.element, attribute, target);
        if (!target) return nullptr;
        if (std::ranges::count(_entered, &target->source()) == 0 && _entered.size() < deepestNesting)
            return &target->source();
        from.complain(fmt::format("\"{}\" contains itself", target->name()));
        return nullptr;
    }

    /// The template, its base, that one's base, and so on.
    std::vector<const TemplateSource*> enterLineage(const TemplateSource& source) {
        std::vector<const TemplateSource*> lineage;
        for (const TemplateSource* next = &source; next; next = follow(*next, "extends")) {
            lineage.push_back(next);
            // Entered before its base is looked up, so a loop is noticed: if A extends B and B
            // extends A, the lineage ends as A, B.
            _entered.push_back(next);
        }
        return lineage;
    }

    // `object.model` is set only when the model was found; `applyAttributes` uses it to decide
    // where a material goes.
    static void addModel(DraftObject& object, const TemplateSource& source) {
        const Model* model = nullptr;
        source.file->read(source.element, "model", model);
        if (!model) return;
        object.model = source.element.attribute("model").value();
        for (const Model::Node& node : model->roots) object.children.push_back(draftOfNode(node, source));
    }

    // An absent attribute leaves its value alone, so what a base or nested template set survives.
    static void applyAttributes(DraftObject& object, const TemplateSource& source) {
        const auto& [file, element, name] = source;
        file->read(element, "position", object.position);
        file->read(element, "scale", object.scale);
        file->read(element, "layer", object.layer);
        file->read(element, "active", object.active);
        // The text holds angles, not a quaternion, so it is read apart and converted.
        if (Vec3 angles(0.f); element.attribute("rotation")) {
            file->read(element, "rotation", angles);
            object.rotation = fromEuler(angles);
        }
        if (const auto mesh = element.attribute("mesh")) setOnRenderer(object, "mesh", mesh.value(), source);
        if (const auto material = element.attribute("material")) {
            // On an object with a model and no `mesh` attribute in this element, the material goes
            // to the model's meshes below it. Otherwise it goes to the object's own renderer.
            if (object.model.empty() || element.attribute("mesh"))
                setOnRenderer(object, "material", material.value(), source);
            else
                replaceMaterials(object, material.value(), source);
        }
    }

    static void applyComponent(DraftObject& object, const TemplateSource& source) {
        const ComponentType* type = ComponentType::find(source.element.name());
        if (!type) return source.complain(fmt::format("unknown component {}", source.element.name()));
        if (const auto replaced = source.element.attribute("replaces")) {
            const auto old = std::ranges::find(object.components, ComponentType::find(replaced.value()),
                                               &DraftObject::Component::type);
            if (old == object.components.end())
                return source.complain(fmt::format("no {} to replace", replaced.value()));
            // Only the type changes, so the old settings carry over. If A has x=1 and y=5, a B
            // that replaces A with x=2 ends up with y=5 and x=2.
            old->type = type;
        }
        DraftObject::Component& component = componentOf(object, type, source);
        // The element that touched the component last counts as its origin.
        component.origin = source;
        for (const pugi::xml_attribute attribute : source.element.attributes())
            if (attribute.name() != std::string_view("replaces"))
                component.set({attribute.name(), attribute.value(), source});
    }

    void applyChild(DraftObject& object, const TemplateSource& source) {
        source.file->allowOnly(source.element, {"name", "template", "position", "rotation", "scale", "layer", "active",
                                                "model", "mesh", "material"});
        // The model comes first, so that `part` elements inside this one can find its nodes.
        addModel(object, source);
        apply(object, source);
    }

    DraftObject newObject(const TemplateSource& source) {
        DraftObject object;
        if (const TemplateSource* nested = follow(source, "template")) {
            object = draft(*nested);
            // Must happen before the element's own attributes and children are applied: those
            // belong to the surrounding template and must not get this scope.
            markScope(object, 0);
        }
        // Without a name of its own, the object keeps that of the nested template.
        if (!source.name.empty()) object.name = source.name;
        applyChild(object, source);
        return object;
    }

    void apply(DraftObject& object, const TemplateSource& source) {
        // The depth goes on counting through nested templates, since one Drafter serves them all.
        if (_depth >= deepestNesting) return source.complain("nested too deeply");
        ++_depth;
        applyAttributes(object, source);
        for (const pugi::xml_node element : source.element.children()) {
            // Text between elements is a node too.
            if (element.type() != pugi::node_element) continue;
            const TemplateSource child{source.file, element, element.attribute("name").value()};
            const std::string_view kind = element.name();
            if (kind == "object")
                object.children.push_back(newObject(child));
            else if (kind != "part")
                applyComponent(object, child);
            else if (DraftObject* part = object.findBelow(child.name))
                applyChild(*part, child);
            else
                child.complain(fmt::format("\"{}\" has no part \"{}\"", _entered.front()->name, child.name));
        }
        --_depth;
    }

    // The templates being merged, outermost first. The front one is the template that was asked
    // for, and is named in errors.
    std::vector<const TemplateSource*> _entered;
    std::size_t _depth = 0;
};

// The first name must be that of `from` itself, the rest lead down through children. For
// "arm/hand" the slash is at 3: "arm" is compared here and "hand" is passed on. Children of the
// same name are tried in turn until one leads to the end.
DraftObject* followPath(DraftObject& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (from.name != path.substr(0, slash)) return nullptr;
    if (slash == path.npos) return &from;
    for (DraftObject& child : from.children)
        if (DraftObject* found = followPath(child, path.substr(slash + 1))) return found;
    return nullptr;
}

}  // namespace

// Keeps one setting per field: the newest replaces the old one and moves to the end.
void DraftObject::Component::set(Setting setting) {
    std::erase_if(settings, [&](const Setting& old) { return old.field == setting.field; });
    settings.push_back(std::move(setting));
}

DraftObject DraftObject::of(const Template& source) {
    return Drafter().draft(source.source());
}

// Goes depth first: a child, then all below it, then the next child. With duplicate names the
// first in that order wins. The pointer holds only until a list of children on the way to it
// changes.
DraftObject* DraftObject::findBelow(std::string_view path) {
    for (DraftObject& child : children) {
        if (DraftObject* found = followPath(child, path)) return found;
        if (DraftObject* found = child.findBelow(path)) return found;
    }
    return nullptr;
}

}  // namespace engine
