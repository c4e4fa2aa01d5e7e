/*
 * Steers a living enemy frame by frame. The objective mode decides what update does: walk the
 * waypoints, circle and attack the HQ, or wander when there is no path or HQ. The modes work by
 * moving _targetPosition and choosing _aggressionTarget, while timers hold the enemy still or turn
 * it on a hero for a time. Once the enemy is dying, update does nothing but advance the dissolve.
 */
#include "enemies/enemy.hpp"

#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "hud/gameplay_screen.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/hq.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_BaseEnemy);

namespace {

/// Above every lighting quality, so enemy weapons never get a light.
constexpr int weaponLightImportance = 4;
/// The movement goal covers this share of the way to where it should be in each frame, however long that is.
constexpr float goalEase = 0.1f;
constexpr float maxHQCircleDist = 230.f;
/// Ahead of every enemy that is still on a path.
constexpr float metricAtHQ = 100.f;
constexpr float distractionSeconds = 5.f;

float fastestAffordableDissolve() {
    return GE_Main::currentPerformanceSetting == GE_Main::performanceSetting::low ? 1.f : 1.5f;
}

}  // namespace

void GE_BaseEnemy::describe(engine::Fields<GE_BaseEnemy>& fields) {
    fields.inherit<GE_BaseUnit>();
    fields.optional("unitInfo", &GE_BaseEnemy::unitInfo);
    fields.optional("killMoney", &GE_BaseEnemy::killMoney);
    fields.optional("baseXPModifier", &GE_BaseEnemy::baseXPModifier);
    fields.optional("transformationUnits", &GE_BaseEnemy::transformationUnits);
    fields.optional("gibType", &GE_BaseEnemy::gibType);
    fields.optional("shrapNum", &GE_BaseEnemy::shrapNum);
    fields.optional("numLineEntrails", &GE_BaseEnemy::numLineEntrails);
    fields.optional("numSmokeEntrails", &GE_BaseEnemy::numSmokeEntrails);
    fields.optional("numSmokeyPuffEmitters", &GE_BaseEnemy::numSmokeyPuffEmitters);
    fields.optional("baseExplosiveMultiplier", &GE_BaseEnemy::baseExplosiveMultiplier);
    fields.optional("splatterScale", &GE_BaseEnemy::splatterScale);
    fields.optional("useDissolveEffectOnDeath", &GE_BaseEnemy::useDissolveEffectOnDeath);
    fields.optional("dyingEffectSpeed", &GE_BaseEnemy::_dyingEffectSpeed);
}

void GE_BaseEnemy::init() {
    // Speed is the share dissolved per second, so 1.5 takes two thirds of a second. The default
    // speed of 3 is above both limits, so a template must also set a lower speed to get the
    // effect.
    _playDyingEffect = useDissolveEffectOnDeath && _dyingEffectSpeed <= fastestAffordableDissolve();
    if (hitBox) fitHitBoxToModel();
    GE_BaseUnit::init();
}

/// Before the weapon and the health bar are added, and while the enemy is still unturned.
void GE_BaseEnemy::fitHitBoxToModel() {
    const engine::Bounds model = engine::visibleBounds(object());
    hitBox->object().setPosition(model.center());
    // The box size is local, so the world scale is divided out: a model 40 wide at scale 2 needs a
    // box 20 wide.
    hitBox->size = model.size() / object().worldScale();
}

void GE_BaseEnemy::update() {
    // A dissolving enemy skips the base update, movement and targeting. At a full slice, dissolve
    // has already called killUnit, so it must not run again.
    if (_isDying && _sliceAmount < 1.f) return dissolve();
    if (_hasDestructed)
        engine::log::error("BaseEnemy has destructed but is Updating anyway: {} this: {}", unitName, name());
    GE_BaseUnit::update();
    if (isDead() || isInUI) return;

    // Slowed enemies also halt for longer: at a speed multiplier of 0.5, a halt of one second
    // lasts two.
    _advancementInterupt -= QVTime::deltaTime * _moveSpeedMultiplyer;
    // The modes are tested in turn, not as alternatives, so an enemy that reaches the end of its
    // path starts on the HQ in the same frame. One that turns feral in assaultHQ begins to wander
    // in the next.
    if (_objectiveMode == objectiveMode::runPath) followPath();
    if (_objectiveMode == objectiveMode::goFeral) doFeralBehaviour();
    if (hqWarning) {
        placeHQWarning(25.f);
        if (!unitManager().getHQ()) dropHQWarning();
    }
    if (_objectiveMode == objectiveMode::destroyHQ) assaultHQ();
    _distractionTimer -= QVTime::deltaTime;
}

void GE_BaseEnemy::destruct() {
    dropHQWarning();
    GE_BaseUnit::destruct();
}

void GE_BaseEnemy::setWeapon(GE_BaseWeapon* weapon, SceneObject* mount) {
    GE_BaseUnit::setWeapon(weapon, mount);
    weapon->SetLightImportance(weaponLightImportance);
}

void GE_BaseEnemy::updateTotalTargets() {
    _totalTargetUnitsArray = unitManager().getHeroes();
    append(_totalTargetUnitsArray, unitManager().getTowers());
}

void GE_BaseEnemy::updateNearTargets() {
    // Forgets the old target before the new search. When attacking the HQ, assaultHQ fills the gap
    // again.
    _aggressionTarget = nullptr;
    GE_BaseUnit::updateNearTargets();
}

void GE_BaseEnemy::findAggressionTarget() {
    // Near the HQ, assaultHQ and dealDamage choose the target, and the usual search would overrule
    // them.
    if (_objectiveMode != objectiveMode::destroyHQ) GE_BaseUnit::findAggressionTarget();
}

const GE_PathWayPoint* GE_BaseEnemy::getFutureWaypoint(int nodesAhead) const {
    const int index = waypointIndex + nodesAhead;
    // With 10 waypoints and waypointIndex at 8, one node ahead is the last and two ahead gives
    // none. Negative steps look back along the path.
    if (!waypoints || index < 0 || index >= std::ssize(*waypoints)) return nullptr;
    return &(*waypoints)[static_cast<std::size_t>(index)];
}

void GE_BaseEnemy::jumptoWP(int wpIndex) {
    // The current index cancels out, so this checks wpIndex itself. An index off the path leaves
    // the enemy where it is.
    const GE_PathWayPoint* waypoint = getFutureWaypoint(wpIndex - waypointIndex);
    if (!waypoint) return;
    waypointIndex = wpIndex;
    drawPathOffset();
    setPosition(waypoint->nodePosition + _wpOffset);
    setTargetPosition(waypoint->nodePosition);
}

void GE_BaseEnemy::drawPathOffset() {
    _wpOffset = scatter(60.f, 0.f, 75.f);
}

void GE_BaseEnemy::followPath() {
    // Comes first because it may renew the halt that is tested before the goal is moved below.
    standAndFight();
    const GE_PathWayPoint* waypoint = getFutureWaypoint(0);
    if (!waypoint) return goFeral();
    // Index 3 of 12 waypoints gives 0.25. The value stays below 1, and so below metricAtHQ.
    genericSortingMetric = _pathProgress = static_cast<float>(waypointIndex) / static_cast<float>(waypoints->size());

    const Vec3 goal = waypoint->nodePosition + _wpOffset;
    const Vec3 toGoal = goal - position();
    // Height is ignored and each axis is tested alone, so 49 off on both counts as arrived, though
    // that is about 69 away.
    if (std::abs(toGoal.x) >= _wpDistThresh || std::abs(toGoal.z) >= _wpDistThresh) {
        if (_advancementInterupt < 0.f) ease(_targetPosition, goal, goalEase);
    } else if (getFutureWaypoint(1)) {
        ++waypointIndex;
        drawPathOffset();
    } else {
        setHQMode();
    }
}

void GE_BaseEnemy::standAndFight() {
    const GE_BaseUnit* target = _aggressionTarget;
    if (!target) return;
    // Each budget is shared by all targets of its kind: with 3 seconds for heroes, the second hero
    // met gets only what the first has left.
    float* budget = target->isHero() ? &heroAggression : target->isTower() ? &towerAggression : nullptr;
    if (!budget || *budget <= 0.f) return;
    *budget -= QVTime::deltaTime;
    // Each call renews the halt to _interuptVal, so the enemy stands a little longer after the
    // budget is spent.
    movementProgressionInterupt();
}

void GE_BaseEnemy::movementProgressionInterupt() {
    if (canMoveAndShoot || !canOnlyMoveForwards) return;
    _advancementInterupt = _interuptVal;
    _targetPosition = position();
    _isAtTargetPosition = true;
}

void GE_BaseEnemy::setHQMode() {
    _objectiveMode = objectiveMode::destroyHQ;
    if (!hqWarning && UI_Screen_Gameplay::instance) {
        hqWarning = UI_Screen_Gameplay::instance->createSpriteNamed(names::sprite("gHQWarning"));
        placeHQWarning(30.f);
        hqWarning->object().setLocalScale(0.33f);
    }
    // The mode is set before this check so that goFeral can replace it. The warning made above is
    // then dropped by update.
    GE_DovaVoduHQ* hq = unitManager().getHQ();
    if (!hq) return goFeral();
    _aggressionTarget = hq;
    // The side is drawn once and kept, so later steps in creepRoundHQ go on round the HQ the same
    // way.
    _hqLeftRight = MathLib::maybe() ? 1.f : -1.f;
    _currentRadianFromHQ = MathLib::getXZVec3DiffRadians(hq->position(), position()) + MathLib::R11 * _hqLeftRight;
}

void GE_BaseEnemy::placeHQWarning(float lift) {
    if (UI_Screen_Gameplay* screen = UI_Screen_Gameplay::instance)
        screen->updateHUDItemLocationOnMapItem(hitPoint(), hqWarning, {0.f, lift, 0.f}, true, true, false);
}

void GE_BaseEnemy::dropHQWarning() {
    // The battle screen ends its sprites when the mission ends, which may be in the frame in which the enemy goes.
    QVBaseObject* warning = std::exchange(hqWarning, nullptr);
    // A doomed sprite is already on its way out and must not be destructed twice.
    if (warning && !warning->object().isDoomed()) warning->destruct();
}

void GE_BaseEnemy::assaultHQ() {
    genericSortingMetric = metricAtHQ;
    const bool isDistracted = _distractionTimer >= 0.f;
    // While distracted, the enemy keeps the hero that provoked it. Otherwise the HQ is set again
    // in each frame.
    if (!_aggressionTarget || !isDistracted) _aggressionTarget = unitManager().getHQ();
    if (!_aggressionTarget) return goFeral();

    // A distracted enemy stands still as long as its target is valid. When it is not, the timer is
    // set to 0, which still counts as distracted, but update then takes off the frame time and the
    // HQ is the target again.
    if (!isDistracted)
        creepRoundHQ(_aggressionTarget->position());
    else if (validateAggressionTarget(_aggressionTarget))
        _targetPosition = position();
    else
        _distractionTimer = 0.f;
}

void GE_BaseEnemy::creepRoundHQ(Vec3 hqPosition) {
    // Stays 10 inside firing range: an attack radius of 200 gives a circle of 190, and one of 400
    // is capped at 230.
    const float radius = std::min(attackRadius() - 10.f, maxHQCircleDist);
    ease(_targetPosition, hqPosition + MathLib::radiansToXZVector3(_currentRadianFromHQ, radius), goalEase);
    // Only time spent at the goal counts, so the enemy rests for its 3 seconds or more after
    // arriving, not while walking.
    if (_isAtTargetPosition) _hqMoveTimer -= QVTime::deltaTime;
    if (_hqMoveTimer >= 0.f) return;
    _hqMoveTimer = 3.f + 3.f * roll();
    _currentRadianFromHQ += roll() * MathLib::R11 * _hqLeftRight;
}

void GE_BaseEnemy::doFeralBehaviour() {
    // The old goal stands until a roll passes 0.995, so the enemy keeps to one direction for a
    // while.
    if (roll() > 0.995f) _targetPosition = scatter(2000.f, 0.f, 1500.f);
}

void GE_BaseEnemy::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    // Stored before the base deals the damage, because that may kill the enemy, and payRewards
    // then asks who hit it last.
    _lastSourceUnit = source;
    GE_BaseUnit::dealDamage(dmg, dType, source);
    if (isDead() || !isProvokedBy(source)) return;
    _distractionTimer = distractionSeconds;
    _aggressionTarget = source;
}

bool GE_BaseEnemy::isProvokedBy(GE_BaseUnit* source) {
    if (!isThreateningHQ() || !source || !source->isHero() || !_wpn || firesAtAnyAngle()) return false;
    // With a temper of 40 the enemy turns once its health is below 60 per cent: 55 provokes it, 65
    // does not.
    return getHealthP() * 100.f < 100.f - temper &&
           engine::sqrDistance(groundPosition, source->groundPosition) < square(attackRadius()) &&
           validateAggressionTarget(source);
}
