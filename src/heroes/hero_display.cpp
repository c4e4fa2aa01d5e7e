/*
 * Turns what a hero is doing into animation, body rotation and walking speed. The attack, idle and
 * movement displays each end in showActivity, which drives the top and bottom animators together
 * so that the two halves stay in step. They share _attackAnimBuffer, which grows while attacking
 * and is cleared by the other two, and canAttack reads it. The current stance supplies the state
 * hashes that these methods compare against.
 */
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill_values.hpp"
#include "units/combat_math.hpp"

void GE_BaseHero::createShadow() {
    // In a menu no shadow is made, so the lines that use _shadow must not be reached.
    if (isInUI) return;
    GE_BaseUnit::createShadow();
    _shadow->setLocalScale(_traits.shadowScale);
    // Shown when the drop-in lands; a clone has none.
    showShadow(isClone);
}

void GE_BaseHero::showKnockedOut() {
    setAnimatorFlag("knockedOut", true);
    // Without a fade, which would never end while the game stands still behind the panel.
    topAnim->play(engine::stateHash("base.knockedOut"));
    bottomAnim->play(engine::stateHash("base.knockedOut"));
}

void GE_BaseHero::takeStance(std::string_view flag, const Stance& stance) {
    _stance = stance;
    setAnimatorFlag(flag, true);
    topAnim->play(stance.idleHash);
    bottomAnim->play(stance.idleHash);
}

void GE_BaseHero::setAnimatorFlag(std::string_view flag, bool value) {
    topAnim->setFlag(flag, value);
    bottomAnim->setFlag(flag, value);
}

void GE_BaseHero::showActivity(Activity activity, float playbackSpeed) {
    // All three flags are written on each call, so at most one is ever true and the previous
    // activity is switched off.
    setAnimatorFlag("moving", activity == Activity::running);
    setAnimatorFlag("shooting", activity == Activity::shooting);
    setAnimatorFlag("repair", activity == Activity::repairing);
    topAnim->setSpeed(playbackSpeed);
    bottomAnim->setSpeed(playbackSpeed);
}

void GE_BaseHero::setBaseDisplay() {
    if (std::isnan(_currentTurnRotation.x))
        engine::log::info("NAN > aggressionTarget: {}", _aggressionTarget ? _aggressionTarget->name() : "");
    bottomPivot->setRotation(_currentTurnRotation);
}

bool GE_BaseHero::canAttack() {
    constexpr float framesToRaiseWeapon = 5.f;
    // The buffer counts frames at the nominal rate, not real ones, and starts from zero after
    // standing or walking. The weapon thus has to be raised again before the first shot.
    if (topAnim->inTransition() || _attackAnimBuffer < framesToRaiseWeapon) return false;
    return topAnim->currentState() == _stance.shootHash && GE_BaseUnit::canAttack();
}

void GE_BaseHero::setAttackDisplay(bool rewind) {
    _voice.onAttack();
    turnLegsAfterAim();
    _attackAnimBuffer += QVTime::deltaTime * framesPerSecond;
    showActivity(Activity::shooting, 1.f);
    // Only a shot that is already playing is restarted. In any other state the animator is left to
    // make its own way into the shooting pose.
    if (rewind && topAnim->currentState() == _stance.shootHash) {
        topAnim->play(_stance.shootHash);
        bottomAnim->play(_stance.shootHash);
    }
}

void GE_BaseHero::turnLegsAfterAim() {
    constexpr float greatestTwist = 37.f;
    // The upper body may twist by up to 37 on its own. With the aim 50 away, the legs turn until
    // the gap is back to 37 and then rest.
    if (isInUI || engine::angleBetween(_currentWeaponRotation, _currentTurnRotation) <= greatestTwist) return;
    _currentTurnRotation =
        engine::slerpRotation(_currentTurnRotation, yawOnly(_currentWeaponRotation), turningSpeed() * QVTime::deltaP);
}

void GE_BaseHero::setIdleDisplay() {
    _attackAnimBuffer = 0.f;
    if (!_repairingTarget) {
        // Straightens a back that is still bent after some flyer.
        if (!_aggressionTarget) conformAimToTurn();
        showActivity(Activity::standing, 1.f);
        return;
    }
    // The order matters: aiming updates the weapon rotation that the legs then follow.
    aimRepairGun();
    turnLegsAfterAim();
    drawRepairGun();
    showActivity(Activity::repairing, 1.f);
    // updateRepairGun() reads this flag, so the beam waits until the repair pose is reached and
    // the hero has stopped walking.
    _repairingTargetAndEmittingRepairJuice =
        topAnim->currentState() == engine::stateHash("base.repair") && _isAtTargetPosition;
}

void GE_BaseHero::setMovementDisplay() {
    constexpr float startingPace = 0.33f;
    constexpr float paceGainedOverFade = 0.77f;
    constexpr float legResponse = 0.5f;

    const bool inStride = topAnim->currentState() == _stance.moveHash;
    // While the run is still blending in, the hero moves slower, so the feet don't slide: halfway
    // through the transition the pace is 0.33 + 0.385 = 0.715.
    const float pace = inStride ? 1.f : startingPace + paceGainedOverFade * topAnim->transitionProgress();
    moveSpeed = _topSpeed * moveSpeedMultiplyer() * pace;
    _attackAnimBuffer = 0.f;
    _repairTarget = nullptr;
    _repairTargetSpecial = nullptr;
    // The legs show half of any change in speed. A multiplier of 1.4 moves the hero 1.4 times as
    // fast but plays the run at 1.2 times moveAnimSpeed.
    showActivity(Activity::running, moveAnimSpeed * (1.f + (moveSpeedMultiplyer() - 1.f) * legResponse));
}

/// The unit's own update does nothing in a menu.
void GE_BaseHero::poseForMenu() {
    constexpr float playbackSpeed = 0.1f;
    constexpr Vec3 markerOffset{0.f, 0.f, 80.f};
    showActivity(Activity::standing, playbackSpeed);
    if (uiSelectedCylinder) uiSelectedCylinder->object().setPosition(position() + markerOffset);
}
