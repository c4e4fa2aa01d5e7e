/*
 * Moves cods in weaving bursts and gives them two kinds of support. GE_DeathCod adds its sway, its
 * changes of speed and its fall after the base enemy update. GE_DrCod runs all of that first and
 * then puts an injured ally in place of its target. GE_EnemySC_FishTank gathers cods around it
 * once a second and tends them every frame.
 */
#include "enemies/kinds/fish.hpp"

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/spin_turn.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_DeathCod);
ENGINE_COMPONENT(GE_DrCod);
ENGINE_COMPONENT(GE_EnemySC_FishTank);

namespace {

constexpr float doctorsReach = 500.f;
constexpr float tankReach = 350.f;
constexpr float secondsBetweenShields = 3.f;

}  // namespace

void GE_DeathCod::describe(engine::Fields<GE_DeathCod>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.optional("propellor", &GE_DeathCod::propellor);
    fields.optional("swimModifier", &GE_DeathCod::swimModifier);
}

void GE_DeathCod::init() {
    GE_BaseEnemy::init();
    _movementEaseThreshhold = 100.f;
    _wpDistThresh = 60.f;
    // Cruising rewrites the top speed, so the original is kept to calculate from.
    _moveSpeedBaseOriginal = _topSpeed;
    // A random phase keeps cods that appear together from weaving in step.
    _radianSin = roll() * MathLib::R360;
}

void GE_DeathCod::update() {
    GE_BaseEnemy::update();
    static SpinTurn propellerSpin;
    if (propellor)
        propellor->setLocalRotation(propellor->localRotation() * propellerSpin({0.f, 0.f, 900.f * QVTime::deltaTime}));
    if (isInUI) return;

    const float stroke = QVTime::deltaP * _moveSpeedMultiplyer;
    _radianSin += (0.5f * _radianSinAmp + 0.1f) * stroke * swimModifier;
    // The call must name the base class, since a plain one would land in the empty override and
    // leave the model unturned.
    GE_BaseEnemy::setBaseDisplay();
    if (_aggressionTarget) {
        setTurningSpeed(0.15f);
        ease(_topSpeed, _moveSpeedBaseOriginal, QVTime::delta20);
    } else {
        cruise();
    }
    // The sway is multiplied by the burst's strength, so it dies away with the burst and the cod
    // then swims straight.
    if (!_isAtTargetPosition)
        _currentTurnRotation =
            engine::compose(aroundUp(std::sin(_radianSin) * _radianSinAmp * 5.5f * stroke), _currentTurnRotation);
    fall();
}

void GE_DeathCod::cruise() {
    setTurningSpeed(0.025f);
    _swimTimer += QVTime::deltaTime;
    if (_swimTimer > _swimInterval) {
        _swimTimer = 0.f;
        _radianSinAmp = 1.f;
        _swimInterval = 2.f + 6.f * roll();
    }
    ease(_radianSinAmp, 0.f, QVTime::delta10 * 0.05f);
    // The speed aimed for runs from 2.9 times the original at the start of a burst down to 0.4
    // times between bursts.
    ease(_topSpeed, _moveSpeedBaseOriginal * (0.4f + 2.5f * _radianSinAmp), QVTime::delta20);
}

void GE_DeathCod::fall() {
    if (y() <= 0.f) {
        _grav = 0.f;
        return;
    }
    // The speed builds up per update: the drops are 0.5, 1 and 1.5, so a cod at height 3 touches
    // down in the third.
    _grav -= 0.5f;
    object().moveLocal({0.f, _grav, 0.f});
    if (y() < 0.f) setY(0.f);
}

void GE_DrCod::updateTotalTargets() {
    _totalTargetUnitsArray = unitManager().getEnemies();
}

// Like any enemy it is sent against the HQ and provoked by heroes, but its gun would heal them.
bool GE_DrCod::canAttack() {
    // The cast gives null for a missing target too, so the gun stays quiet then.
    return dynamic_cast<GE_BaseEnemy*>(_aggressionTarget.get()) && GE_DeathCod::canAttack();
}

void GE_DrCod::update() {
    GE_DeathCod::update();
    _switchTimer += QVTime::deltaTime;
    if (_switchTimer > 1.f) {
        _switchTimer = 0.f;
        _closestInjuredAlly = findPatient();
    }
    if (!_closestInjuredAlly) return;
    // Set in every update, after the base class has run, so the patient replaces whatever target
    // was chosen there. With no patient the target is left as it was.
    _aggressionTarget = _closestInjuredAlly;
    movementProgressionInterupt();
}

GE_BaseUnit* GE_DrCod::findPatient() const {
    return nearestOf(_nearbyTargetUnitsArray, position(), doctorsReach,
                     [](const GE_BaseUnit& unit) { return unit.getHealthP() < 1.f; });
}

void GE_EnemySC_FishTank::describe(engine::Fields<GE_EnemySC_FishTank>& fields) {
    fields.inherit<GE_BaseEnemy>();
    fields.optional("mf_treads", &GE_EnemySC_FishTank::mf_treads);
}

void GE_EnemySC_FishTank::update() {
    // Healing and scrolling go by the frame, so a pause must skip them.
    if (!isDead() && _wpn && QVTime::deltaTime > 0.f) {
        _shieldTimer += QVTime::deltaTime;
        _seekTimer += QVTime::deltaTime;
        if (_seekTimer > 1.f) findCod();
        for (GE_BaseUnit* cod : _nearbyCod)
            if (cod) tend(*cod);
        scrollTreads();
    }
    GE_BaseEnemy::update();
}

void GE_EnemySC_FishTank::findCod() {
    _seekTimer = 0.f;
    _nearbyCod.clear();
    for (GE_BaseUnit* unit : unitManager().getEnemies())
        if (unit && engine::sqrDistance(unit->position(), position()) < square(tankReach) &&
            dynamic_cast<GE_DeathCod*>(unit))
            _nearbyCod.push_back(unit);
}

void GE_EnemySC_FishTank::tend(GE_BaseUnit& cod) {
    // Starts at the weapon's barrel, so the caller must have checked that there is a weapon.
    const auto beam = [&](Color color, int rays) {
        fxManager().createXZLightningRay(_wpn->barrelExitPosition(), cod.hitPoint(), color, rays, 10, 8.f, MathLib::R22,
                                         0.f, 0.f);
    };
    if (cod.getHealthP() < 1.f) {
        cod.heal(0.01f);
        beam(BRAXOAssets::gcol_healthGreen, 1);
    }
    if (_shieldTimer > secondsBetweenShields) {
        // Resetting this inside the loop gives the shield to the first cod in the list and holds
        // it back from the rest. The timer also runs while no cod is near, so one that arrives
        // late can be shielded as soon as it is found.
        _shieldTimer = 0.f;
        beam(engine::colors::white, 3);
        cod.shield(10.f, 1);
    }
}

void GE_EnemySC_FishTank::scrollTreads() {
    if (!mf_treads || mf_treads->ownMesh().uvs().empty()) return;
    for (Vec2& uv : mf_treads->ownMesh().editUvs()) uv.x += 0.003f;
}
