/*
 * Times the attacks of walkers to their animations. A thrower's attack display arms a launch once
 * the animator has reached the attack state, and its update lets the round go after a delay. The
 * cultist adds a timer that raises a cloaking field and carries it along. The crabtaur instead
 * holds its fire in canAttack until the aiming state has played far enough, and then jumps to the
 * firing state.
 */
#include "enemies/kinds/throwers.hpp"

#include "battle/game_map.hpp"
#include "enemies/forces/constant_field.hpp"
#include "engine/animation/animator.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_Thrower);
ENGINE_COMPONENT(GE_Cultist);
ENGINE_COMPONENT(GE_Crabtaur);

namespace {

constexpr std::uint32_t attackHash = engine::stateHash("base.attack");
constexpr std::uint32_t aimHash = engine::stateHash("base.aim");
constexpr std::uint32_t fireHash = engine::stateHash("base.fire");
constexpr float idlePlaybackSpeed = 0.6f;

constexpr float secondsBetweenCloaks = 16.f;
constexpr float cloakSeconds = 5.f;
constexpr float cloakRadius = 250.f;

constexpr float crabtaurAimTolerance = 10.f;

// Set on every walker every frame, so each resolves its bit once.
const engine::AnimatorFlag movingFlag("moving"), attackingFlag("attacking"), aimingFlag("aiming"),
    firingFlag("firing");

}  // namespace

void GE_Thrower::describe(engine::Fields<GE_Thrower>& fields) {
    fields.inherit<AnimatedWalker>();
    fields.optional("launchDelay", &GE_Thrower::launchDelay);
    fields.optional("postThrowAnimationRecoverDuration", &GE_Thrower::postThrowAnimationRecoverDuration);
}

void GE_Thrower::update() {
    AnimatedWalker::update();
    // The timer stands still without a target, and the launch stays armed without a weapon, so a
    // throw is put off rather than lost.
    if (_launchedArmed && _aggressionTarget) {
        _launchTimer += QVTime::deltaTime;
        if (_launchTimer > launchDelay && _wpn) {
            _wpn->manualDischarge(_aggressionTarget);
            _launchedArmed = false;
        }
    }
    _recoverTimer -= QVTime::deltaTime;
}

void GE_Thrower::setPose(bool moving, bool attacking, float playbackSpeed) {
    anim->setFlag(movingFlag, moving);
    anim->setFlag(attackingFlag, attacking);
    anim->setSpeed(playbackSpeed);
}

void GE_Thrower::setMovementDisplay() {
    setPose(true, false, paceWalk());
}

void GE_Thrower::setIdleDisplay() {
    setPose(false, false, idlePlaybackSpeed * _moveSpeedMultiplyer);
}

void GE_Thrower::setAttackDisplay(bool rewind) {
    // While the recovery runs, the attack pose is held. The first call after it shows one walking
    // pose and clears _recovering, and later calls attack again. With the default of 3 seconds, a
    // new throw cannot be armed sooner than that after the last.
    const bool isRested = _recoverTimer < 0.f;
    const bool walksOn = isRested && std::exchange(_recovering, false);
    setPose(walksOn, !walksOn, 1.f);
    if (!rewind || !isRested || !isInState(attackHash)) return;
    _launchedArmed = true;
    _launchTimer = 0.f;
    _recovering = true;
    _recoverTimer = postThrowAnimationRecoverDuration;
}

void GE_Cultist::update() {
    GE_Thrower::update();
    if (isInUI) return;
    _invisibilityTimer += QVTime::deltaTime;
    if (_invisibilityTimer > secondsBetweenCloaks) raiseField();
    // Runs after raiseField, so a new field is placed in the same frame and then follows the
    // cultist until it ends.
    if (auto* field = ownField()) field->object().setPosition(position());
}

GE_DynamicForce_ConstantField* GE_Cultist::ownField() const {
    GE_DynamicForce_ConstantField* field = _cloakingField;
    // The use count tells this cultist's field from a later use of the same pooled object, which
    // must be neither moved nor ended from here.
    return field && field->object().activeSelf() && field->useCount() == _cloakingFieldUse ? field : nullptr;
}

void GE_Cultist::raiseField() {
    // Reset before the spawn, so a failed one is tried again only after another full wait of 16
    // seconds.
    _invisibilityTimer = 0.f;
    if (auto* old = ownField()) old->lifeSpan = 0.f;
    auto* field = GE_GameMap::instance->spawnConstantFieldAtLocation(position(), this, ENUM_FieldType::enemyCloak);
    if (!field) return;
    field->lifeSpan = cloakSeconds;
    field->setRadius(cloakRadius);
    _cloakingField = field;
    _cloakingFieldUse = field->useCount();
}

void GE_Crabtaur::init() {
    AnimatedWalker::init();
    moveHash = engine::stateHash("base.walk");
}

void GE_Crabtaur::update() {
    if (isInUI) return;
    AnimatedWalker::update();
    _recoverTimer -= QVTime::deltaTime;
}

void GE_Crabtaur::takeAim() {
    anim->setFlag(aimingFlag, true);
    anim->setFlag(movingFlag, false);
}

void GE_Crabtaur::lowerWeapon(bool moving, float playbackSpeed) {
    anim->setFlag(movingFlag, moving);
    anim->setFlag(aimingFlag, false);
    anim->setFlag(firingFlag, false);
    anim->setSpeed(playbackSpeed);
}

void GE_Crabtaur::setMovementDisplay() {
    lowerWeapon(true, _moveSpeedMultiplyer * paceWalk() * 1.2f);
}

void GE_Crabtaur::setIdleDisplay() {
    lowerWeapon(false, idlePlaybackSpeed * _moveSpeedMultiplyer);
}

void GE_Crabtaur::attackTarget(GE_BaseUnit* target) {
    takeAim();
    // Ends the firing flag that setAttackDisplay raised. The recovery timer does nothing else
    // here; it does not hold back canAttack.
    if (_recoverTimer > 0.f) anim->setFlag(firingFlag, false);
    AnimatedWalker::attackTarget(target);
}

bool GE_Crabtaur::canAttack() {
    // Exactly 10 still counts as aimed. Past this test the call also raises the weapon, so asking
    // is what starts the aiming, and the answer stays false until that animation has played far
    // enough.
    if (_aimDiffAngle > crabtaurAimTolerance || _turnDiffAngle > crabtaurAimTolerance) return false;
    takeAim();
    return isInState(aimHash) && anim->stateTime() > 0.75f && AnimatedWalker::canAttack();
}

void GE_Crabtaur::setAttackDisplay(bool rewind) {
    takeAim();
    anim->setSpeed(1.f);
    // Firing starts only from the aiming state, so a call that comes during the firing animation
    // does not restart it.
    if (!rewind || !isInState(aimHash)) return;
    anim->setFlag(firingFlag, true);
    anim->play(fireHash);
    _recoverTimer = 3.f;
}
