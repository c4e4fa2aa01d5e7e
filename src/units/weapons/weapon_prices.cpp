/*
 * Works out a weapon's damage per second and, from that and its tier, its price in coins. The gem
 * price depends on the tier alone. Overrides of zero or more bypass either calculation.
 */
#include <algorithm>

#include "enemies/projectiles/projectile.hpp"
#include "engine/resources/template.hpp"
#include "units/unit.hpp"
#include "units/weapons/weapon.hpp"

namespace {

constexpr float dpsThatCountsDouble = 400.f;
constexpr float basePrice = 3500.f;
constexpr float typicalPrice = 10000.f;
constexpr float steepPrice = 50000.f;

}  // namespace

// Health raises the multiplier by addition, not by compounding.
float GE_BaseWeapon::getCurrentDMGBonusMultiplier() const {
    if (!growingStats.statsGrow || !weaponOwner || !weaponOwner->isHero()) return _dmgBonusMultiplier;
    return _dmgBonusMultiplier + growingStats.damageMultiplyerPer1000Health * weaponOwner->maxHealth() / 1000.f;
}

float GE_BaseWeapon::AOERadius() const {
    const auto* projectile = projectilePrefab ? projectilePrefab->get<GE_BaseProjectile>() : nullptr;
    return projectile ? projectile->AOERadius * _AOEBonus : 0.f;
}

float GE_BaseWeapon::dps() const {
    const float flatBonus = weaponOwner ? weaponOwner->additionalDamage : 0.f;
    const float perRound = (_physicalDamage + _energyDamage + _fireDamage + flatBonus) * getCurrentDMGBonusMultiplier();
    const float pace = _lastBoostedTimePForDPSCalc + 1.f;
    // Firing pace shortens emptying and reloading alike. The tiny value stands in for a magazine
    // below one round, which would otherwise give a time of zero.
    const float secondsToEmpty = _magazineSize < 1.f ? 0.001f : _magazineSize / (pace * _roundsPerSecond);
    const float cycle = _reloadSeconds / pace + secondsToEmpty;
    const float sustained = std::floor(dpsDisplayCalculationAdjust * (perRound * _magazineSize) / cycle);
    const float blastFactor = 1.f + 0.001f * AOERadius();
    // Ten damage, 20 rounds at 10 a second and a 2 second reload sustain 50; a tenth of one round
    // makes it 51, and a blast radius of 100 makes it 56.
    return std::nearbyint((perRound * 0.1f + sustained) * blastFactor);
}

int GE_BaseWeapon::calculateCoinCost() const {
    if (coinCostOverride >= 0) return coinCostOverride;
    const auto tier = static_cast<float>(_tier);
    const float shownDPS = dps();
    const float tierFactor = std::trunc(costAdjustment * (tier * 0.25f) * (tier * 0.31f * 20.f));
    const float worth = std::trunc(shownDPS + std::max(shownDPS - dpsThatCountsDouble, 0.f));
    float price = tierFactor * worth + basePrice;
    // Pulls the price halfway to the typical one. Tier 4, adjustment 1 and 500 dps give 24 * 600 +
    // 3500 = 17900, then 13950.
    price += std::trunc((typicalPrice - price) * 0.5f);
    if (price > steepPrice) price += (steepPrice - price) * 0.5f;
    return engine::truncToInt(price);
}

int GE_BaseWeapon::calculateGemCost() const {
    if (gemCostOverride >= 0) return gemCostOverride;
    // Tier 0 would come to -1, hence the floor at zero.
    return std::max(0, engine::floorToInt(static_cast<float>(_tier) * 3.f / gemCostFactor - 0.5f));
}
