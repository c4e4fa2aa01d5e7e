/*
 * Advances the map by one frame and runs its timed sequences. Nothing happens until the map is
 * initialised; then the steps run in a fixed order, with the camera moved before the lesson
 * markers ask whether it rests. Plain members arm the sequences: `_soldierDownSeq` and
 * `_levelCheatGibNum` run while positive and count themselves down, and the lists of waiting
 * markers and deployments are emptied as they are used. `setSoldierDown` starts the slow motion
 * that `runSoldierDown` carries through to the hero's panel.
 */
#include <limits>
#include <utility>

#include "battle/fx_manager.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "data/hero_record.hpp"
#include "enemies/effects/soldier_down.hpp"
#include "enemies/gib_type.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "framework/mesh_util.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "hud/map_markers.hpp"
#include "units/hq.hpp"

namespace {

constexpr float lethalDamage = std::numeric_limits<float>::max();
constexpr float secondsPerSurvivor = 1.f;

constexpr float healthThatCallsHelp = 0.5f;
constexpr float helpMessageSeconds = 6.5f;

constexpr float soldierDownSeconds = 2.8f;
constexpr float soldierDownRecoverySeconds = 1.5f;
constexpr float slowestMotion = 0.25f;
constexpr float slowdownPerFrame = 0.05f;

}  // namespace

void GE_GameMap::update() {
    if (!initialised) return;
    _ground.restoreWhenDue();
    if (GE_Main::instance->missionRunning()) MissionDuration += QVTime::deltaTime;
    timeSig += QVTime::deltaTime;

    if (_panDragHint) flickerDragHint();
    if (_enemyApocalypseMode) killOffSurvivors();
    if (_missionManager->missionIsRunning()) helpDamagedHQ();
    _rings.update(*this, _unitManager->getSelectedUnits());
    updateCamera(false);
    if (!_lessonMarkersAwaitingCamera.empty() && _camera.atRest()) revealLessonMarkers();
    _ground.renderGibs();
    if (_missionManager->missionIsRunning() && _soldierDownSeq > 0.f) runSoldierDown();

    if (engine::input::pressed(engine::Key::space) && _unitManager->getHQ())
        targetCameraOnUnit(_unitManager->getHQ(), 1.f);
    _camera.steerByKeyboard();
    if (_levelCheatGibNum > 0.f) showerGibs();
    QVCoreSystem::update();
}

// During the first quarter of every second.
void GE_GameMap::flickerDragHint() {
    // The second test cuts the quarter short: its count passes 10 at 11 / 80 of a second, so the
    // hint is blue once a second, from about 0.14 to 0.25.
    const bool blue = engine::truncToInt(timeSig * 120.f) % 120 < 30 && engine::truncToInt(timeSig * 80.f) % 20 > 10;
    QVMeshUtil::setMeshColorOnObject(_panDragHint->object(), blue ? BRAXOAssets::gcol_btnBlue : engine::colors::white);
}

void GE_GameMap::revealLessonMarkers() {
    // The list is emptied before the loop, so each marker is revealed once; one that has gone in
    // the meantime is skipped.
    for (const auto& marker : std::exchange(_lessonMarkersAwaitingCamera, {}))
        if (marker) marker->object().setActive(true);
}

void GE_GameMap::killOffSurvivors() {
    _enemyApocalypseTimer += QVTime::deltaTime;
    if (_enemyApocalypseTimer <= secondsPerSurvivor) return;
    // Set to zero rather than reduced by the interval, so a long frame still costs one enemy and
    // not several.
    _enemyApocalypseTimer = 0.f;
    if (_unitManager->getEnemies().empty()) return;

    // Of every type, since an enemy may be immune to one.
    const Ref<GE_BaseUnit> victim = QVTools::getRandomElementFromList(_unitManager->getEnemies());
    for (const auto type : {dmgType::fire, dmgType::energy, dmgType::physical}) {
        // Tested before each hit, since the one before may already have removed the victim.
        if (victim) victim->dealDamage(lethalDamage, type, nullptr);
    }
}

void GE_GameMap::helpDamagedHQ() {
    const GE_DovaVoduHQ* hq = _unitManager->getHQ();
    // Health of exactly 0.5 does not call for help yet. Emptying the list below is what keeps the
    // help from coming again.
    if (_handHoldDeployments.empty() || !hq || hq->getHealthP() >= healthThatCallsHelp) return;
    for (const auto& tag : std::exchange(_handHoldDeployments, {})) handleCustomDeploy(tag);
    UI_Screen_Gameplay::instance->setCustomHUDMSG(
        "Your HQ has taken heavy damage! we're helping you out, just this once.", helpMessageSeconds);
}

void GE_GameMap::setSoldierDown(GE_BaseHero* hero) {
    // The record is kept and not the hero, so the panel can open 2.8 seconds later without the
    // hero's object.
    _deadHeroRecord = hero->datafile;
    _soldierDownSeq = soldierDownSeconds;
    SceneObject& marker = createCustomSprite<GE_HUDObj_SoldierDown>(names::sprite("gSoldierDown"))->object();
    marker.setLocalScale(0.5f);
    marker.setPosition(hero->hitPoint() + Vec3(0.f, 100.f, 0.f));
}

void GE_GameMap::runSoldierDown() {
    // Unscaled, or the slow motion would stretch its own duration. Down to 1.5 seconds left, the
    // speed drops by 0.05 a frame to about 0.25; then it climbs back with the time, and at 0.75
    // left it is 0.5 x 0.75 + 0.25 = 0.625.
    _soldierDownSeq -= QVTime::deltaTimeUnscaled;
    float& speed = GE_Main::instance->engineTimeScaleMultiplier;
    if (_soldierDownSeq < soldierDownRecoverySeconds) {
        // Deliberately unclamped: the last step ends a hair above full speed.
        speed = (1.f - _soldierDownSeq / soldierDownRecoverySeconds) * (1.f - slowestMotion) + slowestMotion;
    } else if (speed > slowestMotion) {
        speed -= slowdownPerFrame;
    }
    if (_soldierDownSeq > 0.f) return;

    engine::log::info("_soldierDownSeq is done > _deadHero: {}", _deadHeroRecord ? _deadHeroRecord->heroName : "");
    if (const auto record = std::exchange(_deadHeroRecord, nullptr))
        UI_Screen_Gameplay::instance->OpenHeroDiedPanel(record);
}

void GE_GameMap::showerGibs() {
    const float force = engine::showRandom().value() * 5.f;
    _fxManager->createShrapExplosionAt(_levelCheatLoc + Vec3(0.f, 40.f, 0.f), 1, force, ENUM_gibType::horror,
                                       {0.f, 5.f, 0.f}, false, false, false, false);
    // Counts seconds, not pieces: a value of 3 gives one burst a frame for about three seconds.
    _levelCheatGibNum -= QVTime::deltaTime;
}
