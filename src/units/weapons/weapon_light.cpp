/*
 * Creates a weapon's lights and runs them through a shot. shine() turns them on at full strength
 * and starts the sustain timer; fade() then dims them frame by frame and turns them off when it
 * runs out.
 */
#include "units/weapons/weapon_light.hpp"

#include "data/assets.hpp"
#include "engine/render/light.hpp"
#include "engine/resources/template.hpp"
#include "framework/time.hpp"

engine::Light& WeaponLightSettings::createLight(SceneObject& parent, Color color) const {
    auto& created = *BRAXOAssets::instance->weaponLight->instantiate(&parent).get<engine::Light>();
    created.intensity = lightIntensity;
    created.range = lightRange;
    created.color = overrideColor ? lightOverrideColor : color;
    return created;
}

void WeaponLightSettings::shine(SceneObject* newTarget) {
    light->setEnabled(true);
    light->intensity = lightIntensity;
    currentLightSustain = lightSustain;
    if (!enemyLight || !newTarget) return;
    target = newTarget;
    enemyLight->setEnabled(true);
    followTarget();
}

void WeaponLightSettings::fade() {
    if (!light) {
        // Clearing the flag spares the weapon further calls once the light is gone.
        useLight = false;
        return;
    }
    if (currentLightSustain > 0.f) {
        // With intensity 2 and a sustain of 0.5, 0.25 seconds left gives 1. A sustain of zero
        // never gets here, so nothing is divided by it.
        light->intensity = lightIntensity * currentLightSustain / lightSustain;
        currentLightSustain -= QVTime::deltaTime;
    } else {
        light->setEnabled(false);
    }
    if (!enemyLight) return;
    if (target && currentLightSustain > 0.f)
        followTarget();
    else
        enemyLight->setEnabled(false);
}

void WeaponLightSettings::followTarget() const {
    enemyLight->object().setPosition(target->position());
    // Reads the muzzle light, so that one must be set first.
    enemyLight->intensity = light->intensity * 2.f;
}
