/*
 * Builds a level and its mission from their names, in steps that depend on their order. The
 * arrangement is checked and instantiated before anything reads `_lvl`. The look and the markers
 * then queue the ground base and the decals on `_ground`, and `paintGround` adds the tiles and
 * paints both queues into them. Placement markers are read and destroyed: build points become
 * inactive towers with a delayed deployment, and the HQ marker leaves its position behind. The
 * mission comes last, and `loadMapAndMission` returns false if either the level or the mission
 * fails.
 */
#include <fmt/format.h>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/level/level_arrangement.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/map/world_look.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "framework/device_data.hpp"
#include "framework/sound_manager.hpp"
#include "services/analytics.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

using DelayMode = GE_DelayedDeployment::ENUM_DelayMode;

namespace {

// The depth is about 1448. Seen along the slanting line that `groundBasePosition` follows, at 45
// degrees, that shortens to 1448 x 0.707 = 1024, so a tile looks as deep as it is wide.
constexpr Vec2 tileSize{1024.f, 1024.f * 1.414214f};
constexpr float groundThickness = 200.f;
/// Below and behind the tiles along the line of sight of their cameras, so that it is painted under everything.
constexpr Vec3 groundBasePosition{0.f, -500.f, 500.f};
constexpr float shadowBias = 20.f;

struct Grid {
    int columns;
    int rows;
};

// Columns times rows is also the number of tiles that `hasAllParts` demands. The default case
// serves `small2x2`.
Grid gridOf(GROUND_CONFIG_PROFILE profile) {
    switch (profile) {
    case GROUND_CONFIG_PROFILE::square3x3: return {3, 3};
    case GROUND_CONFIG_PROFILE::wide4x2: return {4, 2};
    case GROUND_CONFIG_PROFILE::tall2x4: return {2, 4};
    default: return {2, 2};
    }
}

// The square grids deliberately keep the mid factor of the level before.
CameraLimits cameraLimitsOf(GROUND_CONFIG_PROFILE profile, float keptMidFactor) {
    const float r = QVDeviceData::ratioMultier();
    const float s = QVDeviceData::ratioSurplusP();
    // clang-format off
    switch (profile) {
    //                      side, far and near                                      top, far and near, mid        bottom            turn         range
    case GROUND_CONFIG_PROFILE::small2x2:
        // The far side limit shrinks with the square of `r` and the near one more slowly: an `r`
        // of 1 gives 800 and 950, an `r` of 2 gives 200 and about 633.
        return {800.f / (r * r),          950.f / ((r - 1.f) * 0.5f + 1.f), -385.f,  50.f, keptMidFactor, -1735.f, -2500.f, 1225.f / r, 3170.f};
    case GROUND_CONFIG_PROFILE::square3x3:
        return {1060.f / r,               1420.f * r - 1525.f * s,            80.f, 800.f, keptMidFactor, -2200.f, -3370.f, 2400.f / r, 4200.f};
    case GROUND_CONFIG_PROFILE::wide4x2:
        return {2000.f / r - 600.f * s,   2000.f * r - 2200.f * s,          -450.f, -50.f, 150.f,         -1420.f, -2300.f, 2100.f,     4200.f};
    default:
        // Serves `tall2x4`, and differs from the wide grid just in the far top limit, -580 in
        // place of -450.
        return {2000.f / r - 600.f * s,   2000.f * r - 2200.f * s,          -580.f, -50.f, 150.f,         -1420.f, -2300.f, 2100.f,     4200.f};
    }
    // clang-format on
}

// Later steps follow `towerPlacements` and `hqPLacement` without testing them again, so a level
// has to pass here first. The tile count must match exactly: a 3 by 3 grid needs 9 entries in
// `groundList`, and `extraGroundList` does not count towards them.
bool hasAllParts(const GE_LevelArrangement& level) {
    const Grid grid = gridOf(level.groundConfig);
    return std::ssize(level.groundList) == grid.columns * grid.rows && level.solidCollidersContainer &&
           level.groundDecalsContainer && level.towerPlacements && level.heroPlacements && level.hqPLacement;
}

// Replaces the HQ's own `dmgDampen` on the levels listed; an empty result leaves that value alone.
// Level numbers start at 0, so number 0 keeps the HQ's value, as do those from 7 up.
std::optional<float> beginnerDamageShare(int levelNum) {
    if (levelNum >= 1 && levelNum <= 4) return 0.3f;
    if (levelNum == 5) return 0.5f;
    if (levelNum == 6) return 0.8f;
    return std::nullopt;
}

// A null object, or one without a mesh renderer, is passed over, so callers can hand in the result
// of a search unchecked. The object itself stays active.
void hideRenderer(SceneObject* object) {
    if (auto* renderer = object ? object->get<engine::MeshRenderer>() : nullptr) renderer->setEnabled(false);
}

}  // namespace

bool GE_GameMap::loadMapAndMission(const std::string& mapName, const std::string& missionName) {
    // Runs before the level is known to be playable, so a failed load still leaves the units and
    // the state of the last level reset.
    resetForNewLevel();
    if (!placeLevel(mapName)) return false;
    QVSoundManager::instance->setMusic(_lvl->musicOverride.empty() ? "music_horror" : _lvl->musicOverride, true);
    setUpCamera();
    setUpGroundLook();
    readMarkers();
    placeHQ();
    paintGround();
    // A failure here comes after the level has been placed and painted, and returns with that
    // level still in `_lvl`, no start event logged and `MissionDuration` not set back.
    if (!loadMission(missionName)) return false;

    const GE_Main& main = *GE_Main::instance;
    Analytics::LogEvent("Game - Start", false,
                        {"mission number", fmt::format("{:02}", main.getLevelNum() + 1), "mission name", mapName,
                         "endless", main.endlessMode ? "TRUE" : "FALSE"});
    MissionDuration = 0.f;
    return true;
}

void GE_GameMap::resetForNewLevel() {
    GE_Main& main = *GE_Main::instance;
    main.resumeGame();
    // `runSoldierDown` slows the game through `engineTimeScaleMultiplier`; without this, a level
    // left in slow motion would hand its speed on to the next.
    main.baseTimeScale = main.debugTimeScaleMultiplier = main.engineTimeScaleMultiplier = 1.f;
    engine::clock::setTimeScale(1.f);

    _unitManager->clearPreppedAbility();
    _unitManager->reset();
    _rings.startLevel(*this);

    _achievement_TowerBuilt = _achievement_OnlyRockets = _achievement_NoUpgrades = false;
    _enemyApocalypseMode = false;
    _pendingXP = 0;
    rewardGivenThisLevel = false;
    _handHoldDeployments.clear();
}

// The parts are checked on the prefab itself, so a level that is missing or incomplete is never
// instantiated and `_lvl` keeps what it held.
bool GE_GameMap::placeLevel(const std::string& mapName) {
    const engine::Template* prefab = BRAXOAssets::instance->getLevelByName(mapName);
    const auto* arrangement = prefab ? prefab->get<GE_LevelArrangement>() : nullptr;
    if (!arrangement || !hasAllParts(*arrangement)) {
        engine::log::error("the level {} cannot be played: it is {}", mapName, prefab ? "incomplete" : "missing");
        return false;
    }
    _lvl = createTypedObjectFromPrefab<GE_LevelArrangement>(prefab);
    return true;
}

void GE_GameMap::setUpCamera() {
    const Grid grid = gridOf(_lvl->groundConfig);
    // Twice the map each way, so that every screen point has ground under it.
    groundCollider->setLocalScale({2.f * tileSize.x * static_cast<float>(grid.columns), groundThickness,
                                   2.f * tileSize.y * static_cast<float>(grid.rows)});
    // Lowered by half its thickness, so that its top face lies at height 0: 200 thick, centred at
    // -100.
    groundCollider->setPosition({0.f, -groundThickness / 2.f, 0.f});

    const auto& start = _lvl->initialCameraTarget;
    // The old limits are read while the arguments are built, before `startLevel` replaces them;
    // that is how the mid factor carries over from level to level.
    _camera.startLevel(cameraLimitsOf(_lvl->groundConfig, _camera.limits().zTopLimitMidFactor), _lvl->initialCameraZoom,
                       start ? std::optional(start->position()) : std::nullopt);
}

void GE_GameMap::setUpGroundLook() {
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    const auto [base, look] = [&]() -> std::pair<const engine::Template*, const WorldLook*> {
        switch (_lvl->groundTexture) {
        case GROUND_TEXTURE::steamCrust: return {assets.ground_steamcrust, steamcrustLook};
        case GROUND_TEXTURE::horror: return {assets.ground_horror, horrorLook};
        case GROUND_TEXTURE::robo: return {assets.ground_robo, roboLook};
        }
        engine::log::error("> invalid ground texture");
        // A value outside the enum gets the steamcrust base with a null look, which below means a
        // black background under steamcrust light.
        return {assets.ground_steamcrust, nullptr};
    }();
    mapCamera->backgroundColor = look ? look->bgColor : engine::colors::black;
    applyLight(look ? *look : *steamcrustLook);
    lightIntensity = mapLight->intensity;

    if (QVBaseObject* ground = createObjectFromPrefab(base)) {
        ground->object().setPosition(groundBasePosition);
        ground->object().setLayerRecursively(groundDecals->layer());
        // Just queued here. `paintGround` has it painted after the tiles exist, and it is
        // destructed after that.
        _ground.addBakeObject(*ground);
    }
}

// Appends to what the list already holds and stops at a node found in it. A null start adds
// nothing; A to B to C and back to B gives A, B, C.
void GE_GameMap::linkWPNodesInList(std::vector<GE_EditorWayPoint*>& ewpList, GE_EditorWayPoint* currentNode) {
    // A chain that loops back ends where it would repeat.
    for (auto* node = currentNode; node && std::ranges::count(ewpList, node) == 0; node = node->nextNode)
        ewpList.push_back(node);
}

void GE_GameMap::readMarkers() {
    if (_lvl->namedPositionalNodesContainer) {
        for (const SceneObject* node : _lvl->namedPositionalNodesContainer->children())
            _namedPositionNodes.emplace(node->name(), node->position());
    }
    for (SceneObject* decal : _lvl->getGroundDecals()) _ground.addDecal(*decal);

    for (const auto& firstNode : _lvl->wpBaseNodes) {
        std::vector<GE_EditorWayPoint*> chain;
        // The whole chain is gathered before the loop below destroys its objects, because the walk
        // reads each node's link to the next.
        linkWPNodesInList(chain, firstNode ? firstNode->get<GE_EditorWayPoint>() : nullptr);
        for (GE_EditorWayPoint* waypoint : chain) {
            _unitManager->addWaypoint(*waypoint);
            waypoint->object().destroy();
        }
    }
    for (SceneObject* marker : _lvl->towerPlacements->children()) placeBuildPoint(*marker);
}

void GE_GameMap::placeBuildPoint(SceneObject& marker) {
    // The marker's position and placement are still read below, so this counts on `destroy`
    // leaving the object readable for the rest of the call.
    marker.destroy();
    GE_BaseTower* tower = _unitManager->spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    if (!tower) return;
    tower->setPosition(marker.position());
    tower->object().setActive(false);

    GE_DelayedDeployment& drop = makeTowerDeployment(*tower);
    if (const auto* placement = marker.get<GE_TowerPlacement>()) {
        prepareTaggedBuildPoint(*placement, *tower, drop);
    } else {
        // With a random value between 0 and 1 the delay falls between 1 and 3.5, so that untagged
        // points do not all appear together.
        drop.setMode(DelayMode::noInstall_normalReveal, 1.f + 2.5f * engine::random().value());
    }
}

void GE_GameMap::prepareTaggedBuildPoint(const GE_TowerPlacement& placement, GE_BaseTower& tower,
                                         GE_DelayedDeployment& drop) {
    if (!placement.identifierName.empty()) _identifiableTowers.emplace(placement.identifierName, &tower);
    if (placement.prebuiltTowerType != towerArchType::NONE) {
        // Has to come before the mode is chosen, since `hasInstallation` below tells a prebuilt
        // tower from an empty point.
        tower.installTurret(placement.prebuiltTowerType, false, placement.prebuiltLevel);
        if (tower.hasWeapon()) tower.weapon()->object().setActive(false);
    }
    drop.deploymentID = placement.identifierName;
    drop.deployMSG = tower.UnitName();

    // An empty point that is deployed by default passes through here with the mode that
    // `makeTowerDeployment` gave it.
    if (!tower.hasInstallation()) {
        if (!placement.deployedByDefault)
            drop.setMode(DelayMode::noInstall_customReveal, 1.f + engine::random().value());
    } else if (placement.deployedByDefault) {
        drop.setMode(DelayMode::hasInstall_customDeploy, 3.f + engine::random().value());
        drop.initateDeployment();
    } else {
        // Armed but not started, unlike the case above, so this drop waits until something else
        // initiates it.
        drop.setMode(DelayMode::hasInstall_customDeploy, 3.f);
    }
}

void GE_GameMap::placeHQ() {
    // Drops the height, so that the HQ stands on the ground: (120, 35, -40) becomes (120, 0, -40).
    // It is set for the tutorial too, ahead of the return below.
    _hqPosition = _lvl->hqPLacement->position() * Vec3(1.f, 0.f, 1.f);
    _lvl->hqPLacement->destroy();
    // The tutorial's script brings its HQ in later.
    if (tutorialMode) return;

    GE_DovaVoduHQ& hq = dropInHQ();
    hq.dmgDampen = beginnerDamageShare(GE_Main::instance->getLevelNum()).value_or(hq.dmgDampen);
    hq.hqTower = mountHQTurret(hq);
    if (hq.hqTower) hideRenderer(hq.hqTower->baseObj);
}

// Returns null where the level asks for no turret, for `_auto` and `rift`, and where the spawn
// fails; `placeHQ` stores that null in `hqTower` and tests it before use.
GE_BaseTower* GE_GameMap::mountHQTurret(GE_DovaVoduHQ& hq) {
    const towerArchType type = _lvl->hqDefenseType;
    if (type == towerArchType::NONE || type == towerArchType::_auto || type == towerArchType::rift) return nullptr;

    GE_BaseTower* turret = _unitManager->spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    if (!turret) return nullptr;
    turret->isHQTower = true;
    turret->setPosition(hq.towerLoc->position());
    turret->object().setParent(&hq.object());
    turret->installTurret(type, false, _lvl->hqDefenseLevel);
    hideRenderer(turret->object().findNamed("uiTowerPlacementMarker"));
    if (turret->hasWeapon()) turret->weapon()->object().setEulerAngles({0.f, 90.f, 0.f});
    return turret;
}

void GE_GameMap::paintGround() {
    // Has to precede the loops below, because tiles added earlier would have no shadow camera.
    if (!GE_Main::SupportsLights) _ground.enableShadowCameras();
    const int rows = gridOf(_lvl->groundConfig).rows;
    int index = 0;
    for (const auto& tile : _lvl->groundList) {
        // Tiles are listed column by column, so dividing by the rows gives the column and the
        // remainder the row: in a 4 by 2 grid, index 5 is named groundTex_2_1.
        _ground.addTile(*tile, fmt::format("groundTex_{}_{}", index / rows, index % rows), groundShader);
        ++index;
    }
    for (const auto& tile : _lvl->extraGroundList) _ground.addTile(*tile, "", groundShader);

    // Called after the last tile is added, since the queued objects are destructed or switched off
    // once painted and a later tile would miss them.
    _ground.renderGroundDecals();
    if (GE_Main::SupportsLights) {
        // Without light support, painted shadows are made at quality level 0 alone; higher levels
        // get neither kind.
        mapLight->shadowBias = shadowBias;
    } else if (engine::display::qualityLevel() == 0) {
        _ground.renderEnvironmentalShadows(_lvl->getSolidScenery(), shadowMaterial);
    }
}

bool GE_GameMap::loadMission(const std::string& missionName) {
    _missionManager->clearMissionData();
    const bool playable = GE_Main::instance->endlessMode ? _missionManager->loadEndlessMission(missionName)
                                                         : _missionManager->loadMission(missionName);
    if (!playable) return false;
    if (tutorialMode) _missionManager->beginMission();
    // Taken after the load, so that the money is that of the mission just read and not of the one
    // cleared above.
    _buildMoney = _missionManager->startingCash;
    return true;
}
