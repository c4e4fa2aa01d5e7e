#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/game_const.hpp"
#include "enemies/gib_type.hpp"
#include "engine/resources/content_name.hpp"
#include "framework/base_object.hpp"
#include "units/hit_flash.hpp"
#include "units/weapons/weapon_light.hpp"

class GE_BaseProjectile;
class GE_BaseUnit;
class QVSoundObj;

struct GrowingWeaponStats {
    bool statsGrow = false;
    float damageMultiplyerPer1000Health = 0.1f;
};

struct BulletCasings {
    ENUM_bulletCasingType casingType = ENUM_bulletCasingType::impactCasing;
    int bulletCasingNumber = 0;
    float bulletCasingChance = 1.f;
    bool bulletCasingEjectBackwards = false;
};

/// Every gun, launcher and turret. Its owner calls `fire` in each frame of an attack and `idle` in all others.
/// Muzzles and recoiling parts point along their own +x; the parts that turn and pitch point along +z.
class GE_BaseWeapon : public QVBaseObject {
public:
    enum class eWeaponType { instant, launcher };
    enum class ENUM_FXType { custom, autoGeo, fxPooledEnergyLine, lightning };

    static void describe(engine::Fields<GE_BaseWeapon>& fields);
    void loaded() override;
    void init() override;
    void update() override;

    GE_BaseUnit* WeaponOwner() const { return weaponOwner.get(); }
    void setWeaponOwner(GE_BaseUnit* owner);
    /// After a change of the magazine's size or the rate of fire. Fills the magazine.
    virtual void updateInternalVales();
    void setWpnRange(float newRange);

    // What a round deals and how the weapon fires, as it is now: the template's values until the tower table, the
    // owner's class, items and skills, or a boon change them. Special damage is none of a weapon's.
    float damage(dmgType type) const;
    void setDamage(dmgType type, float amount);
    /// Every type of damage, by `factor`.
    void scaleDamage(float factor);
    float wpnRange() const { return _range; }
    float roundsPerSecond() const { return _roundsPerSecond; }
    void setRoundsPerSecond(float rounds) { _roundsPerSecond = rounds; }
    float magazineSize() const { return _magazineSize; }
    void setMagazineSize(float rounds) { _magazineSize = rounds; }
    float reloadSeconds() const { return _reloadSeconds; }
    void setReloadSeconds(float seconds) { _reloadSeconds = seconds; }
    /// Before the owner's bonus.
    float criticalChance() const { return _criticalChance; }
    void setCriticalChance(float chance) { _criticalChance = chance; }
    /// Added to the damage multiplier against flyers.
    float airBonus() const { return _airBonus; }
    void setAirBonus(float bonus) { _airBonus = bonus; }
    /// Added to the damage multiplier at point blank, and less with distance, to none at the edge of the range.
    float closeRangeBonus() const { return _closeRangeBonus; }
    void setCloseRangeBonus(float bonus) { _closeRangeBonus = bonus; }
    /// How many exploding gibs a kill throws.
    float gibsThrown() const { return _gibsThrown; }
    void setGibsThrown(float gibs) { _gibsThrown = gibs; }
    /// The shop's row sets it for its price.
    int tier() const { return _tier; }
    void setTier(int tier) { _tier = tier; }
    /// A scientist's hands turn a weapon's impact damage to energy, and its trail to energy's colours.
    Color trailStartColor() const { return _trailStartColor; }
    Color trailEndColor() const { return _trailEndColor; }
    /// Its rounds mend what they hit; a health gun says so when the tower table tunes it.
    bool heals() const { return _heals; }
    virtual std::string getWeaponIcon() const { return "hc_weapon_icon_" + weaponIconName; }

    // The firing cycle
    virtual bool canFire(GE_BaseUnit* /*target*/) { return true; }
    void fire(GE_BaseUnit* target);
    void idle();
    /// One round at once, outside the cycle, for owners that time their own shots.
    void manualDischarge(GE_BaseUnit* target);
    virtual void dischargeRound(GE_BaseUnit* target);
    virtual void setWeaponReloading() { _reloading = true; }
    virtual void reload();
    void resetAndReload();
    bool isReloading() const { return _reloading; }
    float magRemaining() const { return _magRemaining; }
    /// Speeds up firing and reloading in this frame; 1 doubles their pace.
    void timeBoost(float boost);

    // The bonuses of the present attack
    /// The multiplier becomes 1 + `bonus`.
    void setDMGBonusMultiplierBase(float bonus) { _dmgBonusMultiplier = bonus + 1.f; }
    void addDMGBonusMultiplierByAggressionTarget(const GE_BaseUnit* target, float sqrProximity);
    /// Replaces the flat bonus of the next round.
    void addBonusDMG(float bonus) { _dmgBonusAdditional = bonus; }
    void resetDMGAugments();
    /// Includes the growth with a hero's health, which is shown but never dealt.
    float getCurrentDMGBonusMultiplier() const;
    float AOEBonus() const { return _AOEBonus; }
    void setAOEBonus(float factor) { _AOEBonus = factor; }
    float AOERadius() const;

    // Figures for the shop and the panels
    float dps() const;
    int calculateCoinCost() const;
    int calculateGemCost() const;
    float getLastBoostedTimePForDPSCalc() const { return _lastBoostedTimePForDPSCalc; }
    void resetLastBoostedTimePForDPSCalc() { _lastBoostedTimePForDPSCalc = 0.f; }

    // Geometry
    /// The current muzzle, or the weapon itself when it has none.
    SceneObject& barrelExit() const;
    virtual SceneObject& aimFrom() const { return barrelExit(); }
    Vec3 barrelExitPosition() const;
    SceneObject* recoilObj() const;
    float recoilP() const { return _recoilP; }
    float yAxisRadian() const;

    // Effects
    /// Creates the muzzle light if the lighting quality is at least `importance`.
    void SetLightImportance(int importance);
    virtual void showFlash(GE_BaseUnit* target);
    void hideFlash();
    virtual void doWeaponFX(GE_BaseUnit* target);
    virtual void doWeaponFXBoosted(GE_BaseUnit* target) { doWeaponFX(target); }
    void recoil();
    virtual void findAndLinkHitStateMaterials();
    virtual void linkHitMaterial(engine::MeshRenderer& renderer) { _hitFlash.link(renderer); }
    void showDamage() { _hitFlash.trigger(); }
    Vec3 getGibForceBias(const GE_BaseUnit* gibUnit) const;
    float getGibExplosiveBonus() const { return explosiveGibForce; }

    std::string weaponName = "unnamed_weapon";
    engine::SpriteName weaponIconName;
    std::string weaponDescription = "it kills things.";
    ENUM_weaponClass weaponClass = ENUM_weaponClass::pistol;
    bool exclusiveWeapon = false;
    int coinCostOverride = -1;
    int gemCostOverride = -1;
    float costAdjustment = 1.f;
    float gemCostFactor = 6.f;
    float dpsDisplayCalculationAdjust = 1.f;
    GrowingWeaponStats growingStats;

    // How a hero holds it
    bool isTube = false;
    bool isMortar = false;
    bool isPistol = false;
    bool isSniper = false;
    bool isEmptyHands = false;

    eWeaponType weaponType = eWeaponType::instant;
    float criticlChanceBonus = 0.f;
    float sqrRange = 10000.f;
    /// Marked targets are in range at any distance.
    bool isHoming = false;
    /// `fire` only goes through the motions; the rounds leave through `manualDischarge`.
    bool deferredManualDischarge = false;
    const engine::Template* projectilePrefab = nullptr;
    int projectileNum = 1;
    Vec3 weaponLead{0.f};

    /// A round went off in this frame.
    bool discharging = false;
    bool isInFiringSequence = false;

    Ref<SceneObject> wpnRotationYObject;
    Ref<SceneObject> wpnRotationXObject;
    /// Fired in turn. Each is shown for the frame of its shot.
    std::vector<Ref<SceneObject>> muzzleFlashes;
    /// One for each muzzle.
    std::vector<Ref<SceneObject>> recoilObjects;
    float recoilAmount = 0.f;
    float recoilRecover = 0.2f;
    /// Seconds for which a shot slows the owner's aim.
    float recoilTurnStiffness = 0.f;
    float recoilTurnStiffnessCurrent = 0.f;

    ENUM_FXType fxType = ENUM_FXType::custom;
    float trailSpread = 10.f;
    float trailThickness = 1.f;
    float trailLinger = 1.f;
    float trailFadeBy = 0.5f;
    float lineFXWidthVariance = 0.f;
    float energyLineWidthMultiplier = 1.f;
    int lightningSeg = 10;
    float lightningVariance = 10.f;
    WeaponLightSettings lightSettings;
    BulletCasings bulletCasings;
    engine::ClipName dischargeSoundName;
    bool soundIsLoop = false;
    float soundVol = 0.5f;

    float directionalGibForce = 0.f;
    float explosiveGibForce = 0.f;

protected:
    static constexpr float criticalFactor = 3.f;

    /// The attack's multiplier, times `factor` when the roll makes the round critical.
    float roundMultiplier(float criticalRoll, float factor) const;
    /// Deals one round at once, and spends the flat bonus.
    void strike(GE_BaseUnit& target, float multiplier);
    void arm(GE_BaseProjectile& projectile, float multiplier, int sharedAmong) const;
    void drawTracer(Vec3 to, float brightness) const;
    void drawRay(Vec3 from, Vec3 to, int segments, float segmentVariance, float angleVariance) const;

    Ref<GE_BaseUnit> weaponOwner;
    float _dmgBonusMultiplier = 1.f;
    float _dmgBonusAdditional = 0.f;
    /// Seconds gathered toward the next round, and seconds per round.
    float _timeSig = 0.f;
    float _rateOfFire = 1.f / 30.f;
    bool _reloading = false;
    bool _heals = false;
    /// Set by a weapon whose shots leave from somewhere else than its muzzle.
    std::optional<Vec3> _barrelExitOverride;

private:
    // As templates set them; the running values below start from these, on prototypes too.
    float physicalDamage = 0.f;
    float energyDamage = 0.f;
    float fireDamage = 0.f;
    float range = 100.f;
    float roundsPerSec = 1.f;
    float magSize = 1.f;
    float reloadTime = 1.f;
    int qualityTier = 0;
    float criticlChance = 0.001f;
    float airUnitBonus = 0.f;
    float pointBlankBonus = 0.f;
    float explosiveGibs = 0.f;
    bool energyIfOwnedByScientist = false;
    Color trailColorA = engine::colors::clear;
    Color trailColorB = engine::colors::clear;
    bool hasVisibleMuzzleFlash = false;
    bool healsInsteadOfDamaging = false;
    float _physicalDamage = physicalDamage;
    float _energyDamage = energyDamage;
    float _fireDamage = fireDamage;
    float _range = range;
    float _roundsPerSecond = roundsPerSec;
    float _magazineSize = magSize;
    float _reloadSeconds = reloadTime;
    int _tier = qualityTier;
    float _criticalChance = criticlChance;
    float _airBonus = airUnitBonus;
    float _closeRangeBonus = pointBlankBonus;
    float _gibsThrown = explosiveGibs;
    bool _convertedToEnergy = false;
    Color _trailStartColor = trailColorA;
    Color _trailEndColor = trailColorB;
    bool _showsMuzzleFlash = hasVisibleMuzzleFlash;
    void checkMuzzles();
    int takeDueRounds();
    void kickAndFlash(GE_BaseUnit* target);
    void launchProjectiles(GE_BaseUnit* target, float multiplier);
    void ejectCasings() const;
    void playDischargeSound();
    void stopIdleSoundLoop();
    void recoverFromRecoil();
    void placeLightAtMuzzle() const;

    float _magRemaining = 0.f;
    float _reloadProgress = 0.f;
    float _passiveReloadBuffer = 0.f;
    float _AOEBonus = 1.f;
    float _lastBoostedTimePForDPSCalc = 0.f;
    std::size_t _mfIndex = 0;
    bool _flashIsShown = false;
    std::vector<Vec3> recoilRestPosition;
    bool _doRecoil = false;
    float _recoilP = 0.f;
    QVSoundObj* dischargeSoundObj = nullptr;
    bool _soundLoopIsActive = false;
    int _soundLoopDisengageBuffer = 0;
    HitFlash _hitFlash;
};
