/*
 * Ties an enemy's walking speed to the state of its animator, so that it does not travel at full
 * pace before the walk has blended in.
 */
#include "enemies/kinds/animated_walker.hpp"

#include "engine/animation/animator.hpp"
#include "engine/resources/fields.hpp"

void AnimatedWalker::describe(engine::Fields<AnimatedWalker>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.optional("anim", &AnimatedWalker::anim);
    fields.optional("moveAnimSpeed", &AnimatedWalker::moveAnimSpeed);
    fields.optional("useAltMove", &AnimatedWalker::useAltMove);
    fields.optional("moveAltName", &AnimatedWalker::moveAltName);
}

void AnimatedWalker::init() {
    GE_BaseEnemy::init();
    moveHash = engine::stateHash("base.move");
    moveAltHash = engine::stateHash("base." + moveAltName);
    if (anim && useAltMove) anim->setFlag("altmove", true);
}

void AnimatedWalker::conformAimToTurn() {
    if (!_aggressionTarget) GE_BaseEnemy::conformAimToTurn();
}

bool AnimatedWalker::isInState(std::uint32_t state) const {
    return anim->currentState() == state;
}

// Reads the animator without a check, so callers must test it first. Playback follows only half of
// a speed change: a multiplier of 0.5 gives 0.75 of the usual playback speed.
float AnimatedWalker::paceWalk() {
    moveSpeed = _topSpeed * _moveSpeedMultiplyer;
    if (!isInState(moveHash) && !isInState(moveAltHash)) moveSpeed *= 0.33f + 0.77f * anim->transitionProgress();
    return moveAnimSpeed * (1.f + 0.5f * (_moveSpeedMultiplyer - 1.f));
}
