/*
 * Drives three suicide attackers that share one rush at the HQ. Once GE_Exploder threatens the HQ
 * it goes feral, and from then on its feral step steers it there and sets it off within reach. The
 * other two inherit that rush: one speeds up when first damaged, and the other drains heroes on
 * its way.
 */
#include "enemies/kinds/exploders.hpp"

#include <algorithm>
#include <limits>

#include "engine/animation/animator.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/hq.hpp"

ENGINE_COMPONENT(GE_Exploder);
ENGINE_COMPONENT(GE_ChairBot);
ENGINE_COMPONENT(GE_SentientEntrails);

namespace {

constexpr float detonationDistance = 120.f;
constexpr float chairSprintFactor = 3.f;
/// Below this share of a hero's health the drain falls off steeply.
constexpr float nearlyDrained = 0.2f;
constexpr float weakestDrain = 0.05f;

}  // namespace

void GE_Exploder::describe(engine::Fields<GE_Exploder>& fields) {
    fields.inherit<AnimatedWalker>();
    fields.optional("explosionDMG", &GE_Exploder::explosionDMG);
}

void GE_Exploder::update() {
    AnimatedWalker::update();
    if (isThreateningHQ()) goFeral();
}

void GE_Exploder::setMovementDisplay() {
    if (!anim) return;
    anim->setSpeed(paceWalk());
    anim->setFlag("moving", true);
}

void GE_Exploder::doFeralBehaviour() {
    GE_DovaVoduHQ* hq = unitManager().getHQ();
    if (!hq) return;
    _targetPosition = hq->position();
    if (engine::sqrDistance(position(), hq->position()) >= square(detonationDistance)) return;
    hq->dealDamage(explosionDMG, dmgType::fire, this);
    explodeAt(position(), 2.f, ExplosionLook::horror);
    // Dying through its own dealDamage, rather than by being removed, keeps this death on the same
    // path as any other.
    dealDamage(std::numeric_limits<float>::max(), dmgType::fire, nullptr);
}

void GE_ChairBot::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    GE_Exploder::dealDamage(dmg, dType, source);
    // The exchange clears the flag and returns its old value, so the sprint is applied once.
    // Without it a second hit would triple the speed again, to nine times the first.
    if (!std::exchange(walking, false)) return;
    _topSpeed *= chairSprintFactor;
    // The empty setMovementDisplay means that paceWalk does not derive this from the top speed, so
    // it is raised here as well.
    moveSpeed *= chairSprintFactor;
    if (!anim) return;
    anim->setFlag("moving", false);
    anim->setFlag("running", true);
}

void GE_SentientEntrails::describe(engine::Fields<GE_SentientEntrails>& fields) {
    fields.inherit<GE_Exploder>();
    fields.optional("sapRange", &GE_SentientEntrails::sapRange);
    fields.required("body", &GE_SentientEntrails::body);
}

void GE_SentientEntrails::init() {
    GE_Exploder::init();
    _rr = scatter(0.f, 1.f, 0.f);
}

void GE_SentientEntrails::update() {
    GE_Exploder::update();
    if (isDead() || isInUI) return;
    body->rotate(_rr * 5.f);
    // A crippled one goes on spinning but drains nobody.
    if (hasCrippleEffect()) return;
    for (GE_BaseUnit* unit : _nearbyTargetUnitsArray)
        if (unit && unit->isHero() && engine::sqrDistance(position(), unit->position()) < square(sapRange))
            drain(*unit);
}

void GE_SentientEntrails::drain(GE_BaseUnit& hero) {
    // A hero at half health gives 6.25, capped to 1. At 10% it gives 0.25, and at 2% it gives
    // 0.01, raised to the floor of 0.05.
    const float strength = std::clamp(square(hero.getHealthP() / nearlyDrained), weakestDrain, 1.f);
    fxManager().createXZLightningRay(hitPoint(), hero.hitPoint(), engine::colors::red, 2, 10, 12.f, MathLib::R22, 0.f,
                                     0.f);
    hero.dealDamage(strength * QVTime::deltaP, dmgType::energy, this);
    // The healing does not depend on the strength, so each hero in range feeds it equally.
    heal(QVTime::deltaP * 0.0005f);
}
