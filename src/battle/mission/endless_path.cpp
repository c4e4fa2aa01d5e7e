/*
 * Spends a budget per wave on enemies, with at most one spawn per step. When the wave number
 * rises, step sets a new budget and draws a theme. It then scans the entries for an affordable
 * choice, lets a running cluster override it, and spawns unless a rest or the limit on live
 * enemies forbids it. Each spawn is charged to the budget and may start a cluster that steers the
 * following steps. init has to come first, as entries without a resolved enemy are skipped.
 */
#include "battle/mission/endless_path.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/resources/template.hpp"
#include "framework/tools.hpp"

namespace {

using Theme = GE_EndlessPath::ENUM_WAVETHEME;

constexpr float whimThreshold = 0.99f;
constexpr std::size_t maxLiveEnemies = 40;
constexpr std::size_t nearlyClearField = 2;
constexpr int spawnsBeforeRest = 11;
constexpr float restSeconds = 12.f;

struct Weights {
    float health = 0.f;
    float speed = 0.f;
    float damage = 0.f;
};

Weights weightsOf(Theme theme) {
    switch (theme) {
    case Theme::speed: return {.health = 0.25f, .speed = 1.f, .damage = 0.5f};
    case Theme::health: return {.health = 1.f, .speed = 0.5f, .damage = 0.25f};
    case Theme::damage: return {.health = 0.5f, .speed = 0.25f, .damage = 1.f};
    default: return {};
    }
}

}  // namespace

// The stats compared later come from the prefab's own enemy component, not from a spawned enemy. A
// failed lookup does not set unitObj, and scanEntries passes over an entry that has none.
void GE_EndlessUnit::init() {
    unitPrefab = BRAXOAssets::instance->getEnemyTransformByLookup(unitName);
    if (!unitPrefab) return engine::log::error("GE_EndlessPath > bad transform lookup: {}", unitName);
    unitObj = unitPrefab->get<GE_BaseEnemy>();
    if (!unitObj) engine::log::error("GE_EndlessPath > couldn't get GE_BaseEnemy component on: {}", unitName);
}

bool GE_EndlessUnit::mayAppearInWave(int w) const {
    // w counts from zero and minWave from one: a minWave of 3 first admits the entry at w = 2.
    if (minWave > w + 1) return false;
    if (maxPerWave > 0.f && std::floor(capInWave(w)) <= static_cast<float>(currentSpawnCount)) return false;
    // With waveMod 3 and waveModOffset 1 the entry comes at w = 2, 5, 8; a waveMod below 1 turns
    // this rhythm off.
    return waveMod < 1 || (w + waveModOffset) % waveMod == 0;
}

void GE_EndlessPath::init() {
    if (endlessUnits.empty()) return engine::log::error("GE_EndlessPath > called init but has no units");
    for (auto& entry : endlessUnits) entry.init();
    didInit = true;
}

void GE_EndlessPath::step(int w, float dt) {
    if (currentWave < w) beginWave(w);

    auto [choice, minimumPrice] = scanEntries(w, dt);
    if (GE_EndlessUnit* clusterMember = advanceCluster(w, dt)) choice = clusterMember;

    const std::size_t liveEnemies = GE_SubSys_UnitManager::instance->getEnemies().size();
    // With at most one enemy left a rest ends early, and the count towards the next one starts
    // over.
    if (liveEnemies < nearlyClearField) {
        endlessSpawnClusterBreak = 0.f;
        endlessClusterCount = 0;
    }

    if (choice && liveEnemies < maxLiveEnemies && endlessSpawnClusterBreak <= 0.f) {
        spawn(*choice, w);
    } else if (currentWaveBudget < minimumPrice) {
        // The remainder cannot buy even the cheapest eligible entry. With none eligible the price
        // is still the int maximum, so the remainder is dropped then too.
        currentWaveBudget = 0;
    }
    endlessSpawnClusterBreak = std::max(endlessSpawnClusterBreak - dt, 0.f);
}

void GE_EndlessPath::beginWave(int w) {
    const auto linearBudget = static_cast<float>(baseBudget + (w + 1) * budgetIncrement);
    // With baseBudget 100, budgetIncrement 50 and budgetExponent 0.5, w = 2 gives (100 + 3 * 50) *
    // 2 = 500. Anything unspent from the wave before is overwritten.
    currentWaveBudget = engine::truncToInt(linearBudget * (static_cast<float>(w) * budgetExponent + 1.f));
    currentWave = w;
    currentTheme = QVTools::getRandomElementFromList(std::array{Theme::damage, Theme::health, Theme::speed});

    endlessSpawnClusterBreak = 0.f;
    endlessClusterCount = 0;
    currentClusterUnit = nullptr;
    currentClusterCount = 0;
    unitClusterGap = 0.f;
    for (auto& entry : endlessUnits) entry.currentSpawnCount = 0;
}

GE_EndlessPath::Offer GE_EndlessPath::scanEntries(int w, float dt) {
    Offer offer{.choice = nullptr, .minimumPrice = std::numeric_limits<int>::max()};
    for (auto& entry : endlessUnits) {
        if (!entry.unitObj) continue;
        const bool coolingDown = entry.spawnBufferTime > 0.f;
        if (coolingDown) entry.spawnBufferTime -= dt;
        if (entry.clusterGapCurrent > 0.f) entry.clusterGapCurrent -= dt;

        // A running cluster makes the choice itself and keeps the wave open. The later entries' timers stand still.
        if (currentClusterUnit) return {.choice = nullptr, .minimumPrice = 0};
        if (!isEligible(entry, w)) continue;
        // Entries that are cooling down or too dear count here too, so the budget survives while
        // an affordable one merely waits.
        offer.minimumPrice = std::min(offer.minimumPrice, entry.cost);
        if (coolingDown || entry.cost > currentWaveBudget) continue;

        // A draw above 0.99 takes this entry whatever the theme and ends the scan, so the later
        // entries' timers miss this step.
        if (engine::random().value() > whimThreshold) return {.choice = &entry, .minimumPrice = offer.minimumPrice};
        offer.choice = betterForTheme(offer.choice, entry);
    }
    return offer;
}

bool GE_EndlessPath::isEligible(const GE_EndlessUnit& entry, int w) const {
    return entry.mayAppearInWave(w) && (maxUnitCost < 1 || entry.cost <= maxUnitCost + maxUnitCostInc * w);
}

// Only the challenger's numbers are weighted, so it must excel by a margin in what the theme does not favour.
GE_EndlessUnit* GE_EndlessPath::betterForTheme(GE_EndlessUnit* choice, GE_EndlessUnit& entry) const {
    if (!choice) return &entry;
    const Weights weights = weightsOf(currentTheme);
    const GE_BaseEnemy& challenger = *entry.unitObj;
    const GE_BaseEnemy& holder = *choice->unitObj;
    // One advantage is enough. Under the speed theme a challenger that is no faster needs more
    // than twice the holder's damage or more than four times its health.
    const bool excels = weights.speed * challenger.topSpeed() > holder.topSpeed() ||
                        weights.damage * challenger.unitDPS() > holder.unitDPS() ||
                        weights.health * challenger.maxHealth() > holder.maxHealth();
    return excels ? &entry : choice;
}

GE_EndlessUnit* GE_EndlessPath::advanceCluster(int w, float dt) {
    if (!currentClusterUnit || currentClusterCount < 1) return nullptr;
    unitClusterGap += dt;

    const GE_EndlessUnit& member = *currentClusterUnit;
    const bool belowCap = member.maxPerWave > 0.f && member.capInWave(w) > static_cast<float>(member.currentSpawnCount);
    if (!belowCap || member.cost > currentWaveBudget) currentClusterUnit = nullptr;

    if (!currentClusterUnit || unitClusterGap <= member.spawnEvery) return nullptr;
    // Reset when the member is offered, not when it spawns, so an offer that meets a rest or a
    // full field waits for spawnEvery again.
    unitClusterGap = 0.f;
    return currentClusterUnit;
}

void GE_EndlessPath::spawn(GE_EndlessUnit& choice, int w) {
    if (!GE_SubSys_UnitManager::instance->spawnEnemyFromPrefab(choice.unitPrefab, pathID)) return;

    choice.spawnBufferTime = choice.spawnEvery;
    ++choice.currentSpawnCount;
    currentWaveBudget -= choice.cost;
    countTowardsCluster(choice, w);

    if (++endlessClusterCount >= spawnsBeforeRest) {
        endlessSpawnClusterBreak = restSeconds;
        endlessClusterCount = 0;
    }
}

void GE_EndlessPath::countTowardsCluster(GE_EndlessUnit& choice, int w) {
    if (currentClusterUnit) {
        if (choice.unitName == currentClusterUnit->unitName && --currentClusterCount <= 0) currentClusterUnit = nullptr;
        return;
    }
    // The spawn that starts a cluster is not one of its followers: cluster 2, clusterInc 0.5 and w
    // = 4 make 2 + 2 = 4 followers, so up to five enemies in all.
    const int followers = choice.cluster + engine::roundToInt(choice.clusterInc * static_cast<float>(w));
    if (followers < 1 || choice.clusterGapCurrent > 0.f) return;
    currentClusterUnit = &choice;
    currentClusterCount = followers;
    choice.clusterGapCurrent = choice.clusterGap;
}
