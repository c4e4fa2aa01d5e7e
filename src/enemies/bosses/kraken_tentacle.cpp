/*
 * Runs one limb through a cycle of rising, attacking and sinking, paced by a single timer that
 * update() advances and that rise() and sink() hurry along. The state decides whether the root
 * joint is eased up or down and whether the limb may attack, be targeted or take damage.
 * straightenP and attackP follow the state gradually and feed poseTentacle(), so a change of state
 * shows as movement.
 */
#include "enemies/bosses/kraken_tentacle.hpp"

#include "engine/physics/collider.hpp"
#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"

ENGINE_COMPONENT(GE_KrakenTentacle);

namespace {

using State = GE_KrakenTentacle::ENUM_krakenTentacleState;

constexpr float hidingY = -1600.f;
constexpr float modeSwitchDuration = 15.f;
constexpr float damageThatForcesItDown = 15000.f;
constexpr float reach = 500.f;

}  // namespace

void GE_KrakenTentacle::describe(engine::Fields<GE_KrakenTentacle>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.required("parentA", &GE_KrakenTentacle::parentA);
    fields.required("parentB", &GE_KrakenTentacle::parentB);
    fields.required("parentC", &GE_KrakenTentacle::parentC);
    fields.required("parentD", &GE_KrakenTentacle::parentD);
    fields.required("parentE", &GE_KrakenTentacle::parentE);
    fields.required("parentF", &GE_KrakenTentacle::parentF);
    fields.required("parentG", &GE_KrakenTentacle::parentG);
    fields.required("parentH", &GE_KrakenTentacle::parentH);
    fields.required("tip", &GE_KrakenTentacle::tip);
}

void GE_KrakenTentacle::init() {
    GE_BaseEnemy::init();
    _healthBarOffset = {30.f, 140.f, -90.f};
    parentA->setPosition({0.f, -1700.f, 0.f});
    switchState(State::full);
    // parentA is also the joint that rise() and sink() move. They set its position and
    // poseTentacle() its rotation, so neither undoes the other.
    _segments =
        tentacleSegments(std::array{parentA, parentB, parentC, parentD, parentE, parentF, parentG, parentH, tip});
    _currentTurnRotation = aroundUp(roll() * 360.f);
    _currentWeaponRotation = aroundUp(roll() * 360.f);
}

void GE_KrakenTentacle::update() {
    GE_BaseEnemy::update();
    showShadow(false);
    if (isDead()) return;
    poseTentacle(_segments, 1.f - straightenP, attackP);

    const bool isStriking = currentState == State::attack && _aggressionTarget;
    const bool isSinking = currentState == State::hiding;
    setFiresAtAnyAngle(!isStriking);
    if (!isInUI) {
        isSinking ? sink() : rise();
        hitBox->setEnabled(!isSinking);
    }
    // Straightening takes one second and slackening another. The bend needs two seconds to build
    // and one to go.
    straightenP = engine::clamp01(straightenP + (isSinking ? 1.f : -1.f) * QVTime::deltaTime);
    attackP = engine::clamp01(attackP + (isStriking ? 0.5f : -1.f) * QVTime::deltaTime);
    if (isInUI) return;

    _modeSwitchTimer += QVTime::deltaTime;
    if (_modeSwitchTimer <= modeSwitchDuration) return;
    switchState(nextState());
    // switchState() leaves the timer alone when the state stays the same, as it does for a limb
    // that hides for good, so the timer is reset here too.
    _modeSwitchTimer = 0.f;
}

// With a target the timer runs at 1 + 2.5 times the normal rate, so the full state lasts 15 / 3.5,
// about 4.3 seconds.
void GE_KrakenTentacle::rise() {
    easeToHeight(*parentA, 0.f, 0.05f);
    // With a target in reach it gets to the attack sooner.
    if (currentState == State::full && _aggressionTarget) _modeSwitchTimer += 2.5f * QVTime::deltaTime;
}

// It goes down faster the straighter it has become, and its timer runs twice as fast meanwhile.
void GE_KrakenTentacle::sink() {
    _modeSwitchTimer += QVTime::deltaTime;
    if (_dieOnHide && parentA->localPosition().y < hidingY + 50.f) killUnit(nullptr);
    // At straightenP 0.5 the share is 0.05 * 0.0625, about 0.003; at 1 it is the whole 0.05.
    easeToHeight(*parentA, hidingY, 0.05f * square(square(straightenP)));
}

// The cycle is full, attack, hiding, full. With _dieOnHide set, hiding leads back to itself and
// sink() does the killing near the bottom.
State GE_KrakenTentacle::nextState() const {
    if (currentState == State::full) return State::attack;
    return currentState == State::attack || _dieOnHide ? State::hiding : State::full;
}

void GE_KrakenTentacle::switchState(State state) {
    // Asking for the present state changes nothing, so repeated calls neither restart the timer
    // nor forget tallied damage.
    if (std::exchange(currentState, state) == state) return;
    _dmgBufferFullStateToHiddenState = 0.f;
    _modeSwitchTimer = 0.f;
}

bool GE_KrakenTentacle::isHidden() const {
    return currentState == State::hiding && parentA->localPosition().y < hidingY + 100.f;
}

void GE_KrakenTentacle::hideAndKill() {
    _dieOnHide = true;
    setMayDie(true);
    switchState(State::hiding);
}

bool GE_KrakenTentacle::isValidAggressionTarget() const {
    return currentState != State::hiding && GE_BaseEnemy::isValidAggressionTarget();
}

bool GE_KrakenTentacle::canAttack() {
    if (currentState != State::attack || !_aggressionTarget) return false;
    return engine::sqrDistance(_aggressionTarget->position(), weaponParent->position()) < square(reach) &&
           GE_BaseEnemy::canAttack();
}

// Damage is tallied within one state: two hits of 8000 make 16000, pass the 15000 limit and send
// it down.
void GE_KrakenTentacle::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    if (currentState == State::hiding) return;
    _dmgBufferFullStateToHiddenState += dmg;
    if (_dmgBufferFullStateToHiddenState > damageThatForcesItDown) switchState(State::hiding);
    // A token hit, so that it flashes and notices its attacker.
    GE_BaseEnemy::dealDamage(1.f, dType, source);
    heal(1.f);
    showHealthBar(false);
}
