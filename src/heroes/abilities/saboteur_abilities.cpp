/*
 * Hinders enemies with a ring, a field and a debuff on one target, and lays two kinds of mine.
 * Ring and field hand their numbers to the shared bases, while the debuff leaves finding the enemy
 * to the game map. Mines follow a fixed order in their own base: check the ground, let the derived
 * class lay the mine with the ranked damage, then record the owner and register the mine with the
 * hero. The derived mines choose the map call and the damage field.
 */
#include <cmath>

#include "battle/game_map.hpp"
#include "enemies/projectiles/land_mine.hpp"
#include "heroes/abilities/families.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill_tables.hpp"
#include "units/battle_access.hpp"

namespace {

using Const = GE_GameConst;

struct GE_ActiveAbility_CripplingBlast final : WaveAbility {
    static constexpr Ranked duration{Const::getSkillVal_cripplingBlastDuration(),
                                     Const::getSkillVal_cripplingBlastDurationInc()};

    GE_ActiveAbility_CripplingBlast()
        : WaveAbility({.maxRank = 15,
                       .cost = 3,
                       .description = "All enemies in range can't fire or flee. Sounds like easy pickings!"},
                      {.cooldown = 90.f}, ENUM_WaveType::cripple) {}

    StatLines statLines(float rank) const override { return listOf(statLine("duration: {}", duration.at(rank))); }
    // Only the duration is set, so the radius stays as the wave came and is then scaled by the
    // hero's radius modifier. The duration is stretched too: 6 with a modifier of 1.5 becomes 9.
    void shape(Wave& wave) const override { wave.effectDuration = duration.at(rank()); }
};

// Rank shows only in the lifespan, which the field base scales by the hero's duration modifier
// before the field gets it.
struct GE_ActiveAbility_DisruptionField final : FieldAbility {
    GE_ActiveAbility_DisruptionField()
        : FieldAbility(
              {.maxRank = 5,
               .cost = 5,
               .description = "Enemies in range get slowed right down and can't attack. It's your basic 'fish in a "
                              "barrel' situation."},
              {.cooldown = 80.f, .prompt = "Select location to disrupt"}, ENUM_FieldType::disruption,
              {Const::getSkillVal_disruptionFieldLifespan(), Const::getSkillVal_disruptionFieldLifespanInc()}) {}
};

struct GE_ActiveAbility_Ruin final : TimedAbility {
    static constexpr Ranked extraDamage{Const::getSkillVal_ruinDamage(), Const::getSkillVal_ruinDamageInc()};

    GE_ActiveAbility_Ruin()
        : TimedAbility({.maxRank = 5,
                        .cost = 5,
                        .description = "Stop your targeted enemy in their tracks with Ruin and they'll start taking "
                                       "damage like it's going out of style!"},
                       {.cooldown = 180.f, .prompt = "Select enemy to ruin"},
                       {Const::getSkillVal_ruinDuration(), Const::getSkillVal_ruinDurationInc()}) {}

    // Flooring first keeps the text a whole number: if percent() yields 25.4, the line reads 26.
    StatLines statLines(float rank) const override {
        // Advertised one point above its real effect.
        return listOf(durationLine(rank), statLine("damage + {}%", std::floor(percent(extraDamage.at(rank))) + 1.f));
    }
    // The hero's modifier stretches the duration but leaves the extra damage alone. That damage
    // goes to the map as the plain ranked value, without the rounding used for the stat line.
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        return usedIf(GE_GameMap::instance->ruinEnemyAtLocation(tap.ground, tap.screen, durationFor(hero),
                                                                extraDamage.at(rank())));
    }
};

/// Lays a mine on open ground. The hero remembers it, so that its repair gun can supercharge it.
class MineAbility : public GE_BaseActiveAbility {
protected:
    MineAbility(const Offer& offer, Ranked damage)
        : GE_BaseActiveAbility(offer, {.prompt = "Select location to place mine"}), _damage(damage) {}

    // Must return an existing mine, since the caller writes to it at once and has no null to test
    // for. The override also stores the damage, because each kind of mine keeps it in a different
    // field.
    virtual GE_LandMine& lay(Vec3 point, float damage) const = 0;

private:
    StatLines statLines(float rank) const override { return listOf(statLine("damage: {}", _damage.at(rank))); }
    Outcome takeEffect(GE_BaseHero& hero, const Tap& tap) override {
        // Checked before anything is laid, so a rejected point leaves no mine on the map and no
        // entry in the hero's list.
        if (!unitManager().validateTargetMovePosition(tap.ground, nullptr)) return Outcome::invalidLocation;
        GE_LandMine& mine = lay(tap.ground, _damage.at(rank()));
        // Owner and list entry are set here for both kinds, so an override needs to do neither.
        // The hero is given the address of the map's own mine, not of a copy in this function.
        mine.projectileOwner = &hero;
        hero.addLandMineToList(&mine);
        return Outcome::used;
    }

    Ranked _damage;
};

struct GE_ActiveAbility_Landmine final : MineAbility {
    GE_ActiveAbility_Landmine()
        : MineAbility(
              {.maxRank = 5,
               .cost = 1,
               .description =
                   "This mine deals so much impact damage your enemies will wish they joined the air force instead."},
              {Const::getSkillVal_landMineDMG(), Const::getSkillVal_landMineDMGInc()}) {}

    // Writes the physical damage and nothing else; the mine's other damage values remain as the
    // map delivered them.
    GE_LandMine& lay(Vec3 point, float damage) const override {
        GE_LandMine& mine = *GE_GameMap::instance->deployLandMine(point);
        mine.dmgPhysical = damage;
        return mine;
    }
};

struct GE_ActiveAbility_Firemine final : MineAbility {
    GE_ActiveAbility_Firemine()
        : MineAbility({.maxRank = 10,
                       .cost = 3,
                       .description = "Your enemies will be hotfooting it if they step on this explosive fire mine!"},
                      {Const::getSkillVal_fireMineDMG(), Const::getSkillVal_fireMineDMGInc()}) {}

    // Fills the fire damage instead of the physical one. Mixing up the two fields would still
    // compile, yet the ranked damage would land in the wrong kind.
    GE_LandMine& lay(Vec3 point, float damage) const override {
        GE_LandMine& mine = *GE_GameMap::instance->deployFireMine(point);
        mine.dmgFire = damage;
        return mine;
    }
};

// A new mine class needs an entry here as well, since the classes are local to this file and leave
// it only through this table.
constexpr AbilityKind kinds[] = {
    ability<GE_ActiveAbility_CripplingBlast>("cripplingBlast"),
    ability<GE_ActiveAbility_DisruptionField>("disruptionField"),
    ability<GE_ActiveAbility_Ruin>("ruin"),
    ability<GE_ActiveAbility_Landmine>("landmine"),
    ability<GE_ActiveAbility_Firemine>("firemine"),
};

}  // namespace

constexpr std::span<const AbilityKind> skill_tables::saboteurAbilities = kinds;
