/*
 * Holds enumerations that the game's data share and the figures for abilities and skills, all as
 * constants known at compile time. The hero classes come with a list of the real ones, a range
 * check and a name lookup. GE_GameConst keeps no state: its methods return fixed figures, and the
 * caller does the sum with the rank. A method whose name ends in Inc gives what each rank adds, so
 * it must be read together with the base value of the same name.
 */
#pragma once
#include <array>
#include <string_view>

#include "engine/core/enum_names.hpp"

// The numbers of these enumerations are stored in saved games and must not change.

enum class ENUM_HeroClass { UNUSED = -1, engineer, assault, recon, rocketeer, saboteur, bombardier, scientist, MAX };
// Counts from -1, so pistol is 0 and heavy is 5. There is no MAX to bound a loop, unlike in
// ENUM_HeroClass.
enum class ENUM_weaponClass { random = -1, pistol, machineGun, sniper, rocketLauncher, mortar, heavy };
/// Not in the order of ENUM_HeroClass.
enum class ENUM_armourClass { assault, bombardier, engineer, rocketeer, recon, saboteur, scientist };
enum class ENUM_INPUTMODE { leftClick, RTS };
enum class Difficulty { Easy, Normal, Hardcore };

// This and the enumerations down to towerArchType are global and come back as aliases inside
// GE_GameConst, so GE_GameConst::unitType and ::unitType are one type.
enum class unitType { tower, hero, enemy, hq };
enum class dmgType { physical, energy, fire, special };
enum class unitAction { idle, move, attack, die };
enum class worldID { steamCrust, horrorland, roboland };
enum class towerTargettingType { enemies, dovavodu, heroes };

/// The names are the keys of the tower table; gatling to shieldEmitter can be built.
enum class towerArchType {
    // Being 0, this is also what a zeroed value means. The buildable run goes from gatling, 3, to
    // shieldEmitter, 14; a type put inside it would shift the numbers of those after it.
    NONE,
    _auto,
    installPoint,
    gatling,
    blamwitzer,
    velocadrone,
    pulseCannon,
    omnicannon,
    disruptorchet,
    rocket,
    needler,
    AABattery,
    shock,
    healthGun,
    shieldEmitter,
    rift,
};

/// The real classes, in the order in which the campaign unlocks them.
inline constexpr std::array allHeroClasses{
    ENUM_HeroClass::engineer, ENUM_HeroClass::assault,    ENUM_HeroClass::recon,     ENUM_HeroClass::rocketeer,
    ENUM_HeroClass::saboteur, ENUM_HeroClass::bombardier, ENUM_HeroClass::scientist,
};

// UNUSED is -1 and MAX is 7, and both are left out, so 0 to 6 pass. A class added just before MAX
// keeps the older numbers and is covered here at once, but allHeroClasses has to be extended by
// hand.
constexpr bool isRealHeroClass(ENUM_HeroClass heroClass) {
    return heroClass > ENUM_HeroClass::UNUSED && heroClass < ENUM_HeroClass::MAX;
}

/// The enumerator's name ("rocketeer"); empty for a value that has none.
constexpr std::string_view heroClassName(ENUM_HeroClass heroClass) {
    // The text follows the spelling in the enumeration, so renaming an enumerator changes what
    // callers get.
    return engine::enumName(heroClass);
}

/// The tuning of abilities and skills. At rank r a value X with a partner XInc is X + XInc * r; one without is X * r.
class GE_GameConst {
public:
    using unitType = ::unitType;
    using dmgType = ::dmgType;
    using unitAction = ::unitAction;
    using worldID = ::worldID;
    using towerArchType = ::towerArchType;
    using towerTargettingType = ::towerTargettingType;

    // Engineer
    static constexpr float getSkillVal_repairGunRangeExtend() { return 0.07f; }
    // Has a partner, so it is not zero at rank 0: the formula gives 30 there and 30 + 0.5 * 4 = 32
    // at rank 4. If an unlearnt skill is to do nothing, the caller must test for rank 0 itself.
    static constexpr float getSkillVal_ultraTowerDuration() { return 30.f; }
    static constexpr float getSkillVal_ultraTowerDurationInc() { return 0.5f; }
    static constexpr float getSkillVal_ultraTowerDMGBoost() { return 0.75f; }
    static constexpr float getSkillVal_ultraTowerDMGBoostInc() { return 0.05f; }
    static constexpr float getSkillVal_remoteRepairCooloff() { return 25.f; }
    // Negative, so the value shrinks as the rank rises: 25 - 1 * 5 = 20 at rank 5. It stays above
    // 0 only for ranks below 25.
    static constexpr float getSkillVal_remoteRepairCooloffInc() { return -1.f; }
    static constexpr float getSkillVal_shieldDeployDuration() { return 15.f; }
    static constexpr float getSkillVal_shieldDeployDurationInc() { return 3.f; }
    static constexpr float getSkillVal_repairWaveRadius() { return 400.f; }
    static constexpr float getSkillVal_repairWaveRadiusInc() { return 60.f; }
    static constexpr float getSkillVal_shieldWaveDuration() { return 10.f; }
    static constexpr float getSkillVal_shieldWaveDurationInc() { return 2.f; }
    static constexpr float getSkillVal_shieldWaveRadius() { return 300.f; }
    // Grows faster than the radius of the repair wave: the two start 100 apart and meet at rank 5,
    // where 400 + 60 * 5 and 300 + 80 * 5 are both 700.
    static constexpr float getSkillVal_shieldWaveRadiusInc() { return 80.f; }
    static constexpr float getSkillVal_repairGunBoost() { return 0.05f; }
    // Without a partner, so it is 1 * rank: 0 at rank 0 and 3 at rank 3.
    static constexpr float getSkillVal_ultramechanicAdditional() { return 1.f; }
    static constexpr float getSkillVal_surgeProtected() { return 0.07f; }
    static constexpr float getSkillVal_autoShieldDeployDuration() { return 5.f; }
    static constexpr float getSkillVal_autoShieldDeployDurationInc() { return 2.f; }
    // One skill with two figures, both multiplied by the same rank: rank 5 gives 0.3 here and 0.2
    // for the reload.
    static constexpr float getSkillVal_mgAdept_DMG() { return 0.06f; }
    static constexpr float getSkillVal_mgAdept_reload() { return 0.04f; }

    // Assault
    static constexpr float getAbilityVal_fieldMedicHealPBase() { return 0.001f; }
    // The partner of the value ending in PBase: rank 4 gives 0.001 + 0.0005 * 4 = 0.003.
    static constexpr float getAbilityVal_fieldMedicHealPRankInc() { return 0.0005f; }
    static constexpr float getAbilityVal_fieldMedicRadius() { return 300.f; }
    static constexpr float getSkillVal_battleHardened() { return 0.03f; }
    static constexpr float getSkillVal_frontLine() { return 0.05f; }
    static constexpr float getSkillVal_pointBlank() { return 0.05f; }
    static constexpr float getSkillVal_vengeance() { return 0.1f; }
    static constexpr float getSkillVal_shockWaveSlowDuration() { return 5.f; }
    static constexpr float getSkillVal_shockWaveSlowDurationInc() { return 2.f; }
    static constexpr float getSkillVal_shockWaveDMG() { return 4000.f; }
    // Rank 5 gives 4000 + 300 * 5 = 5500. The radius of the same wave stands apart, after the
    // rebounder values.
    static constexpr float getSkillVal_shockWaveDMGInc() { return 300.f; }
    static constexpr float getSkillVal_healWaveRadius() { return 450.f; }
    static constexpr float getSkillVal_healWaveRadiusInc() { return 175.f; }
    static constexpr float getSkillVal_berserkMoveSpeed() { return 1.45f; }
    static constexpr float getSkillVal_berserkMoveSpeedInc() { return 0.25f; }
    static constexpr float getSkillVal_berserkWPNTimeBoost() { return 0.8f; }
    // Rises with the rank, to 0.8 + 0.1 * 2 = 1 at rank 2, where the move speed comes to 1.45 +
    // 0.25 * 2 = 1.95.
    static constexpr float getSkillVal_berserkWPNTimeBoostInc() { return 0.1f; }
    static constexpr float getSkillVal_rebounderPercent() { return 2.f; }
    static constexpr float getSkillVal_rebounderPercentInc() { return 1.f; }
    static constexpr float getSkillVal_shockWaveRadius() { return 350.f; }
    static constexpr float getSkillVal_shockWaveRadiusInc() { return 140.f; }

    // Recon
    static constexpr float getSkillVal_sneak() { return 12.f; }
    static constexpr float getSkillVal_marksman() { return 0.075f; }
    static constexpr float getSkillVal_pistolGenius_crit() { return 0.025f; }
    static constexpr float getSkillVal_pistolGenius_DMG() { return 0.03f; }
    // On another scale than its two neighbours: at rank 4 this is 4, while crit is 0.1 and DMG
    // 0.12.
    static constexpr float getSkillVal_pistolGenius_RPS() { return 1.f; }
    static constexpr float getSkillVal_markDuration() { return 6.f; }
    static constexpr float getSkillVal_markDurationInc() { return 2.f; }
    static constexpr float getSkillVal_autoMarkDuration() { return 25.f; }
    static constexpr float getSkillVal_autoMarkDurationInc() { return 12.f; }
    static constexpr float getSkillVal_satCannonDuration() { return 5.f; }
    static constexpr float getSkillVal_satCannonDurationInc() { return 1.f; }
    static constexpr float getSkillVal_airSupportDuration() { return 20.f; }
    static constexpr float getSkillVal_airSupportDurationInc() { return 7.f; }
    static constexpr float getSkillVal_cloakDuration() { return 15.f; }
    static constexpr float getSkillVal_cloakDurationInc() { return 2.f; }
    static constexpr float getSkillVal_cloakingFieldDuration() { return 15.f; }
    // The same numbers as for cloakDuration, but held apart, so a change to one pair leaves the
    // other as it was.
    static constexpr float getSkillVal_cloakingFieldDurationInc() { return 2.f; }
    static constexpr float getSkillVal_advancedRunner() { return 0.15f; }

    // Rocketeer
    static constexpr int getAbilityVal_rocketHellNumRockets() { return 10; }
    // An int like its base, so the sum stays whole: 10 + 2 * 3 = 16 at rank 3.
    static constexpr int getAbilityVal_rocketHellNumRocketsInc() { return 2; }
    static constexpr float getSkillVal_LRMDMG() { return 10000.f; }
    static constexpr float getSkillVal_LRMDMGInc() { return 4500.f; }
    static constexpr float getSkillVal_antiAirBonus() { return 0.1f; }
    static constexpr float getSkillVal_advRocketryDMG() { return 0.05f; }
    static constexpr float getSkillVal_advRocketryRange() { return 0.03f; }
    static constexpr int getSkillVal_numIncendiaryGibs() { return 3; }
    static constexpr int getSkillVal_numIncendiaryGibsInc() { return 1; }
    static constexpr int getSkillVal_defenderDroneAmmo() { return 7; }
    static constexpr int getSkillVal_defenderDroneAmmoInc() { return 3; }
    static constexpr int getSkillVal_defenderDroneDuration() { return 15; }
    // The durations elsewhere in this class are float, but this pair is int: rank 3 gives 15 + 5 *
    // 3 = 30, and dividing that by another int would drop the remainder.
    static constexpr int getSkillVal_defenderDroneDurationInc() { return 5; }

    // Saboteur
    static constexpr float getSkillVal_landMineDMG() { return 10000.f; }
    static constexpr float getSkillVal_landMineDMGInc() { return 4000.f; }
    static constexpr float getSkillVal_fireMineDMG() { return 10000.f; }
    static constexpr float getSkillVal_fireMineDMGInc() { return 4000.f; }
    static constexpr float getSkillVal_blackHatMaxBoost() { return 0.35f; }
    // Rank 3 gives 0.35 + 0.15 * 3 = 0.8.
    static constexpr float getSkillVal_blackHatMaxBoostInc() { return 0.15f; }
    static constexpr float getSkillVal_disruptionFieldLifespan() { return 15.f; }
    static constexpr float getSkillVal_disruptionFieldLifespanInc() { return 7.f; }
    static constexpr float getSkillVal_cripplingBlastAmount() { return 0.1f; }
    // Base and step are equal, so the value is 0.1 * (rank + 1): 0.2 at rank 1 and 0.5 at rank 4.
    static constexpr float getSkillVal_cripplingBlastAmountInc() { return 0.1f; }
    static constexpr float getSkillVal_cripplingBlastDuration() { return 8.f; }
    static constexpr float getSkillVal_cripplingBlastDurationInc() { return 1.f; }
    static constexpr float getSkillVal_ruinDuration() { return 9.f; }
    static constexpr float getSkillVal_ruinDurationInc() { return 2.f; }
    static constexpr float getSkillVal_ruinDamage() { return 0.15f; }
    static constexpr float getSkillVal_ruinDamageInc() { return 0.05f; }
    static constexpr float getSkillVal_backstab() { return 0.25f; }
    static constexpr float getSkillVal_backstabInc() { return 0.05f; }
    // Without a partner, so it scales from 0, while the maximum below starts from 1000: rank 5
    // gives 0.015 here and 1000 + 200 * 5 = 2000 there.
    static constexpr float getSkillVal_ouroborosAbsorbP() { return 0.003f; }
    static constexpr float getSkillVal_ouroborosMaxBoost() { return 1000.f; }
    static constexpr float getSkillVal_ouroborosMaxBoostInc() { return 200.f; }
    static constexpr float getSkillVal_sabotageVal() { return 0.1f; }
    static constexpr float getSkillVal_sabotageValInc() { return 0.05f; }
    static constexpr float getSkillVal_hackDuration() { return 10.f; }
    static constexpr float getSkillVal_hackDurationInc() { return 1.f; }

    // Bombardier
    static constexpr float getSkillVal_fireProof() { return 0.08f; }
    static constexpr float getSkillVal_unstable() { return 48000.f; }
    // Each rank adds nearly half the base: 48000 + 23000 * 2 = 94000 at rank 2.
    static constexpr float getSkillVal_unstableInc() { return 23000.f; }
    static constexpr float getSkillVal_bombWhispererDMG() { return 0.025f; }
    static constexpr float getSkillVal_bombWhispererAOE() { return 0.15f; }
    static constexpr int getSkillVal_deathpocalypseNumBombs() { return 14; }
    // Rank 2 gives 14 + 3 * 2 = 20; the fire and electro counts gain only one a rank and come to
    // 7.
    static constexpr int getSkillVal_deathpocalypseNumBombsInc() { return 3; }
    static constexpr int getSkillVal_fireBombNumBombs() { return 5; }
    static constexpr int getSkillVal_fireBombNumBombsInc() { return 1; }
    static constexpr int getSkillVal_electroBombNumBombs() { return 5; }
    static constexpr int getSkillVal_electroBombNumBombsInc() { return 1; }
    static constexpr float getSkillVal_nowhereToRun() { return 0.05f; }
    static constexpr float getSkillVal_nowhereToRunInc() { return 0.05f; }

    // Scientist
    static constexpr float getSkillVal_antiRealityRadius() { return 500.f; }
    static constexpr float getSkillVal_antiRealityRadiusInc() { return 200.f; }
    static constexpr float getSkillVal_fieldProfessorMultiplier() { return 0.05f; }
    // Rank 5 gives 0.05 + 0.02 * 5 = 0.15, three times the base.
    static constexpr float getSkillVal_fieldProfessorMultiplierInc() { return 0.02f; }
    static constexpr float getSkillVal_experimentalist() { return 0.05f; }
    static constexpr float getSkillVal_currentMasterDMG() { return 0.06f; }
    static constexpr float getSkillVal_currentMasterCrit() { return 0.01f; }
    static constexpr float getSkillVal_quantumFieldDMG() { return 83.f; }
    // Both quantumField pairs take the rank separately: rank 3 gives 83 + 29 * 3 = 170 for DMG and
    // 9 + 4 * 3 = 21 for the lifespan.
    static constexpr float getSkillVal_quantumFieldDMGInc() { return 29.f; }
    static constexpr float getSkillVal_quantumFieldLifespan() { return 9.f; }
    static constexpr float getSkillVal_quantumFieldLifespanInc() { return 4.f; }
    static constexpr float getSkillVal_badPotionLifespan() { return 20.f; }
    static constexpr float getSkillVal_badPotionLifespanInc() { return 8.f; }

    // Every class
    static constexpr float getSkillVal_endurance() { return 0.08f; }
    // Like the rest of this group down to fireAdept, it has no partner and so comes to 0 at rank
    // 0; rank 5 gives 0.15.
    static constexpr float getSkillVal_farSight() { return 0.03f; }
    static constexpr float getSkillVal_quickFoot() { return 0.03f; }
    static constexpr float getSkillVal_rapidHealing() { return 0.1f; }
    static constexpr float getSkillVal_reloadAdept() { return 0.02f; }
    static constexpr float getSkillVal_sharpShooter() { return 0.03f; }
    static constexpr float getSkillVal_impactAdept() { return 0.03f; }
    static constexpr float getSkillVal_energyAdept() { return 0.03f; }
    static constexpr float getSkillVal_fireAdept() { return 0.03f; }
    // The one value of this group with a partner, so rank 0 still gives 0.05, and rank 3 gives
    // 0.05 + 0.05 * 3 = 0.2.
    static constexpr float getSkillVal_hqDefenderBoost() { return 0.05f; }
    static constexpr float getSkillVal_hqDefenderBoostInc() { return 0.05f; }
};
