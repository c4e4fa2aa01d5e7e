#pragma once
#include "engine/scene/scene_object.hpp"

namespace engine {

struct TemplateSource;
struct TemplateBlueprint;

/// A tree of objects described in XML, from which copies are made. It lives as long as the engine, so a plain
/// `const Template*` may be kept. A faulty template logs its errors when first used, and builds what it can.
class Template {
public:
    explicit Template(std::unique_ptr<TemplateSource> source);
    ~Template();

    const std::string& name() const;
    /// The resource path of its file: "templates/enemies/horror".
    const std::string& path() const;
    const TemplateSource& source() const { return *_source; }

    /// A new copy under the template's name, with the template's own local pose.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;
    /// A new copy at the scene's root, placed before its components wake.
    SceneObject& instantiate(Vec3 position, Quat rotation) const;

    /// A copy outside the scene, for reading values: its fields are set, but it never wakes, updates or draws.
    SceneObject& prototype() const;
    template <class T>
    T* get() const {
        return prototype().get<T>();
    }

private:
    const TemplateBlueprint& blueprint() const;
    std::vector<SceneObject*> buildDormant() const;
    static SceneObject& bringToLife(const std::vector<SceneObject*>& objects, SceneObject* parent);

    std::unique_ptr<TemplateSource> _source;
    mutable std::unique_ptr<TemplateBlueprint> _blueprint;
    mutable std::unique_ptr<SceneObject> _prototype;
};

namespace templates {

/// By name, among all files below "templates/". None, silently, when there is no such template.
const Template* find(std::string_view name);
/// Those in the file "templates/<path>.xml" or below that folder, in file order, without the abstract ones.
std::vector<const Template*> in(std::string_view path);
/// The first template of a file elsewhere, such as a level. None when it is missing or (with an error) malformed.
const Template* load(std::string_view path);
/// Adds the templates of an XML text, and returns the last of them.
const Template* define(std::string_view xml);

}  // namespace templates
}  // namespace engine
