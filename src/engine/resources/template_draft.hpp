#pragma once
#include "engine/resources/model.hpp"
#include "engine/resources/template.hpp"
#include "engine/resources/xml_file.hpp"

namespace engine {

/// An element of a content file.
struct TemplateSource {
    std::shared_ptr<const XmlFile> file;
    pugi::xml_node element;
    std::string name;

    bool isAbstract() const { return element.attribute("abstract").as_bool(); }
    void complain(std::string_view mistake) const { file->complain(element, mistake); }
};

/// A template with its bases, models and nested templates merged in, but its attributes still text.
struct DraftObject {
    struct Setting {
        std::string field;
        std::string text;
        TemplateSource origin;
        /// How many levels above the object stands the root of the nested template that it came from.
        std::optional<int> scope;
    };
    struct Component {
        const ComponentType* type;
        TemplateSource origin;
        std::vector<Setting> settings;

        void set(Setting setting);
    };

    std::string name;
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 scale{1.f};
    Layer layer = Layer::standard;
    bool active = true;
    std::string model;
    /// From a model's node.
    MeshPtr mesh;
    std::vector<Component> components;
    std::vector<DraftObject> children;

    static DraftObject of(const Template& source);
    /// By a name at any depth, perhaps followed by a path of child names. The object itself is not a candidate.
    DraftObject* findBelow(std::string_view path);
};

}  // namespace engine
