/*
 * Sets up the battle map once, empties it between levels, and answers questions about named
 * places, tagged towers and build money. init attaches the cameras, adds the three subsystems and
 * fills the field pools; these outlive a level. clearMap then removes what a level has put below
 * the map and resets the values that would leak into the next one. Build money passes through a
 * shared multiplier that heroes raise as they are deployed.
 */
#include "battle/game_map.hpp"

#include "battle/fx_manager.hpp"
#include "battle/game_controller.hpp"
#include "battle/level/level_arrangement.hpp"
#include "battle/map/world_look.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/resources/fields.hpp"
#include "heroes/hero.hpp"
#include "units/towers/tower.hpp"

ENGINE_COMPONENT(GE_GameMap);

namespace {

constexpr Color shadowColor{0.28f, 0.13f, 0.f, 0.014f};
constexpr float bigHeadScale = 3.f;

bool isRocketClass(towerArchType type) {
    // Relies on the order of the enum: whatever is declared from rocket up to AABattery counts as
    // a rocket tower.
    return type >= towerArchType::rocket && type <= towerArchType::AABattery;
}

// The framework's sweep passes over inactive objects, such as a build point that was never revealed.
void destructDormantBelow(SceneObject& parent) {
    // Walks a copy of the list, because destructing a child may change the parent's own list.
    for (SceneObject* child : std::vector(parent.children())) {
        auto* object = child->get<QVBaseObject>();
        // Pooled objects are passed over together with what hangs below them, since the field
        // pools live under the map and are filled only in init.
        if (object && object->isMemberOfObjectPool()) continue;
        if (object && !child->isDoomed()) object->destruct();
        // The next level may begin in this very frame, and must not meet what is left of this one.
        if (child->isDoomed()) child->setActive(false);
        // Only plain scene nodes are searched further down; a framework object is left to clear up
        // its own children.
        if (!object) destructDormantBelow(*child);
    }
}

}  // namespace

void GE_GameMap::describe(engine::Fields<GE_GameMap>& fields) {
    fields.required("mapCamera", &GE_GameMap::mapCamera);
    fields.required("HUDOLCamera", &GE_GameMap::HUDOLCamera);
    fields.required("mapLight", &GE_GameMap::mapLight);
    fields.required("groundCollider", &GE_GameMap::groundCollider);
    fields.required("groundDecals", &GE_GameMap::groundDecals);
    fields.required("groundShader", &GE_GameMap::groundShader);
    fields.required("shadowMaterial", &GE_GameMap::shadowMaterial);
    fields.required("steamcrustLook", &GE_GameMap::steamcrustLook);
    fields.required("horrorLook", &GE_GameMap::horrorLook);
    fields.required("roboLook", &GE_GameMap::roboLook);
}

void GE_GameMap::init() {
    instance = this;
    QVCoreSystem::init();
    currentCam = mapCamera;
    shadowMaterial->color = shadowColor;
    _camera.attach(*mapCamera, *HUDOLCamera);

    // The casts are unchecked, so each string must name the very class its result is cast to.
    _unitManager = static_cast<GE_SubSys_UnitManager*>(addSubSystem("GE_SubSys_UnitManager", ""));
    _fxManager = static_cast<GE_SubSys_FXManager*>(addSubSystem("GE_SubSys_FXManager", ""));
    _missionManager = static_cast<GE_SubSys_MissionManager*>(addSubSystem("GE_SubSys_MissionManager", ""));

    const BRAXOAssets& assets = *BRAXOAssets::instance;
    _objPool_disruptionFields = fieldPool(assets.dynForce_disruptionField, 3);
    _objPool_quantumFields = fieldPool(assets.dynForce_quantumField, 3);
    _objPool_cloakingFields = fieldPool(assets.dynForce_cloakingField, 12);
    initialised = true;
}

// Builds the objects in advance and hangs the pool's container below the map. A prefab that yields
// no object is skipped, so the pool may hold fewer than count.
std::unique_ptr<QVObjectPool> GE_GameMap::fieldPool(const engine::Template* prefab, int count) {
    auto pool = std::make_unique<QVObjectPool>();
    pool->container->setParent(&object());
    for (int i = 0; i < count; ++i) {
        if (QVBaseObject* field = createObjectFromPrefab(prefab)) pool->addObjectToPool(field);
    }
    return pool;
}

void GE_GameMap::startGame(QVBaseObject* /*obj*/) {
    _fxManager->reset();
}

// The ground goes first, while its tiles and cameras still stand, then the live objects, then the
// dormant ones that the first sweep leaves. The lookups are emptied only afterwards, so that they
// do not hand out what has been destroyed.
void GE_GameMap::clearMap() {
    _ground.clear();
    destructObjects();
    destructDormantBelow(object());
    _fxManager->reset();
    _missionManager->clearMissionData();
    _missionManager->setMissionState(GE_SubSys_MissionManager::missionState::suspended);

    mapCamera->backgroundColor = engine::colors::black;
    applyLight(*steamcrustLook);
    _camera.shake(0.f);

    _lvl = nullptr;
    _namedPositionNodes.clear();
    _identifiableTowers.clear();
    _delayedTowerPlacements.clear();
    _mapMarkers.clear();
    _lessonMarkersAwaitingCamera.clear();
    _buildMoneyMultiplyer = 1.f;
    _levelCheatGibNum = 0.f;
    // A mission that is retried from the pause panel must not inherit the last one's slow motion.
    _soldierDownSeq = 0.f;
}

void GE_GameMap::applyLight(const WorldLook& look) {
    if (GE_Main::SupportsLights) look.applyTo(*mapLight);
}

GE_LevelArrangement* GE_GameMap::level() const {
    return _lvl;
}

// An unknown name gives the origin and a warning, so a caller cannot tell it from a node that
// really lies there.
Vec3 GE_GameMap::getPositionOfNamedNode(std::string_view inNodeName) const {
    if (const auto node = _namedPositionNodes.find(inNodeName); node != _namedPositionNodes.end()) return node->second;
    engine::log::warning("node name not found: {}", inNodeName);
    return Vec3(0.f);
}

GE_BaseTower* GE_GameMap::taggedTower(std::string_view tag) const {
    const auto entry = _identifiableTowers.find(tag);
    return entry == _identifiableTowers.end() ? nullptr : entry->second.get();
}

void GE_GameMap::giveBuildMoney(int inMoney) {
    // The fraction is cut off at each call: 25 at a factor of 1.1 gives 27, and 3 at 1.5 gives 4,
    // so two such gifts make 8, not 9.
    _buildMoney += engine::truncToInt(static_cast<float>(inMoney) * _buildMoneyMultiplyer);
}

// A negative sum is refused outright, but one that is too large is logged and still spent, down to
// zero: 150 out of 100 leaves 0.
void GE_GameMap::spendBuildMoney(int inVal) {
    if (inVal < 0) return engine::log::error("spendBuildMoney > value is negative, and would therefore ADD money");
    if (inVal > _buildMoney) engine::log::error("money went negative");
    _buildMoney = std::max(_buildMoney - inVal, 0);
}

void GE_GameMap::TowerBuilt(towerArchType inTowerType) {
    const bool isFirst = !std::exchange(_achievement_TowerBuilt, true);
    // The first tower decides the start value, and one tower of another kind turns it off for
    // good: rocket, rocket, other, rocket gives true, true, false, false.
    _achievement_OnlyRockets = isRocketClass(inTowerType) && (isFirst || _achievement_OnlyRockets);
    // Set with the first tower only, so that a later build does not turn it back on.
    if (isFirst) _achievement_NoUpgrades = true;
}

void GE_GameMap::BigHeadMode() {
    // A unit that is not a GE_BaseHero becomes null in the cast, and the overload below ignores
    // null.
    for (const auto& hero : _unitManager->getHeroes()) BigHeadMode(dynamic_cast<GE_BaseHero*>(hero.get()));
}

void GE_GameMap::BigHeadMode(GE_BaseHero* hero) {
    if (!hero) return;
    hero->object().forEachInTree([](SceneObject& part) {
        // Matches "head" in lower case anywhere in a part's name. The scale is set, not
        // multiplied, so a second call changes nothing.
        if (part.name().find("head") != std::string::npos) part.setLocalScale(bigHeadScale);
    });
}
