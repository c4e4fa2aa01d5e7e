/*
 * Plays what a shot looks like: muzzle flash and light, tracer or lightning, the kick of recoiling
 * parts, casings, and the push given to gibs. SetLightImportance decides whether the weapon has
 * lights and has to run before showFlash can light anything. showFlash and recoil start an effect
 * and record it in _flashIsShown and _recoilP; hideFlash and recoverFromRecoil then wind it down
 * over the following frames.
 */
#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/settings.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"
#include "units/weapons/weapon.hpp"

// Refusal lasts: it sets the intensity to zero, and a later call with a lower importance then
// fails the intensity test. Refused weapons also get useLight false, which keeps showFlash and
// hideFlash away from the lights.
void GE_BaseWeapon::SetLightImportance(int importance) {
    WeaponLightSettings& settings = lightSettings;
    settings.lightImportance = importance;
    const bool allowed = GE_Main::SupportsLights && GE_Settings::LightingQuality >= importance;
    if (!allowed || !settings.useLight || settings.lightIntensity <= 0.f || muzzleFlashes.empty()) {
        settings.lightIntensity = 0.f;
        settings.useLight = false;
        return;
    }
    // Beside the muzzle, not on it: the muzzle is hidden between shots.
    SceneObject& holder = *muzzleFlashes.front()->parent();
    settings.light = &settings.createLight(holder, _trailStartColor);
    settings.light->setEnabled(false);
    if (!settings.lightOnEnemy) return;
    settings.enemyLight = &settings.createLight(holder, _trailStartColor);
    // createLight has just copied the shared settings, so these factors apply to the copy:
    // intensity 2 and range 100 become 4 and 25.
    settings.enemyLight->intensity *= 2.f;
    settings.enemyLight->range *= 0.25f;
    settings.enemyLight->setEnabled(false);
}

// The light must exist; showFlash checks that before calling. The offset grows with the muzzle's
// scale, so a scale of 2 puts the light 10 units along the axis that recoil() kicks parts back on.
void GE_BaseWeapon::placeLightAtMuzzle() const {
    const SceneObject& muzzle = barrelExit();
    lightSettings.light->object().setPosition(muzzle.position() + muzzle.right() * 5.f * muzzle.localScale().x);
}

void GE_BaseWeapon::showFlash(GE_BaseUnit* target) {
    if (_showsMuzzleFlash && !muzzleFlashes.empty()) {
        barrelExit().setActive(true);
        _flashIsShown = true;
    }
    if (!lightSettings.useLight || !lightSettings.light) return;
    placeLightAtMuzzle();
    // Without a target the muzzle still lights up, and the enemy light is left alone.
    lightSettings.shine(target ? &target->object() : nullptr);
}

void GE_BaseWeapon::hideFlash() {
    // The exchange clears the flag as it reads it, so the flashes are switched off once per shot,
    // while the fade below goes on with each call.
    if (std::exchange(_flashIsShown, false))
        for (SceneObject* flash : muzzleFlashes) flash->setActive(false);
    if (lightSettings.useLight) lightSettings.fade();
}

void GE_BaseWeapon::doWeaponFX(GE_BaseUnit* target) {
    if (!target) return;
    switch (fxType) {
    case ENUM_FXType::lightning:
        fxManager().createXZLightningRay(barrelExitPosition(), target->hitPoint(), _trailStartColor, 2, lightningSeg,
                                         lightningVariance, MathLib::R45, 0.f, 0.f);
        break;
    case ENUM_FXType::fxPooledEnergyLine:
        fxManager().setEnergyDischargeLine(barrelExitPosition(), target->hitPoint(), energyLineWidthMultiplier);
        break;
    case ENUM_FXType::autoGeo: {
        // A roll of 0.4 gives 0.7, which dims both ends of the trail alike.
        const float brightness = 0.5f + 0.5f * roll();
        drawTracer(target->hitPoint() + scatter(trailSpread, 0.f, trailSpread), brightness);
        break;
    }
    case ENUM_FXType::custom: break;
    }
}

void GE_BaseWeapon::drawTracer(Vec3 to, float brightness) const {
    // Variance only takes width away when the roll is positive: thickness 10, variance 0.3 and
    // roll 0.5 give 8.5.
    const float width = trailThickness - roll() * lineFXWidthVariance * trailThickness;
    drawGlowLine(barrelExitPosition(), to, width, _trailStartColor * brightness, _trailEndColor * brightness,
                 trailLinger, trailFadeBy);
}

void GE_BaseWeapon::drawRay(Vec3 from, Vec3 to, int segments, float segmentVariance, float angleVariance) const {
    fxManager().createXZLightningRay(from, to, _trailStartColor, 1, segments, segmentVariance, angleVariance, 0.f, 0.f);
}

// With _doRecoil set, _mfIndex must be a valid index into recoilObjects.
SceneObject* GE_BaseWeapon::recoilObj() const {
    return _doRecoil ? recoilObjects[_mfIndex].get() : nullptr;
}

void GE_BaseWeapon::recoil() {
    SceneObject* part = recoilObj();
    if (!part) return;
    // The kick adds to whatever offset is left from the last shot, while _recoilP simply starts
    // again at 1.
    part->move(part->right() * -recoilAmount);
    _recoilP = 1.f;
}

void GE_BaseWeapon::recoverFromRecoil() {
    // The last thousandth is taken in one step, so that a weapon at rest costs nothing.
    const float share = _recoilP < 0.001f ? 1.f : std::min(QVTime::deltaTime * 60.f * recoilRecover, 1.f);
    for (std::size_t i = 0; i < recoilObjects.size(); ++i) {
        SceneObject& part = *recoilObjects[i];
        // Both lists share their index, so recoilRestPosition needs an entry for each recoil
        // object.
        part.setLocalPosition(engine::lerp(part.localPosition(), recoilRestPosition[i], share));
    }
    ease(_recoilP, 0.f, share);
}

void GE_BaseWeapon::ejectCasings() const {
    const float ahead = bulletCasings.bulletCasingEjectBackwards ? -2.f : 2.f;
    fxManager().createBulletCasingAt(position(), bulletCasings.bulletCasingNumber, bulletCasings.bulletCasingChance,
                                     bulletCasings.casingType, object().forward() * ahead + object().up());
}

void GE_BaseWeapon::findAndLinkHitStateMaterials() {
    // Old links go first, so the method can run again after the weapon's parts have changed.
    _hitFlash.unlinkAll();
    for (auto* renderer : object().findAllInChildren<engine::MeshRenderer>(engine::Search::includeInactive))
        linkHitMaterial(*renderer);
}

// The result points from the weapon to the unit and is directionalGibForce long, whatever the
// distance.
Vec3 GE_BaseWeapon::getGibForceBias(const GE_BaseUnit* gibUnit) const {
    if (!gibUnit || directionalGibForce <= 0.f) return Vec3(0.f);
    return engine::normalized(gibUnit->hitPoint() - position()) * directionalGibForce;
}
