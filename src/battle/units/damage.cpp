/*
 * Turns blasts into damage on single units and carries out the console's kill and boost commands.
 * The two splash methods pack their arguments into one blast and differ in whom it can reach and
 * how it weakens with distance. One shared loop then drops the candidates that are out of reach or
 * that the blast does not affect, and scales all three damage kinds by the same share. Enemies are
 * walked in their live list, the player's side in a copy gathered for the one blast.
 */
#include <limits>

#include "battle/unit_manager.hpp"
#include "units/hq.hpp"
#include "units/weapons/weapon.hpp"

using Units = GE_SubSys_UnitManager::Units;

namespace {

// Finite on purpose of arithmetic: a zero factor turns it into 0, where infinity would become NaN.
constexpr float lethalDamage = std::numeric_limits<float>::max();
constexpr float badassFactor = 25.f;

struct Blast {
    Vec3 centre;
    float physical, energy, fire;
    float radius;
    GE_BaseUnit* source;
    bool hitsGround, hitsAir;
    /// The share of the damage, from a closeness that runs from 1 at the centre to 0 at the edge.
    float (*falloff)(float closeness);
};

// By index, because a death can add to the list. Height is ignored, so a blast reaches flyers above it.
void detonate(const Blast& blast, const Units& candidates) {
    const float sqrRadius = blast.radius * blast.radius;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        GE_BaseUnit* unit = candidates[i];
        if (!unit || !(unit->airBourne ? blast.hitsAir : blast.hitsGround)) continue;
        const float sqrDistance = engine::sqrLength(Vec2(unit->x() - blast.centre.x, unit->z() - blast.centre.z));
        // A unit exactly on the edge is spared. A radius of 0 spares everyone here, so the
        // division below never meets a zero.
        if (sqrDistance >= sqrRadius) continue;
        // Closeness comes from squared distances, so it drops slowly near the centre. At half the
        // radius it is 1 - 0.25 = 0.75, which costs an enemy 0.875 of the damage and the player's
        // side 0.5625.
        const float share = blast.falloff(1.f - sqrDistance / sqrRadius);
        unit->dealDamageByType(blast.physical * share, blast.energy * share, blast.fire * share, blast.source);
    }
}

// The copy keeps its length while deaths change the live lists. A missing HQ is left out, so the
// callers get no null entry for it.
Units joined(std::initializer_list<const Units*> lists, GE_BaseUnit* hq) {
    Units all;
    for (const Units* list : lists) all.insert(all.end(), list->begin(), list->end());
    if (hq) all.emplace_back(hq);
    return all;
}

}  // namespace

void GE_SubSys_UnitManager::dealEnemySplashDamageAtLocation(Vec3 inLocation, float dmgPhysical, float dmgEnergy,
                                                            float dmgFire, float outerRange, GE_BaseUnit* sourceUnit,
                                                            bool affectGroundUnits, bool affectAirUnits) {
    const auto toHalf = [](float closeness) { return 0.5f + 0.5f * closeness; };
    detonate({inLocation, dmgPhysical, dmgEnergy, dmgFire, outerRange, sourceUnit, affectGroundUnits, affectAirUnits,
              toHalf},
             _enemies);
}

void GE_SubSys_UnitManager::dealDovaVoduSplashDamageAtLocation(Vec3 inLocation, float dmgPhysical, float dmgEnergy,
                                                               float dmgFire, float outerRange, GE_BaseUnit* sourceUnit,
                                                               bool affectGroundUnits, bool affectAirUnits) {
    const auto toNothing = [](float closeness) { return closeness * closeness; };
    detonate({inLocation, dmgPhysical, dmgEnergy, dmgFire, outerRange, sourceUnit, affectGroundUnits, affectAirUnits,
              toNothing},
             joined({&_heroes, &_towers, &_hciVehicles}, _hq));
}

void GE_SubSys_UnitManager::killEnemies() {
    for (const Units* side : {&_enemies, &_villains}) {
        for (std::size_t i = 0; i < side->size(); ++i) (*side)[i]->dealDamage(lethalDamage, dmgType::physical, nullptr);
    }
}

// Kills every unit that bears the name, not just the first. Vehicles are not searched.
void GE_SubSys_UnitManager::killUnitByName(std::string_view inName) {
    for (const auto& unit : joined({&_enemies, &_villains, &_towers, &_heroes}, _hq)) {
        if (unit->UnitName() == inName) unit->dealDamage(lethalDamage, dmgType::physical, nullptr);
    }
}

void GE_SubSys_UnitManager::hellabaddass() {
    for (const auto& hero : _heroes) {
        GE_BaseWeapon* weapon = hero->weapon();
        if (!weapon) continue;
        weapon->scaleDamage(badassFactor);
    }
}
