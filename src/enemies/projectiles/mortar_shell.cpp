/*
 * Lets a tumbling shell fall straight down and bursts it in the air or at height zero. The flyers
 * that can trigger an air burst are listed once, on the first update, so one that comes near later
 * does not set it off.
 */
#include "enemies/projectiles/mortar_shell.hpp"

#include <algorithm>

#include "engine/resources/fields.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

ENGINE_COMPONENT(GE_MortarShell);

namespace {

constexpr float fallPerFrame = 25.f;
constexpr float watchDistance = 600.f;

}  // namespace

void GE_MortarShell::init() {
    GE_BaseProjectile::init();
    rvec = scatter(15.f, 15.f, 15.f);
}

void GE_MortarShell::update() {
    GE_BaseProjectile::update();
    // Not in init: the shell is placed only after that.
    if (!std::exchange(_gotNearTargets, true)) gatherFlyers();
    object().rotate(rvec * QVTime::deltaP);
    setY(y() - fallPerFrame * QVTime::deltaP);
    if (hasPassedAFlyer()) {
        burst(true);
    } else if (y() < 0.f) {
        // Brings the shell back up to the ground, since the splash and the explosion are centred
        // on its position.
        setY(0.f);
        burst(false);
    }
}

void GE_MortarShell::gatherFlyers() {
    for (GE_BaseUnit* enemy : unitManager().getEnemies())
        if (enemy && enemy->airBourne &&
            engine::sqrLength(onGround(enemy->position() - position())) < square(watchDistance))
            _nearEnemies.push_back(enemy);
}

bool GE_MortarShell::hasPassedAFlyer() const {
    // A flyer counts once the shell is below its hit point and within AOERadius of it, with the
    // height left out of the distance.
    return std::ranges::any_of(_nearEnemies, [this](const GE_BaseUnit* flyer) {
        return flyer && y() < flyer->hitPoint().y &&
               engine::sqrLength(onGround(flyer->position() - position())) < square(AOERadius);
    });
}

// The base impact() adds only the flag and the sound, so the splash and the explosion follow here.
void GE_MortarShell::burst(bool inAir) {
    impact();
    splash(ENUM_targetFaction::enemies, inAir);
    showExplosion({0.f, 25.f, 0.f});
    destruct();
}
