/*
 * Has the engine build each shader, material and template, so that its own errors reach the log;
 * nothing here inspects the results. The checks that put objects into the shared scene destroy
 * them again and flush the doomed ones before they go on.
 */
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"
#include "engine/resources/xml_file.hpp"
#include "engine/scene/scene.hpp"
#include "lint/checks.hpp"
#include "playtest/headless.hpp"

namespace lint {

using namespace engine;

/// Draws a quad with each, which compiles it.
void checkShaders() {
    playtest::OffscreenDrawing drawing;
    SceneObject& stage = SceneObject::create("stage");
    stage.add<Camera>();
    const XmlFile file("shaders/shaders", resources::text("shaders/shaders").value_or(""));
    for (const pugi::xml_node shader : file.entries("shader")) {
        // Each quad is a child of the stage, so destroying the stage at the end takes them all.
        auto& quad = SceneObject::create("quad", &stage).add<MeshRenderer>();
        quad.object().setPosition(axis::forward * 5.f);
        quad.setSharedMesh(resources::mesh("quad"));
        quad.setSharedMaterial(Material::create("", resources::shader(shader.attribute("name").value())));
    }
    // One drawing covers all the quads, and it can be tiny because nobody looks at the picture.
    drawing.renderer.draw({16, 16});
    stage.destroy();
    scene().destroyDoomed();
}

void checkMaterials() {
    for (const std::string& name : resources::materialNames()) resources::material(name);
}

void checkTemplates() {
    std::vector<const Template*> all = templates::in("");
    for (const std::string& level : resources::list("Levels")) all.push_back(templates::load(level));
    for (const Template* source : all) {
        if (!source) continue;
        // Waking is what binds animators to their clips.
        source->instantiate().destroy();
        // Flushed after each template, so that instances do not pile up in the scene.
        scene().destroyDoomed();
    }
}

}  // namespace lint
