/*
 * Leads the boss round a ring of named map nodes. The movement goal does not jump to a new node
 * but swings toward it a little in each update, and doFeralBehaviour() picks the next node once
 * shark, goal and node have come close together. The body bobs and banks on its own local
 * transform, apart from the steering.
 */
#include "enemies/bosses/shark.hpp"

#include <algorithm>

#include "battle/game_map.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_SharkBoss);

namespace {

constexpr int nodeCount = 13;
constexpr float nodeReached = 500.f;
constexpr float steepestBank = 35.f;
constexpr float bankStep = 0.5f;

/// Interpolates direction and length apart, which swings a point along an arc round the map's origin.
Vec3 swingToward(Vec3 from, Vec3 to, float share) {
    const Vec3 fromDirection = engine::normalized(from);
    const Vec3 toDirection = engine::normalized(to);
    // A point at the origin has no direction to turn from or to, so it is blended in a straight
    // line.
    if (fromDirection == Vec3(0.f) || toDirection == Vec3(0.f)) return engine::lerp(from, to, share);
    const Quat swing = engine::slerpRotation(aroundUp(0.f), engine::fromToRotation(fromDirection, toDirection), share);
    return swing * fromDirection * engine::lerp(length(from), length(to), share);
}

}  // namespace

void GE_SharkBoss::describe(engine::Fields<GE_SharkBoss>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.required("anim", &GE_SharkBoss::anim);
    fields.required("sharkBody", &GE_SharkBoss::sharkBody);
}

void GE_SharkBoss::init() {
    GE_BaseEnemy::init();
    _healthBarOffset = {0.f, 140.f, -90.f};
    anim->play(engine::stateHash("base.swim"));
    setTargetPositionByIndex();
    goFeral();
}

void GE_SharkBoss::update() {
    GE_BaseEnemy::update();
    _bobSin += 0.009f * QVTime::deltaP;
    // The height swings between 55 and 85.
    sharkBody->setLocalPosition({0.f, 70.f + 15.f * std::sin(_bobSin), 0.f});
    _targetPosition = swingToward(_targetPosition, _proxyTargetPosition, 0.005f * QVTime::deltaP);
    if (!isInUI) bankIntoTurn();
}

void GE_SharkBoss::bankIntoTurn() {
    const float course = MathLib::getXZVec3DiffRadians(position(), _targetPosition);
    // Turns a yaw into the kind of angle that course uses: yaw 0 becomes 90 degrees, yaw 90
    // becomes 0.
    const float heading = MathLib::degreesToRadians(90.f - engine::toEuler(_currentTurnRotation).y);
    const float offCourse = MathLib::radiansToDegrees(MathLib::getShortestAngleDiff(heading, course));
    const float wanted = std::clamp(offCourse * 0.5f, -steepestBank, steepestBank);
    // The uneven tests keep the bank from trembling. With _bank at 10, a wanted 10.3 is less than
    // a step away and changes nothing; a wanted 9.8 takes it to 9.5, where it rests.
    if (_bank + bankStep <= wanted)
        _bank += bankStep;
    else if (_bank > wanted)
        _bank -= bankStep;

    const Quat present = engine::fromEuler(0.f, 0.f, sharkBody->localEulerAngles().z);
    sharkBody->setLocalRotation(engine::slerpRotation(present, engine::fromEuler(0.f, 0.f, -_bank), 0.1f));
}

void GE_SharkBoss::doFeralBehaviour() {
    const auto nearGoal = [this](Vec3 point) {
        return engine::sqrDistance(point, _targetPosition) < square(nodeReached);
    };
    // Both tests are needed. Just after a switch the shark is still near the goal, which has
    // hardly left the old node; without the second test the index would run on at each call.
    if (!nearGoal(position()) || !nearGoal(_proxyTargetPosition)) return;
    ++_positionIndex;
    setTargetPositionByIndex();
}

void GE_SharkBoss::setTargetPositionByIndex() {
    // Index 12 is the last node, so 13 starts the next lap at "node_00".
    if (_positionIndex >= nodeCount) _positionIndex = 0;
    _proxyTargetPosition = GE_GameMap::instance->getPositionOfNamedNode(fmt::format("node_{:02}", _positionIndex));
}

void GE_SharkBoss::attackTarget(GE_BaseUnit* target) {
    GE_BaseEnemy::attackTarget(target);
    passTurnToNextTarget();
}

void GE_SharkBoss::updateShadowPosition() {
    _shadow->setPosition(onGround(position()) + shadowLift);
    _shadow->setRotation(_currentTurnRotation);
}

// The map looks for sharks that are still alive, so it is told only once this one counts as dead.
void GE_SharkBoss::killUnit(GE_BaseUnit* killedBy) {
    // A unit already dead, or one that the base class keeps alive, must not set off the camera and
    // the event.
    const bool wasAlive = !isDead();
    GE_BaseEnemy::killUnit(killedBy);
    if (!wasAlive || !isDead()) return;
    GE_GameMap::instance->targetCameraOnUnit(this, 1.f);
    GE_GameMap::instance->handleEngineEvent("sharkBossDown", 0.f);
}
