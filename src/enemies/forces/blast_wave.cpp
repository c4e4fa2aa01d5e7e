/*
 * Spreads a ring from a point and gives each listed unit it reaches one effect, once. setWaveType
 * has to come first: it lists the possible targets and tints the rings. From then on update widens
 * the radius, strikes what is in reach, fades and turns the rings, and ends the wave beyond its
 * full radius. Units that appear after the list is made are not touched.
 */
#include "enemies/forces/blast_wave.hpp"

#include "enemies/enemy.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "heroes/affectors/boons.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/towers/tower.hpp"

ENGINE_COMPONENT(GE_DynamicForce_BlastWave);

namespace {

using enum ENUM_WaveType;

constexpr float growthPerFrame = 18.f;
constexpr float ringMeshRadius = 25.f;
constexpr Color fadePerFrame{0.9f, 0.9f, 0.9f};
constexpr float slowAmount = 0.1f;
constexpr float crippleAmount = 0.1f;
constexpr int luckyRank = 5;
constexpr float luckyTowerSeconds = 10.f;

Color tintOf(ENUM_WaveType type) {
    switch (type) {
    case energy:
    case shock: return BRAXOAssets::gcol_dmgEnergy;
    case fire: return BRAXOAssets::gcol_dmgFire;
    case cripple: return BRAXOAssets::gcol_healthRed;
    case shield: return {0.7f, 0.7f, 0.7f};
    case repairTowers:
    case heroBerserk: return {0.35f, 0.35f, 0.35f};
    case healHeroes: return BRAXOAssets::gcol_healthGreen;
    case antiReality: return BRAXOAssets::gcol_uiTeal;
    default: return engine::colors::white;
    }
}

// Gives none for a unit that is no tower and for a tower without an installation, so callers can
// test both at once.
GE_BaseTower* asBuiltTower(GE_BaseUnit& unit) {
    auto* tower = dynamic_cast<GE_BaseTower*>(&unit);
    return tower && tower->hasInstallation() ? tower : nullptr;
}

void showCurse(const GE_BaseUnit& victim) {
    explodeAt(victim.hitPoint(), 0.5f, ExplosionLook::curse);
}

void strikeAtRandom(GE_BaseUnit& enemy, dmgType type, ExplosionLook look) {
    explodeAt(enemy.hitPoint(), 0.5f, look);
    // A roll of 0.5 deals 12500. There is no source, so the hit cannot provoke an enemy into
    // leaving the HQ, and no hero is remembered as the last to hit it.
    enemy.dealDamage(5000.f + 15000.f * roll(), type, nullptr);
}

void harmAtRandom(GE_BaseUnit& enemy, float seconds) {
    // Index 0 has no case of its own and joins the default, so crippling takes two of the six
    // results. The three strikes return with their own look; slowing and crippling go on to the
    // curse.
    switch (MathLib::randomIndex(6)) {
    case 1: return strikeAtRandom(enemy, dmgType::energy, ExplosionLook::electro);
    case 2: return strikeAtRandom(enemy, dmgType::physical, ExplosionLook::impact);
    case 3: return strikeAtRandom(enemy, dmgType::fire, ExplosionLook::fire);
    case 4: enemy.applySlow(slowAmount, seconds); break;
    default: enemy.cripple(seconds, crippleAmount); break;
    }
    showCurse(enemy);
}

// Uses the fixed luckyRank, not the wave's own rank, but keeps the wave's duration.
void helpHeroAtRandom(GE_BaseUnit& hero, float seconds) {
    switch (MathLib::randomIndex(4)) {
    case 0: return hero.heal(1.f);
    case 1: return hero.addAffector(makeAffector<GE_UnitAffector_Berserk>(seconds, luckyRank));
    case 2: return hero.shield(seconds, luckyRank);
    default: return hero.goInvisible(seconds);
    }
}

// Both rank and duration are fixed here, so the wave's own settings do not matter to towers.
void helpTowerAtRandom(GE_BaseTower& tower) {
    switch (MathLib::randomIndex(3)) {
    case 0: return tower.repair(1.f, true);
    case 1: return tower.addAffector(makeAffector<GE_UnitAffector_DMGBoost>(luckyTowerSeconds, luckyRank));
    default: return tower.shield(luckyTowerSeconds, luckyRank);
    }
}

}  // namespace

void GE_DynamicForce_BlastWave::describe(engine::Fields<GE_DynamicForce_BlastWave>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("mainBlast", &GE_DynamicForce_BlastWave::mainBlast);
    fields.required("subBlast", &GE_DynamicForce_BlastWave::subBlast);
    fields.optional("mfMainBlast", &GE_DynamicForce_BlastWave::mfMainBlast);
    fields.optional("mfSubBlast", &GE_DynamicForce_BlastWave::mfSubBlast);
}

void GE_DynamicForce_BlastWave::setWaveType(ENUM_WaveType type) {
    waveType = type;
    // Must run while waveType is still the type asked for. An enemyBerserk wave lists enemies here
    // and is turned into heroBerserk only at the end; changed any earlier, it would list the
    // heroes.
    gatherTargets();
    tintRings(tintOf(type), type == antiReality ? BRAXOAssets::gcol_uiRed : tintOf(type));
    // The same effect, on other targets.
    if (type == enemyBerserk) waveType = heroBerserk;
}

void GE_DynamicForce_BlastWave::gatherTargets() {
    const GE_SubSys_UnitManager& units = unitManager();
    _potentialTargets.clear();
    switch (waveType) {
    case energy:
    case fire:
    case shock:
    case cripple:
    case hack:
    case enemyBerserk: return append(_potentialTargets, units.getEnemies());
    case healHeroes:
    case heroBerserk: return append(_potentialTargets, units.getHeroes());
    // The cases build on each other: antiReality takes enemies, heroes and towers, shield takes
    // heroes and towers, and repairTowers takes towers alone.
    case antiReality: append(_potentialTargets, units.getEnemies()); [[fallthrough]];
    case shield: append(_potentialTargets, units.getHeroes()); [[fallthrough]];
    case repairTowers: return append(_potentialTargets, units.getTowers());
    // The list stays empty, so such a wave grows and ends without striking anything.
    default: engine::log::error("missing case rule for blast wave init waveType: {}", engine::enumName(waveType));
    }
}

void GE_DynamicForce_BlastWave::update() {
    QVBaseObject::update();
    _blastRadiusCurrent += growthPerFrame * QVTime::deltaP;
    // Comes before the end check, so the last and widest step of the wave still strikes.
    reachTargets();
    // Fading starts past four fifths of the way: with a maximum of 180, once the radius is above
    // 144.
    if (_blastRadiusCurrent > 0.8f * blastRadiusMax) tintRings(fadePerFrame, fadePerFrame);
    poseRings();
    // From a radius of 0, with deltaP at 1 and a maximum of 180, this ends the wave in the 11th
    // frame, at 198.
    if (_blastRadiusCurrent > blastRadiusMax) destruct();
}

void GE_DynamicForce_BlastWave::reachTargets() {
    // Half the squared radius means a reach of about 0.71 of it: at a radius of 100, units closer
    // than about 70.7 are struck.
    const float sqrReach = 0.5f * square(_blastRadiusCurrent);
    for (auto entry = _potentialTargets.rbegin(); entry != _potentialTargets.rend(); ++entry) {
        GE_BaseUnit* unit = *entry;
        // Empty entries are units already struck. An entry is emptied, not erased, which keeps the
        // loop valid, and this happens before the effect so that no unit is struck twice.
        if (!unit || engine::sqrDistance(position(), unit->position()) >= sqrReach) continue;
        *entry = nullptr;
        applyEffect(*unit);
    }
}

void GE_DynamicForce_BlastWave::applyEffect(GE_BaseUnit& unit) {
    switch (waveType) {
    case energy: return unit.dealDamage(energyDMG, dmgType::energy, nullptr);
    case fire: return unit.dealDamage(fireDMG, dmgType::fire, nullptr);
    case shock:
        // The lightning needs a unit to start from. Without one, the damage and the slowing still
        // apply.
        if (sourceUnit)
            fxManager().createXZLightningRay(sourceUnit->hitPoint(), unit.hitPoint(), BRAXOAssets::gcol_dmgEnergy, 1,
                                             12, 12.f, MathLib::R22, 0.f, 0.f);
        unit.dealDamage(energyDMG, dmgType::energy, nullptr);
        return unit.applySlow(slowAmount, effectDuration);
    case cripple: return unit.cripple(effectDuration, crippleAmount);
    case hack: unit.hack(effectDuration); return showCurse(unit);
    case shield:
        // A hero must be alive to be shielded, and a tower must be both built and armed.
        if (unit.isHero() ? !unit.isDead() : asBuiltTower(unit) && unit.hasWeapon())
            unit.shield(effectDuration, effectRank);
        return;
    case repairTowers:
        if (GE_BaseTower* tower = asBuiltTower(unit)) tower->repair(1.f, true);
        return;
    case healHeroes: engine::log::info("_potentialTargets[i]: {}", unit.name()); return unit.heal(1.f);
    // Serves enemies too, since setWaveType has turned their type into this one by now.
    case heroBerserk: return unit.addAffector(makeAffector<GE_UnitAffector_Berserk>(effectDuration, effectRank));
    case antiReality: return applyRandomEffect(&unit);
    default: return;
    }
}

void GE_DynamicForce_BlastWave::applyRandomEffect(GE_BaseUnit* unit) {
    // The list mixes all three kinds, so each is told apart here. A dead hero, or a tower without
    // an installation or a weapon, gets nothing.
    if (dynamic_cast<GE_BaseEnemy*>(unit)) harmAtRandom(*unit, effectDuration);
    if (unit->isHero() && !unit->isDead()) helpHeroAtRandom(*unit, effectDuration);
    if (GE_BaseTower* tower = asBuiltTower(*unit); tower && tower->hasWeapon()) helpTowerAtRandom(*tower);
}

void GE_DynamicForce_BlastWave::tintRings(Color outer, Color inner) {
    // Multiplies the present colour, so repeated fading adds up: two steps of 0.9 leave 0.81. The
    // renderers are optional in describe, hence the checks.
    if (mfMainBlast) mfMainBlast->ownMaterial().color = mfMainBlast->sharedMaterial()->color * outer;
    if (mfSubBlast) mfSubBlast->ownMaterial().color = mfSubBlast->sharedMaterial()->color * inner;
}

void GE_DynamicForce_BlastWave::poseRings() {
    // The mesh has a radius of 25 at scale 1, so a wave radius of 50 needs a scale of 2.
    const float scale = _blastRadiusCurrent / ringMeshRadius;
    mainBlast->setLocalScale(scale);
    // Slightly smaller than the main ring and turned the other way below, so the two stay
    // distinct.
    subBlast->setLocalScale(0.93f * scale);
    mainBlast->rotate({0.f, 4.f * QVTime::deltaP, 0.f});
    subBlast->rotate({0.f, -2.f * QVTime::deltaP, 0.f});
}
