/*
 * Decides on a single purchase per call, be it a new tower, an upgrade, a specialisation or a
 * repair, and orders it through the tower's menu. Planner first tells the Scout what the standing
 * towers already guard, then scores each choice by its appeal, its fit to the enemies seen and the
 * road that the site covers. A badly hurt tower cuts the scoring short. Cost plays no part in the
 * score: tendTowers compares it with the money only at the end.
 */
#include "playtest/bot/builder.hpp"

#include <algorithm>

#include "battle/game_map.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "hud/radial/radial_items.hpp"
#include "units/towers/tower.hpp"

namespace playtest {
namespace {

constexpr float repairBelowHealth = 0.4f;
/// Each tower of a kind makes the next of that kind look this much worse.
constexpr float samenessPenalty = 0.22f;
constexpr float airShareThatCallsForFlak = 0.25f;

struct Order {
    enum class Kind { build, upgrade, specialise, repair };

    Kind kind;
    Ref<GE_BaseTower> tower;
    float cost;
    // Stays 0 for a repair, which bestOrder returns without scoring.
    float worth = 0.f;
    // Names the new type for a build or a specialisation; an upgrade or a repair leaves it empty.
    std::string type = {};
    int typeSlot = UIO_TowerUpgradeBtn::nextLevel;
};

std::vector<GE_BaseTower*> sitesInPlay() {
    std::vector<GE_BaseTower*> sites;
    for (GE_BaseUnit* unit : GE_SubSys_UnitManager::instance->getTowers())
        if (auto* tower = static_cast<GE_BaseTower*>(unit); tower->isLive() && !tower->isHQTower)
            sites.push_back(tower);
    return sites;
}

// The comparison is strict: a type with techLevel 3 is offered from tech level 4 on. The gatling
// needs no level.
bool isOffered(const std::string& type) {
    return type == "gatling" ||
           engine::truncToInt(GE_GameData::getFloatValForTower(type, "techLevel")) < GE_GameData::getTechLevel();
}

float rangeOf(const std::string& type) {
    return GE_GameData::getFloatValForTower(type, "range");
}

class Planner {
public:
    Planner(const Strategy& strategy, Scout& scout) : _strategy(strategy), _scout(scout) {
        // Guards add up in the Scout, and each new Planner reports every tower afresh, so the old
        // sums must go first. A tower that costs 200 and stands at level 3 counts as a guard of
        // 600.
        _scout.forgetGuards();
        for (const GE_BaseTower* site : _sites) {
            if (site->towerIDName.empty()) continue;
            ++_owned[site->towerIDName];
            _scout.noteGuard(site->position(), rangeOf(site->towerIDName),
                             site->getBuildCost() * static_cast<float>(site->getCurrentLevel()));
        }
    }

    // The first tower found below 40% health is returned for repair, whatever has scored so far.
    // Otherwise the highest score wins, and the result is empty when nothing scored above zero.
    std::optional<Order> bestOrder() {
        for (GE_BaseTower* site : _sites) {
            if (site->pendingDeployment) continue;
            if (!site->hasInstallation())
                considerBuilding(*site);
            else if (site->getHealthP() < repairBelowHealth)
                return Order{Order::Kind::repair, site, site->getRepairCost()};
            else if (_strategy.upgrades)
                site->atMaxLevel() ? considerSpecialising(*site) : considerUpgrading(*site);
        }
        return _best;
    }

private:
    /// How well that type suits the enemies that have been coming.
    float suitability(const std::string& type) const {
        // Zero keeps a type from being picked, because consider takes only a worth above zero.
        if (type == "healthGun" || type == "shieldEmitter") return 0.f;
        // An air share of 0.3 gives 0.6; one of 0.25 or less gives 0.
        if (type == "AABattery") return _scout.airShare() > airShareThatCallsForFlak ? 2.f * _scout.airShare() : 0.f;
        const TowerRow* row = GE_GameData::getTowerRow(type);
        const float effect = _scout.effectOf(row ? row->damageType() : dmgType::fire);
        return effect * (type == "disruptorchet" ? 1.f - _scout.airShare() : 1.f);
    }

    float novelty(const std::string& type) { return 1.f / (1.f + samenessPenalty * static_cast<float>(_owned[type])); }

    void consider(Order order, const std::string& type, float appeal) {
        // Range is paid for in firepower, so a long one counts only in part.
        constexpr float usualRange = 450.f;
        // A range of 650 is scored as 550, and one of 250 as 350.
        order.worth =
            appeal * suitability(type) * _scout.exposure(order.tower->position(), (rangeOf(type) + usualRange) / 2.f);
        // On a tie the earlier choice stays.
        if (order.worth > (_best ? _best->worth : 0.f)) _best = std::move(order);
    }

    void considerBuilding(GE_BaseTower& site) {
        for (const towerArchType family : _strategy.towers()) {
            const std::string type = GE_GameData::getTowerInternalName(family);
            // The first tower of a type starts at 1.1. With two standing it drops to 1.1 / 1.44,
            // about 0.76, just under the 0.77 for upgrading an unspecialised level 1 tower.
            const float appeal = novelty(type) * (family == towerArchType::shock ? 0.75f : 1.1f);
            if (isOffered(type))
                consider({Order::Kind::build, &site, GE_BaseTower::getBuildCostForTowerName(type), 0.f, type}, type,
                         appeal);
        }
    }

    void considerUpgrading(GE_BaseTower& tower) {
        // Each level takes off 0.08, so an unspecialised tower falls from 0.77 at level 1 to 0.61
        // at level 3.
        const float appeal =
            (tower.hasSpecialization() ? 0.55f : 0.85f) - 0.08f * static_cast<float>(tower.getCurrentLevel());
        consider({Order::Kind::upgrade, &tower, tower.getUpgradeCost(UIO_TowerUpgradeBtn::nextLevel)},
                 tower.towerIDName, appeal);
    }

    void considerSpecialising(GE_BaseTower& tower) {
        // The slot selects the link, the price and the order's typeSlot, so the three must stay in
        // step.
        for (const int slot : {1, 2}) {
            const std::string type =
                GE_GameData::getStringValForTower(tower.towerIDName, slot == 1 ? "transformLinkB" : "transformLinkC");
            if (!type.empty() && isOffered(type))
                consider({Order::Kind::specialise, &tower, tower.getUpgradeCost(slot), 0.f, type, slot}, type,
                         0.3f * novelty(type));
        }
    }

    const Strategy& _strategy;
    Scout& _scout;
    std::vector<GE_BaseTower*> _sites = sitesInPlay();
    std::map<std::string, int> _owned;
    std::optional<Order> _best;
};

orders::Order orderFor(const Order& plan) {
    switch (plan.kind) {
    case Order::Kind::build: return orders::Build{plan.tower, plan.type};
    case Order::Kind::upgrade: return orders::Upgrade{plan.tower};
    case Order::Kind::specialise: return orders::Specialise{plan.tower, plan.typeSlot};
    case Order::Kind::repair: return orders::Repair{plan.tower};
    }
    return orders::Repair{plan.tower};
}

/// As a player does: opens the tower's menu, gives the order, and lets the menu close.
void carryOut(Driver& driver, const Order& plan) {
    orders::carryOut(orders::Select{plan.tower});
    driver.step(2);
    orders::carryOut(orderFor(plan));
    orders::carryOut(orders::Select{});
    driver.step(2);
}

}  // namespace

void tendTowers(Driver& driver, const Strategy& strategy, Scout& scout) {
    // Without tower types in the strategy there are no repairs or upgrades either.
    if (strategy.towers().empty()) return;
    const std::optional<Order> order = Planner(strategy, scout).bestOrder();
    // When the best order is too dear, nothing cheaper is bought instead, so the money builds up
    // towards it.
    if (order && order->cost <= static_cast<float>(GE_GameMap::instance->buildMoney())) carryOut(driver, *order);
}

}  // namespace playtest
