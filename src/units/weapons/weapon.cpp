/*
 * Runs the firing cycle that all weapons share. `loaded` copies the template's values into running
 * ones, and `init` derives the timing and fills the magazine from them. In an attack, `fire`
 * gathers time, takes due rounds from the magazine, shows the effects and passes each round to
 * `dischargeRound`, which strikes at once or launches projectiles. `idle` keeps the weapon ready
 * and slowly refills it, while `update` drives reloading, recoil and the end of looped sounds. The
 * damage bonuses are shared state: they are set before the attack, and the flat one is spent by
 * the first round.
 */
#include "units/weapons/weapon.hpp"

#include <algorithm>

#include "data/assets.hpp"
#include "enemies/projectiles/projectile.hpp"
#include "engine/core/log.hpp"
#include "framework/core_system.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "heroes/classes/scientist.hpp"
#include "units/combat_math.hpp"

namespace {

constexpr int mostRoundsPerFrame = 3;
constexpr int mostIntervalsPerFrame = 6;
constexpr int framesSoundLoopLingers = 5;
constexpr float cloakedCriticalFactor = 5.f;

}  // namespace

// A running value without a line here would keep the class default, whatever the template says.
void GE_BaseWeapon::loaded() {
    QVBaseObject::loaded();
    _physicalDamage = physicalDamage;
    _energyDamage = energyDamage;
    _fireDamage = fireDamage;
    _range = range;
    _roundsPerSecond = roundsPerSec;
    _magazineSize = magSize;
    _reloadSeconds = reloadTime;
    _tier = qualityTier;
    _criticalChance = criticlChance;
    _airBonus = airUnitBonus;
    _closeRangeBonus = pointBlankBonus;
    _gibsThrown = explosiveGibs;
    _trailStartColor = trailColorA;
    _trailEndColor = trailColorB;
    _showsMuzzleFlash = hasVisibleMuzzleFlash;
    _heals = healsInsteadOfDamaging;
}

void GE_BaseWeapon::init() {
    QVBaseObject::init();
    // Empty hands stop here, without sound, range, magazine or the check for muzzles.
    if (isEmptyHands) return;
    if (!dischargeSoundName.empty())
        dischargeSoundObj = QVSoundManager::instance->getSoundObjByName(dischargeSoundName);
    setWpnRange(_range);
    // Named with its class, so the call does not go to an override. It has to follow `loaded`,
    // whose values it reads.
    GE_BaseWeapon::updateInternalVales();
    for (const SceneObject* part : recoilObjects) recoilRestPosition.push_back(part->localPosition());
    _doRecoil = !recoilObjects.empty();
    for (SceneObject* flash : muzzleFlashes) flash->setActive(false);
    checkMuzzles();
}

void GE_BaseWeapon::checkMuzzles() {
    if (muzzleFlashes.empty()) {
        engine::log::error("weapon has no barrel exit: {} muzzleFlashes.Count: 0 ({})", name(), weaponName);
        engine::log::error("###ERROR: weapon must have a barrel exit: {}", name());
        _showsMuzzleFlash = false;
    }
    // Recoil needs a part for every muzzle. Surplus parts are let through.
    if (_doRecoil && recoilObjects.size() < muzzleFlashes.size()) {
        engine::log::error("###ERROR: if recoil list used it must be equal to mf to list count (disabling)");
        _doRecoil = false;
    }
}

void GE_BaseWeapon::update() {
    QVBaseObject::update();
    if (_soundLoopIsActive && !isInFiringSequence) stopIdleSoundLoop();
    recoilTurnStiffnessCurrent = std::max(recoilTurnStiffnessCurrent - QVTime::deltaTime, 0.f);
    // An override of the muzzle position lasts until the next update, so a weapon that needs one
    // must set it anew.
    _barrelExitOverride.reset();
    // Scaled by 60, so the flash counts in sixtieths of a second at any frame rate.
    _hitFlash.countDown(QVTime::deltaTime * 60.f);
    if (_reloading) reload();
    if (_recoilP > 0.f) recoverFromRecoil();
}

void GE_BaseWeapon::setWeaponOwner(GE_BaseUnit* owner) {
    // Once converted there is no physical damage left, and a second conversion would wipe out the energy.
    if (energyIfOwnedByScientist && !_convertedToEnergy && dynamic_cast<GE_Hero_Scientist*>(owner)) {
        _convertedToEnergy = true;
        _energyDamage = std::exchange(_physicalDamage, 0.f);
        _trailStartColor = BRAXOAssets::gcol_dmgEnergy;
        _trailEndColor = BRAXOAssets::gcol_btnBlue;
        _showsMuzzleFlash = false;
    }
    weaponOwner = owner;
}

void GE_BaseWeapon::updateInternalVales() {
    _magRemaining = _magazineSize;
    // Ten rounds per second give an interval of 0.1 seconds. `setRoundsPerSecond` alone leaves the
    // old interval in force until this runs.
    _rateOfFire = 1.f / _roundsPerSecond;
}

void GE_BaseWeapon::setWpnRange(float newRange) {
    _range = newRange;
    // The close range bonus divides by the square, so the two must change together.
    sqrRange = square(newRange);
}

float GE_BaseWeapon::damage(dmgType type) const {
    switch (type) {
    case dmgType::physical: return _physicalDamage;
    case dmgType::energy: return _energyDamage;
    case dmgType::fire: return _fireDamage;
    case dmgType::special: break;
    }
    return 0.f;
}

void GE_BaseWeapon::setDamage(dmgType type, float amount) {
    switch (type) {
    case dmgType::physical: _physicalDamage = amount; break;
    case dmgType::energy: _energyDamage = amount; break;
    case dmgType::fire: _fireDamage = amount; break;
    case dmgType::special: break;
    }
}

void GE_BaseWeapon::scaleDamage(float factor) {
    _physicalDamage *= factor;
    _energyDamage *= factor;
    _fireDamage *= factor;
}

void GE_BaseWeapon::fire(GE_BaseUnit* target) {
    if (!target) return;
    discharging = false;
    if (_reloading) return hideFlash();

    const int rounds = takeDueRounds();
    // Being in an attack restarts the rest that `idle` measures, even in a frame that releases no
    // round.
    _passiveReloadBuffer = 0.f;
    _soundLoopDisengageBuffer = framesSoundLoopLingers;
    isInFiringSequence = true;
    if (rounds == 0) return hideFlash();

    discharging = true;
    recoilTurnStiffnessCurrent = recoilTurnStiffness;
    kickAndFlash(target);
    // This test has to come before the rounds, because the first of them spends the flat bonus.
    if (_dmgBonusMultiplier > 1.f || _dmgBonusAdditional > 0.f)
        doWeaponFXBoosted(target);
    else
        doWeaponFX(target);
    // By now the magazine has paid and the effects have shown, but the damage waits for
    // `manualDischarge`.
    if (deferredManualDischarge) return;
    for (int round = 0; round < rounds; ++round) dischargeRound(target);
    playDischargeSound();
}

// However many rounds a long frame releases, they cost the magazine one.
int GE_BaseWeapon::takeDueRounds() {
    // Time is added only while the weapon is not ready, so readiness does not pile up into a
    // burst.
    if (_timeSig < _rateOfFire) _timeSig += QVTime::deltaTime;
    if (_timeSig < _rateOfFire) return 0;
    _magRemaining -= 1.f;
    // The shot that empties the magazine starts the reload, and its rounds still leave.
    if (_magRemaining <= 0.f) setWeaponReloading();
    int intervals = 0;
    // At 50 rounds per second, a frame of 0.11 seconds covers five intervals of 0.02. Three rounds
    // are released, and the remaining 0.01 seconds count toward the next.
    do _timeSig -= _rateOfFire;
    while (++intervals < mostIntervalsPerFrame && _timeSig > _rateOfFire);
    return std::min(intervals, mostRoundsPerFrame);
}

// The flash is at one muzzle, and the shot then leaves from the next.
void GE_BaseWeapon::kickAndFlash(GE_BaseUnit* target) {
    if (recoilAmount > 0.f) recoil();
    showFlash(target);
    // The size check also keeps a weapon without muzzles from dividing by zero.
    if (muzzleFlashes.size() > 1) _mfIndex = (_mfIndex + 1) % muzzleFlashes.size();
}

void GE_BaseWeapon::idle() {
    discharging = false;
    isInFiringSequence = false;
    hideFlash();
    _timeSig += QVTime::deltaTime;
    if (_timeSig < _rateOfFire) return;
    // Capped at one interval: the next attack can fire at once, but a long rest earns no extra
    // rounds.
    _timeSig = _rateOfFire;
    if (_reloading) return;

    // After a rest as long as a reload, the magazine fills up at the rate of fire.
    _passiveReloadBuffer += QVTime::deltaTime;
    if (_passiveReloadBuffer >= _reloadSeconds && _magRemaining < _magazineSize) {
        // Taking off one interval instead of clearing the buffer sets the pace. With a reload of 2
        // seconds and 10 rounds per second, the first round returns after 2 seconds, and the
        // others follow 0.1 seconds apart.
        _passiveReloadBuffer -= _rateOfFire;
        _magRemaining += 1.f;
    }
}

// Neither the magazine nor the gathered time is touched, and a reload does not hold the shot back.
void GE_BaseWeapon::manualDischarge(GE_BaseUnit* target) {
    kickAndFlash(target);
    doWeaponFX(target);
    if (dischargeSoundObj) QVSoundManager::instance->playSoundObj(dischargeSoundObj, true, soundVol, false);
    dischargeRound(target);
}

// Called by `update` in each frame of a reload. `timeBoost` adds to the same progress, which
// shortens the wait.
void GE_BaseWeapon::reload() {
    discharging = false;
    isInFiringSequence = false;
    _reloadProgress += QVTime::deltaTime;
    if (_reloadProgress <= _reloadSeconds) return;
    _reloadProgress = 0.f;
    _reloading = false;
    _magRemaining = _magazineSize;
}

void GE_BaseWeapon::resetAndReload() {
    _timeSig = 0.f;
    _reloadProgress = 0.f;
    _reloading = false;
    _magRemaining = _magazineSize;
}

void GE_BaseWeapon::timeBoost(float boost) {
    if (_timeSig < _rateOfFire) _timeSig += QVTime::deltaTime * boost;
    _lastBoostedTimePForDPSCalc = boost;
    _reloadProgress += QVTime::deltaTime * boost;
}

void GE_BaseWeapon::dischargeRound(GE_BaseUnit* target) {
    if (!target) return;
    const float criticalRoll = roll();
    if (bulletCasings.bulletCasingNumber > 0 && weaponOwner) ejectCasings();
    const bool fromHiding = weaponOwner && weaponOwner->isCloaked();
    // With a multiplier of 1.2, a critical round deals 3.6 times its damage, or 6 times when the
    // owner is cloaked.
    const float multiplier = roundMultiplier(criticalRoll, fromHiding ? cloakedCriticalFactor : criticalFactor);
    if (weaponType == eWeaponType::instant)
        strike(*target, multiplier);
    else
        launchProjectiles(target, multiplier);
}

float GE_BaseWeapon::roundMultiplier(float criticalRoll, float factor) const {
    return criticalRoll < _criticalChance + criticlChanceBonus ? _dmgBonusMultiplier * factor : _dmgBonusMultiplier;
}

void GE_BaseWeapon::strike(GE_BaseUnit& target, float multiplier) {
    // A kill reads the owner's damage per second, which resets the flat bonus.
    const float flatBonus = std::exchange(_dmgBonusAdditional, 0.f);
    const auto hit = [&](float damage, dmgType type) {
        // Each type the weapon has gets the whole flat bonus. With 10 physical, 4 fire, a bonus of
        // 2 and a multiplier of 1.5, the hits are 18 and 9.
        if (damage > 0.f) target.dealDamage(multiplier * (damage + flatBonus), type, weaponOwner);
    };
    hit(_physicalDamage, dmgType::physical);
    hit(_energyDamage, dmgType::energy);
    hit(_fireDamage, dmgType::fire);
}

void GE_BaseWeapon::launchProjectiles(GE_BaseUnit* target, float multiplier) {
    for (int i = 0; i < projectileNum; ++i) {
        if (auto* projectile = parentSystem()->createTypedObjectFromPrefab<GE_BaseProjectile>(projectilePrefab)) {
            // The muzzle's own +x is its firing direction, hence `right` for the rotation.
            projectile->launch(barrelExitPosition(), engine::lookRotation(barrelExit().right()), target, 1.f, 1.f,
                               weaponOwner, weaponLead);
            arm(*projectile, multiplier, projectileNum);
        }
        _dmgBonusAdditional = 0.f;
    }
}

// Unlike in an instant round, the flat bonus goes to all three types, even those the weapon lacks.
void GE_BaseWeapon::arm(GE_BaseProjectile& projectile, float multiplier, int sharedAmong) const {
    const auto share = [&](float damage) {
        // The round's damage is split, not repeated: 30 damage at a multiplier of 2 gives each of
        // three projectiles 20.
        return multiplier * (damage + _dmgBonusAdditional) / static_cast<float>(sharedAmong);
    };
    projectile.dmgPhysical = share(_physicalDamage);
    projectile.dmgEnergy = share(_energyDamage);
    projectile.dmgFire = share(_fireDamage);
    projectile.AOERadius *= _AOEBonus;
}

void GE_BaseWeapon::addDMGBonusMultiplierByAggressionTarget(const GE_BaseUnit* target, float sqrProximity) {
    if (!target) return;
    // These add to the multiplier, so it must be set afresh for each attack or the bonuses would
    // mount up.
    if (target->airBourne) _dmgBonusMultiplier += _airBonus;
    // The bonus falls with the square of the distance. At half the range, three quarters of it are
    // left.
    if (_closeRangeBonus > 0.f) _dmgBonusMultiplier += _closeRangeBonus * (1.f - sqrProximity / sqrRange);
}

void GE_BaseWeapon::resetDMGAugments() {
    _dmgBonusMultiplier = 1.f;
    _dmgBonusAdditional = 0.f;
}

SceneObject& GE_BaseWeapon::barrelExit() const {
    return muzzleFlashes.empty() ? object() : *muzzleFlashes[_mfIndex];
}

Vec3 GE_BaseWeapon::barrelExitPosition() const {
    return _barrelExitOverride ? *_barrelExitOverride : barrelExit().position();
}

float GE_BaseWeapon::yAxisRadian() const {
    return engine::radians(object().eulerAngles().y);
}

void GE_BaseWeapon::playDischargeSound() {
    if (!dischargeSoundObj) return;
    if (!soundIsLoop)
        QVSoundManager::instance->playSoundObj(dischargeSoundObj, true, soundVol, false);
    else if (!std::exchange(_soundLoopIsActive, true))
        QVSoundManager::instance->startAttachedLoop(this, dischargeSoundObj, soundVol);
}

void GE_BaseWeapon::stopIdleSoundLoop() {
    // `fire` sets the buffer to 5, so five updates outside the firing sequence pass before the
    // sixth ends the loop. Short pauses therefore do not cut the sound.
    if (--_soundLoopDisengageBuffer >= 0) return;
    std::erase(dischargeSoundObj->loopAttachments, this);
    _soundLoopIsActive = false;
}
