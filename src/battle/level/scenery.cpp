/*
 * Lends scenery pieces to the painting of shadows, moves the vertices of water meshes and puts
 * pictures on meshes. A shadow pass calls beginShadow, then slideAlongShadow for each copy, then
 * endShadow, which restores the position and material that the first call saved.
 */
#include "battle/level/scenery.hpp"

#include <algorithm>
#include <cmath>

#include "battle/game_map.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/resources.hpp"

ENGINE_COMPONENT(GE_BaseScenery);
ENGINE_COMPONENT(GE_SetPiece_MovingWater);
ENGINE_COMPONENT(LevelPicture);

namespace {

// At length 1 the two offsets add up to (70, 0, -70) at the tip, and to (-2.5, 0, -2.5) under the
// piece.
constexpr Vec3 shadowReach{72.5f, 0.f, -67.5f};
constexpr Vec3 shadowStart{-2.5f, 0.f, -2.5f};
constexpr float heightOfFullShadow = 250.f;

constexpr float waveHeight = 35.f;

}  // namespace

void GE_BaseScenery::describe(engine::Fields<GE_BaseScenery>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("castShadow", &GE_BaseScenery::castShadow);
    fields.optional("autoAdjustShadow", &GE_BaseScenery::autoAdjustShadow);
    fields.optional("shadowLengthMultiplyer", &GE_BaseScenery::shadowLengthMultiplyer);
}

// Needs an endShadow before the next call, or the shadow material would be saved as the original
// one.
void GE_BaseScenery::beginShadow(const engine::MaterialPtr& shadowMaterial) {
    if (!castShadow) return object().setActive(false);
    originalPosition = object().localPosition();
    if (auto* renderer = object().get<engine::MeshRenderer>()) {
        originalMaterial = renderer->sharedMaterial();
        renderer->setSharedMaterial(shadowMaterial);
    }
}

// Works from the saved position, not the current one, so steps do not add up and may come in any
// order.
void GE_BaseScenery::slideAlongShadow(float progress) {
    if (castShadow) object().setLocalPosition(originalPosition + shadowReach * progress * shadowLength() + shadowStart);
}

void GE_BaseScenery::endShadow() {
    // Comes before the test because beginShadow switched off the pieces that cast no shadow.
    object().setActive(true);
    if (!castShadow) return;
    object().setLocalPosition(originalPosition);
    if (auto* renderer = object().get<engine::MeshRenderer>()) renderer->setSharedMaterial(originalMaterial);
}

float GE_BaseScenery::shadowLength() const {
    const auto* renderer = object().get<engine::MeshRenderer>();
    if (!autoAdjustShadow || !renderer) return shadowLengthMultiplyer;
    // A piece 500 high gets 2; the limits are reached at heights of 25 and 625.
    return std::clamp(renderer->bounds().size().y / heightOfFullShadow, 0.1f, 2.5f);
}

void GE_SetPiece_MovingWater::describe(engine::Fields<GE_SetPiece_MovingWater>& fields) {
    fields.required("waterPlain", &GE_SetPiece_MovingWater::waterPlain);
}

void GE_SetPiece_MovingWater::update() {
    const float phase = GE_GameMap::instance->timeSig * 0.5f * 1.3f;
    for (Vec3& vertex : waterPlain->ownMesh().editVertices()) {
        // Replaces the vertex's own height instead of adding to it, so the mesh swings between -35
        // and 35 around its local zero. With the time factor of 0.65, one swing takes about 9.7
        // game seconds.
        vertex.y = waveHeight * std::sin(phase + vertex.x * 200.1f + (vertex.z + _baseX) * 0.015f);
    }
}

void LevelPicture::describe(engine::Fields<LevelPicture>& fields) { fields.required("texture", &LevelPicture::texture); }

void LevelPicture::awake() {
    const Ref renderer = object().get<engine::MeshRenderer>();
    renderer->ownMaterial().mainTexture = engine::resources::texture(texture);
    if (!renderer->sharedMaterial()->mainTexture) engine::log::error("there is no level picture {}", texture);
}
