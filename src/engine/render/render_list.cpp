#include "engine/render/render_list.hpp"

#include "engine/scene/scene.hpp"

namespace engine {

void RenderList::gather() {
    drawables.clear();
    particleSystems.clear();
    cameras.clear();
    lights.clear();
    const auto submit = [this](const SceneObject& object) {
        for (const auto& component : object.components())
            if (component->isLive()) component->submit(*this);
    };
    for (SceneObject* root : scene().roots())
        if (root->activeSelf()) root->forEachInTree(submit, Search::activeOnly);
}

}  // namespace engine
