/*
 * Repairs, shields and strengthens the player's side, either at one tapped target or over
 * everything a ring reaches. The tapped abilities look for a target first and report through their
 * outcome when there is none. The ring abilities only fill in a wave that their base has already
 * spawned, and the base then applies the hero's modifiers. Ranked numbers that both the stat lines
 * and the effects need are kept in one constant each, so the advertised value and the unmodified
 * effect come from the same source.
 */
#include "battle/game_map.hpp"
#include "heroes/abilities/families.hpp"
#include "heroes/affectors/boons.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill_tables.hpp"
#include "units/battle_access.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

namespace {

using Const = GE_GameConst;

// Gives the closest tower no more than 310 units from the point, or null when none is that near,
// so callers must check the result.
GE_BaseTower* towerNear(Vec3 point) {
    constexpr float pickRadius = 310.f;
    return unitManager().getClosestTowerToLocationWithMaxRadius(point, pickRadius, nullptr);
}

struct GE_ActiveAbility_InstaRepair final : GE_BaseActiveAbility {
    // Here the cooldown depends on the rank, so the constructor's usage leaves it out and init()
    // sets it.
    static constexpr Ranked cooldown{Const::getSkillVal_remoteRepairCooloff(),
                                     Const::getSkillVal_remoteRepairCooloffInc()};

    GE_ActiveAbility_InstaRepair()
        : GE_BaseActiveAbility(
              {.maxRank = 15, .cost = 1, .description = "Repairs a selected tower instantly or your money back."},
              {.prompt = "Select a tower to repair."}) {}

    // The base runs first, so that the cooldown for the held rank is the last one written.
    void init() override {
        GE_BaseActiveAbility::init();
        setCooloffDuration(cooldown.at(rank()));
    }
    StatLines statLines(float rank) const override { return listOf(statLine("cooloff: {} sec", cooldown.at(rank))); }
    Outcome takeEffect(GE_BaseHero&, const Tap& tap) override {
        GE_BaseTower* tower = towerNear(tap.ground);
        // A tower without an installation is treated like no tower at all: nothing is repaired and
        // no use is reported.
        if (!tower || !tower->hasInstallation()) return Outcome::noTower;
        tower->repair(1.f, true);
        return Outcome::used;
    }
};

struct GE_ActiveAbility_RepairWave final : WaveAbility {
    static constexpr Ranked radius{Const::getSkillVal_repairWaveRadius(), Const::getSkillVal_repairWaveRadiusInc()};

    GE_ActiveAbility_RepairWave()
        : WaveAbility(
              {.maxRank = 15,
               .cost = 3,
               .description = "Instantly repair all towers in range, giving you more time for that coffee break."},
              {.cooldown = 30.f}, ENUM_WaveType::repairTowers) {}

    StatLines statLines(float rank) const override { return listOf(statLine("radius: {}", radius.at(rank))); }
    // The wave grows to twice the advertised radius: 100 becomes 200 here, and a hero radius
    // modifier of 1.5 then makes it 300. No duration is set, because the base doesn't stretch one
    // for repair waves.
    void shape(Wave& wave) const override { setRadius(wave, radius.at(rank())); }
};

struct GE_ActiveAbility_ShieldDeploy final : TimedAbility {
    GE_ActiveAbility_ShieldDeploy()
        : TimedAbility({.maxRank = 20,
                        .cost = 2,
                        .description = "Places a floral scented, protective shield on a selected soldier or tower."},
                       {.cooldown = 20.f, .prompt = "Tap an ally or tower to apply shield"},
                       {Const::getSkillVal_shieldDeployDuration(), Const::getSkillVal_shieldDeployDurationInc()}) {}

    // The duration already carries the hero's modifier when the map receives it, while the rank
    // goes along unscaled. The map's answer decides whether the ability counts as used.
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        return usedIf(
            GE_GameMap::instance->shieldHCAllyLocation(tap.ground, tap.screen, &hero, skillRank, durationFor(hero)));
    }
};

struct GE_ActiveAbility_ShieldWave final : WaveAbility {
    static constexpr Ranked duration{Const::getSkillVal_shieldWaveDuration(),
                                     Const::getSkillVal_shieldWaveDurationInc()};
    static constexpr Ranked radius{Const::getSkillVal_shieldWaveRadius(), Const::getSkillVal_shieldWaveRadiusInc()};

    GE_ActiveAbility_ShieldWave()
        : WaveAbility({.maxRank = 15,
                       .cost = 5,
                       .description =
                           "Shields all surrounding soldiers & towers from enemy damage and 99.9% of household germs."},
                      {.cooldown = 45.f}, ENUM_WaveType::shield) {}

    StatLines statLines(float rank) const override {
        return listOf(statLine("duration: {}", duration.at(rank)), statLine("radius: {}", radius.at(rank)));
    }
    // Writes plain ranked values, since the base multiplies radius and duration by the hero's
    // modifiers right after this returns. Applying them here as well would count them twice. A
    // duration of 8 with a modifier of 1.25 ends up as 10; the rank is not scaled.
    void shape(Wave& wave) const override {
        setRadius(wave, radius.at(rank()));
        wave.effectDuration = duration.at(rank());
        wave.effectRank = skillRank;
    }
};

struct GE_ActiveAbility_Ultratower final : TimedAbility {
    // The affector takes this value as it is; only the stat line converts it to a percentage.
    static constexpr Ranked boost{Const::getSkillVal_ultraTowerDMGBoost(), Const::getSkillVal_ultraTowerDMGBoostInc()};

    GE_ActiveAbility_Ultratower()
        : TimedAbility({.maxRank = 30,
                        .cost = 1,
                        .description = "You've temporarily improved the selected tower's deadliness. That's gonna look "
                                       "great on your employee review!"},
                       {.cooldown = 30.f, .prompt = "Select a tower to boost its damage."},
                       {Const::getSkillVal_ultraTowerDuration(), Const::getSkillVal_ultraTowerDurationInc()}) {}

    StatLines statLines(float rank) const override {
        return listOf(statLine("{}% boosted", percent(boost.at(rank))), durationLine(rank));
    }
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        GE_BaseTower* tower = towerNear(tap.ground);
        // The unit at the screen position is a fallback for when no tower is near the ground
        // point. The cast turns a unit of another kind into null. A nearby tower that is out of
        // service does not trigger this second lookup and ends in noTower.
        if (!tower) tower = dynamic_cast<GE_BaseTower*>(unitManager().findUnitAtScreenPosition(tap.screen));
        if (!tower || !isInService(*tower)) return Outcome::noTower;

        // The amount is filled in before the tower gets the affector, so the tower never holds one
        // with a default boost.
        auto affector = makeAffector<GE_UnitAffector_DMGBoost>(durationFor(hero));
        affector->boostAmount = boost.at(rank());
        tower->addAffector(affector);
        tower->weapon()->resetAndReload();
        return Outcome::used;
    }

    // The order matters: hasWeapon() has to come first because the last test dereferences the
    // weapon. The caller relies on the same check when it reloads the weapon afterwards. A level
    // below 1 or an inactive weapon object also rules the tower out.
    static bool isInService(GE_BaseTower& tower) {
        return tower.hasWeapon() && tower.getCurrentLevel() >= 1 && tower.weapon()->object().activeSelf();
    }
};

constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_InstaRepair>("remoteRepair"),  ability<GE_ActiveAbility_RepairWave>("repairWave"),
    ability<GE_ActiveAbility_ShieldDeploy>("shieldDeploy"), ability<GE_ActiveAbility_ShieldWave>("shieldWave"),
    ability<GE_ActiveAbility_Ultratower>("ultratower"),
};

}  // namespace

constexpr std::span<const AbilityKind> skill_tables::engineerAbilities = kinds;
