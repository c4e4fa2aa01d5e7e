/*
 * Binds the fields of a level template to their names in the data and runs the little that a level
 * does by itself. After init has stripped the animators, update scrolls the water each frame for
 * as long as the level asks for it and has a material to scroll. The rest is data and lookups for
 * the code that builds the battlefield.
 */
#include "battle/level/level_arrangement.hpp"

#include "battle/level/scenery.hpp"
#include "battle/waypoints.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"

ENGINE_COMPONENT(GE_LevelArrangement);
ENGINE_COMPONENT(GE_TowerPlacement);
ENGINE_COMPONENT(GE_EditorWayPoint);

namespace {

// In texture units per second, -0.0165 and -0.0275, so a full pass takes about 61 and 36 seconds.
// Both must stay negative, because scrollWater wraps at -1 only.
constexpr Vec2 waterDriftPerSecond{-0.033f * 0.5f, -0.055f * 0.5f};

}  // namespace

void GE_LevelArrangement::describe(engine::Fields<GE_LevelArrangement>& fields) {
    using Level = GE_LevelArrangement;
    fields.inherit<QVBaseObject>();
    fields.optional("groundConfig", &Level::groundConfig);
    fields.optional("groundTexture", &Level::groundTexture);
    fields.required("groundList", &Level::groundList);
    fields.optional("extraGroundList", &Level::extraGroundList);
    fields.optional("musicOverride", &Level::musicOverride);
    fields.optional("animateWaterMaterial", &Level::animateWaterMaterial);
    fields.optional("waterPlainMaterial", &Level::waterPlainMaterial);
    fields.required("solidCollidersContainer", &Level::solidCollidersContainer);
    fields.required("groundDecalsContainer", &Level::groundDecalsContainer);
    fields.optional("namedPositionalNodesContainer", &Level::namedPositionalNodesContainer);
    fields.required("towerPlacements", &Level::towerPlacements);
    fields.required("heroPlacements", &Level::heroPlacements);
    fields.required("hqPLacement", &Level::hqPLacement);
    fields.optional("hqDefenseType", &Level::hqDefenseType);
    fields.optional("hqDefenseLevel", &Level::hqDefenseLevel);
    fields.required("wpBaseNodes", &Level::wpBaseNodes);
    fields.optional("initialCameraTarget", &Level::initialCameraTarget);
    fields.optional("initialCameraZoom", &Level::initialCameraZoom);
    fields.optional("recommendedHeroA", &Level::recommendedHeroA);
    fields.optional("recommendedHeroB", &Level::recommendedHeroB);
    fields.optional("recommendedHeroC", &Level::recommendedHeroC);
}

void GE_LevelArrangement::init() {
    QVBaseObject::init();
    // Scenery is static, even when it borrows an animated model.
    for (auto* animator : object().findAllInChildren<engine::Animator>(engine::Search::includeInactive)) {
        // Removes just the component, so the model stays. Inactive pieces are searched too, so
        // that one switched on later does not start to move.
        animator->destroyComponent();
    }
}

void GE_LevelArrangement::update() {
    QVBaseObject::update();
    // The material is optional but scrollWater dereferences it, so the flag is cleared first, and
    // stays cleared even if a material is set afterwards.
    if (!waterPlainMaterial) animateWaterMaterial = false;
    if (animateWaterMaterial) scrollWater();
}

void GE_LevelArrangement::scrollWater() {
    waterTexOX += QVTime::deltaTime * waterDriftPerSecond.x;
    waterTexOY += QVTime::deltaTime * waterDriftPerSecond.y;
    waterPlainMaterial->textureOffset = {waterTexOX, waterTexOY};
    // A repeating texture looks the same one unit on: -1.01 becomes -0.01 without a visible jump,
    // and the offset stays small enough to add tiny frame steps precisely.
    if (waterTexOX < -1.f) waterTexOX += 1.f;
    if (waterTexOY < -1.f) waterTexOY += 1.f;
}

// Take this list before a shadow pass and keep it: beginShadow switches some pieces off, and this
// search does not ask for inactive ones.
std::vector<GE_BaseScenery*> GE_LevelArrangement::getSolidScenery() const {
    return solidCollidersContainer->findAllInChildren<GE_BaseScenery>();
}

// The enumerator's name in capitals, so steamCrust gives STEAMCRUST and renaming an enumerator
// changes the text.
std::string GE_LevelArrangement::GetWorldName() const {
    return engine::toUpper(engine::enumName(groundTexture));
}

void GE_TowerPlacement::describe(engine::Fields<GE_TowerPlacement>& fields) {
    fields.optional("prebuiltTowerType", &GE_TowerPlacement::prebuiltTowerType);
    fields.optional("prebuiltLevel", &GE_TowerPlacement::prebuiltLevel);
    fields.optional("identifierName", &GE_TowerPlacement::identifierName);
    fields.optional("deployedByDefault", &GE_TowerPlacement::deployedByDefault);
}

void GE_EditorWayPoint::describe(engine::Fields<GE_EditorWayPoint>& fields) {
    fields.required("pathID", &GE_EditorWayPoint::pathID);
    fields.optional("nextNode", &GE_EditorWayPoint::nextNode);
}
