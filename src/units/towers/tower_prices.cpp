/*
 * Works out what a tower costs to build, upgrade, sell or repair, and its health and damage for
 * the chosen difficulty. The figures come from the tower table, mostly at the current level, but a
 * repair averages over the types the tower owns. Nothing here takes money or changes the tower.
 */
#include <algorithm>

#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "framework/local_storage.hpp"
#include "units/towers/tower.hpp"

namespace {

constexpr int nextLevelSlot = -1;
constexpr int transformPaths = 3;

constexpr float repairFee = 10.f;
/// A quarter of what a repair costs beyond this is waived.
constexpr float steepRepair = 500.f;
// With the fee on top, a repair costs 1000 at most.
constexpr float dearestRepair = 990.f;

}  // namespace

float GE_BaseTower::getBuildCostForTowerName(std::string_view name) {
    return std::floor(GE_GameData::getFloatValForTower(name, "cost") +
                      GE_GameData::getFloatValForTower(name, "costInc"));
}

float GE_BaseTower::getUpgradeCost(int typeSlot) const {
    // This is the next level's whole table price, not the difference: cost 100 and costInc 50 ask
    // 200 at level 1.
    if (typeSlot == nextLevelSlot) return std::floor(tableValue("cost", getCurrentLevel() + 1));
    if (typeSlot < 0 || typeSlot >= transformPaths) {
        engine::log::error("getUpgradeCost > bad typeSlot value: {}", typeSlot);
        return 0.f;
    }
    const std::string link = transformLink(typeSlot);
    if (link.empty()) return 0.f;
    const int* level = _towerLevels.find(link);
    if (!level) engine::log::error("missing towername key from _towerLevels dictionary: {}", link);
    // Changing back to a type that the tower owns is free.
    return level && *level <= 0 ? std::floor(GE_GameData::getFloatValForTower(link, "conversionCost")) : 0.f;
}

float GE_BaseTower::getSellValue() const {
    // Half the present level's price, scaled by health: a price of 200 at 0.5 health returns 50.
    return std::floor(getHealthP() * (tableValue("cost", getCurrentLevel()) * 0.5f));
}

float GE_BaseTower::getRepairCost() const {
    if (getHealthP() == 1.f) return 0.f;
    float investment = 0.f;
    float typesOwned = 0.f;
    for (const auto& [type, level] : _towerLevels) {
        if (level < 1) continue;
        investment += GE_GameData::getFloatValForTower(type, "cost") +
                      GE_GameData::getFloatValForTower(type, "costInc") * static_cast<float>(level) * 0.8f;
        typesOwned += 1.f;
    }
    // Averaged, so owning more types does not pile up the price. A level 2 type with cost 100 and
    // costInc 50 went in as 100 + 50 * 2 * 0.8 = 180.
    if (investment > 0.f) investment /= typesOwned;
    float price = investment * 0.6f * getDamageP();
    // A price of 900 becomes 800, since a quarter of the 400 above the mark comes off.
    if (price > steepRepair) price += (steepRepair - price) * 0.25f;
    return std::floor(std::min(price, dearestRepair)) + repairFee;
}

float GE_BaseTower::GetTowerHealth() const {
    const float health = tableValue("health", getCurrentLevel());
    switch (QVLocalStorage::Difficulty()) {
    case Difficulty::Easy: return health * 2.f;
    case Difficulty::Normal: return health * 1.5f;
    default: return health;
    }
}

float GE_BaseTower::GetTowerDmg() const {
    const int level = getCurrentLevel();
    const float damage = tableValue("dmg", level);
    const Difficulty difficulty = QVLocalStorage::Difficulty();
    if (difficulty == Difficulty::Easy) return damage * 1.5f;
    if (difficulty != Difficulty::Normal || towerType == towerArchType::rocket) return damage;
    // On Normal, 100 becomes 125 at level 3. Rockets have already returned with the plain table
    // value.
    return damage * (level == 2 ? 1.1f : level == 3 ? 1.25f : 1.f);
}
