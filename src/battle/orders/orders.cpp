// Each order's rules and what it does. The rules are those of the radial menu's cards, the hero cards and the wave
// button, so that an order that the interface lets through is never refused here.
#include "battle/orders/orders.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "framework/math_lib.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "services/achievements.hpp"
#include "units/towers/tower.hpp"

namespace orders {
namespace {

using Refusal = std::optional<std::string>;

// Passed to getUpgradeCost for an ordinary level; specialising passes its slot, 1 or 2, through
// the same parameter.
constexpr int nextLevel = -1;
/// How far apart heroes sent together stand.
constexpr float formationRadius = 38.f;

// Holds the one witness: `witness` replaces it and `carryOut` calls it. As a local static it is
// constructed on first use.
std::function<void(const Order&)>& listener() {
    static std::function<void(const Order&)> heard;
    return heard;
}

// Dereferenced without a test, like the other managers: `whyNot` must have found all three
// instances before a check or a perform runs.
GE_GameMap& map() {
    return *GE_GameMap::instance;
}

GE_SubSys_UnitManager& units() {
    return *GE_SubSys_UnitManager::instance;
}

float money() {
    return static_cast<float>(map().buildMoney());
}

// The fraction is dropped, so a cost of 120.7 takes 120. `unaffordable` compares the cost before
// this cut, so the charge does not exceed the money that was checked.
void spend(float cost) {
    map().spendBuildMoney(engine::truncToInt(cost));
}

// The comparison is strict: a tower whose techLevel is 2 counts as researched from tech level 3
// on.
bool isResearched(std::string_view towerName) {
    return engine::truncToInt(GE_GameData::getFloatValForTower(towerName, "techLevel")) < GE_GameData::getTechLevel();
}

Refusal unaffordable(float cost) {
    if (cost <= money()) return std::nullopt;
    return fmt::format("it costs {}, and there is {}", engine::truncToInt(cost), map().buildMoney());
}

// Comes first in each tower check, because the lines after it dereference the tower. An empty
// build point passes, as `Build` needs; `missingTower` goes on to refuse it.
Refusal missing(const GE_BaseTower* tower) {
    if (!tower || !tower->isLive()) return "there is no such tower";
    if (tower->isHQTower) return "the HQ's turret takes no orders";
    return std::nullopt;
}

/// A built tower, or one whose building is under way.
Refusal missingTower(const GE_BaseTower* tower) {
    if (Refusal refusal = missing(tower)) return refusal;
    if (!tower->hasInstallation() && !tower->pendingDeployment) return "nothing is built there";
    return std::nullopt;
}

// A fallen hero may still be given what the interface gave it before: it does nothing, yet its voice may answer.
Refusal missingHero(const GE_BaseHero* hero) {
    if (!hero || !hero->isLive()) return "there is no such hero";
    return std::nullopt;
}

// Gives null for an index outside the hero's list. Orders count abilities from 0 while the
// refusals add 1, so index 0 is reported as ability 1.
GE_BaseActiveAbility* abilityOf(const GE_BaseHero& hero, int index) {
    const auto& abilities = hero.getActiveAbilities();
    return index >= 0 && index < std::ssize(abilities) ? abilities[index].get() : nullptr;
}

// Any slot other than 1 reads the second link, so the slot has to be checked before this is
// called. An empty result is taken to mean that the tower has no such link.
std::string specialisationOf(const GE_BaseTower& tower, int slot) {
    return GE_GameData::getStringValForTower(tower.towerIDName, slot == 1 ? "transformLinkB" : "transformLinkC");
}

// The pause. The build cards and the fast-forward button do nothing while the game is paused. Everything else can
// still be given by some means, so the pause does not hold it back: F1 to F3 select and the right button moves (keys
// and buttons that no popup's wash stops), the cards of a menu left open when the console pauses upgrade, specialise,
// repair and sell, and the wave button and the ability cards have no pause of their own.

template <class Kind>
constexpr bool heldByPause = false;
// Only the kinds specialised here are held; a kind added to `Order` without a specialisation goes
// through while paused.
template <>
constexpr bool heldByPause<Build> = true;
template <>
constexpr bool heldByPause<FastForward> = true;

// The checks, one for each order.

Refusal check(const Build& order) {
    if (Refusal refusal = missing(order.site.get())) return refusal;
    // A site is taken from the moment its building starts, not from when the tower stands, so a
    // second build order cannot claim it in between.
    if (order.site->hasInstallation() || order.site->pendingDeployment) return "that build point is taken";
    const TowerRow* row = GE_GameData::getTowerRow(order.type);
    if (!row || !row->baseTower) return fmt::format("\"{}\" is not a tower that can be built", order.type);
    if (row->archType() != towerArchType::gatling && !isResearched(order.type))
        return fmt::format("{} is not researched yet", order.type);
    return unaffordable(GE_BaseTower::getBuildCostForTowerName(order.type));
}

Refusal check(const Upgrade& order) {
    if (Refusal refusal = missingTower(order.tower.get())) return refusal;
    if (order.tower->atMaxLevel()) return "the tower is at its highest level";
    if (order.tower->isDisabled()) return "the tower is disabled";
    return unaffordable(order.tower->getUpgradeCost(nextLevel));
}

Refusal check(const Specialise& order) {
    if (Refusal refusal = missingTower(order.tower.get())) return refusal;
    if (order.slot != 1 && order.slot != 2) return "a tower has specialisations 1 and 2";
    // A tower under construction gets past `missingTower` and may have no name yet, and the link
    // lookup below needs that name.
    if (order.tower->towerIDName.empty()) return "the tower is still being built";
    if (order.tower->hasSpecialization()) return "the tower is specialised already";
    const std::string target = specialisationOf(*order.tower, order.slot);
    if (target.empty()) return fmt::format("the tower has no specialisation {}", order.slot);
    if (!isResearched(target)) return fmt::format("{} is not researched yet", target);
    if (order.tower->isDisabled()) return "the tower is disabled";
    return unaffordable(order.tower->getUpgradeCost(order.slot));
}

Refusal check(const Repair& order) {
    if (Refusal refusal = missingTower(order.tower.get())) return refusal;
    if (order.tower->getHealthP() >= 1.f) return "the tower is whole";
    // Any money at all will do, since a part repair is allowed. This also keeps the share worked
    // out in `perform` above zero.
    if (map().buildMoney() <= 0) return "there is no money";
    return std::nullopt;
}

Refusal check(const Sell& order) {
    if (Refusal refusal = missingTower(order.tower.get())) return refusal;
    // `missingTower` lets a tower under construction through, so it is refused here.
    if (order.tower->pendingDeployment) return "the tower is still being built";
    return std::nullopt;
}

Refusal check(const Select& order) {
    if (order.unit && !order.unit->isLive()) return "there is no such unit";
    return std::nullopt;
}

Refusal check(const Move& order) {
    if (order.units.empty()) return "nobody is sent";
    // `perform` divides a full turn by this number, so zero must not get through. Nothing ties it
    // to the number of units, because part of a selection may be sent.
    if (order.formation < 1) return "a ring has at least one place";
    if (std::ranges::any_of(order.units, [](const Ref<GE_BaseUnit>& unit) { return !unit || !unit->isLive(); }))
        return "there is no such unit";
    const GE_BaseUnit* alone = order.units.size() == 1 ? order.units.front().get() : nullptr;
    if (!units().validateTargetMovePosition(order.place, alone)) return "no hero can stand there";
    return std::nullopt;
}

Refusal check(const Prepare& order) {
    if (Refusal refusal = missingHero(order.hero.get())) return refusal;
    if (!abilityOf(*order.hero, order.ability)) return fmt::format("the hero has no ability {}", order.ability + 1);
    return std::nullopt;
}

Refusal check(const Fire& order) {
    if (Refusal refusal = missingHero(order.hero.get())) return refusal;
    // Stricter than `Prepare`: firing is refused for a dead hero, and below for an ability whose
    // timer has not reached 1.
    if (order.hero->isDead()) return order.hero->UnitName() + " is dead";
    const GE_BaseActiveAbility* ability = abilityOf(*order.hero, order.ability);
    if (!ability) return fmt::format("the hero has no ability {}", order.ability + 1);
    if (ability->timerP() < 1.f) return "the ability is not ready";
    return std::nullopt;
}

Refusal check(const CallWave&) {
    const auto state = GE_SubSys_MissionManager::instance->getMissionState();
    using enum GE_SubSys_MissionManager::missionState;
    // Suspended passes as well as running, because `perform` starts a suspended mission itself.
    if (state == passed || state == failed) return "the mission is over";
    return std::nullopt;
}

Refusal check(const FastForward&) {
    if (!UI_Screen_Gameplay::instance) return "there is no battle screen";
    return std::nullopt;
}

// What each order does.

void perform(const Build& order) {
    GE_BaseTower& site = *order.site;
    // The flags and the number tell the kinds of work apart: false, false, 0 builds the named
    // type, an upgrade passes true, false, 0, and a specialisation false, true and its slot, both
    // with an empty type. The deployment is kept on the site so that later checks see it as taken.
    site.pendingDeployment = map().setTowerInstallationInMotion(&site, order.type, false, false, 0);
    spend(GE_BaseTower::getBuildCostForTowerName(order.type));
    map().TowerBuilt(GE_GameData::getTowerType(order.type));
}

void perform(const Upgrade& order) {
    GE_BaseTower& tower = *order.tower;
    // The cost is read and paid before the work begins, while the tower is still as `check` priced
    // it.
    spend(tower.getUpgradeCost(nextLevel));
    map().setTowerInstallationInMotion(&tower, "", true, false, 0);
    AchievementManager::AchievementTowerUpgraded(tower.getCurrentLevel());
    if (tower.towerType == towerArchType::disruptorchet)
        AchievementManager::AchievementDeathbeamerUpgraded(tower.getCurrentLevel());
    map().TowerUpgraded();
}

void perform(const Specialise& order) {
    spend(order.tower->getUpgradeCost(order.slot));
    map().setTowerInstallationInMotion(order.tower.get(), "", false, true, order.slot);
}

void perform(const Repair& order) {
    GE_BaseTower& tower = *order.tower;
    // Cost and money are both read before anything is spent, because the share depends on them.
    // With a cost of 200 and 50 in hand, all 50 goes and the tower is given 50 / 200 = 0.25.
    const float cost = tower.getRepairCost();
    const float inHand = money();
    const bool inFull = cost <= inHand;
    if (inFull)
        spend(cost);
    else
        map().spendAllBuildMoney();
    // A part payment heals its share of the tower's whole health, not of the damage.
    tower.repair(inFull ? 1.f : inHand / cost, true);
}

void perform(const Sell& order) {
    // The value is read before the tower is sold, and truncated, so 87.5 pays 87.
    map().giveBuildMoney(engine::truncToInt(order.tower->getSellValue()));
    order.tower->sell();
}

void perform(const Select& order) {
    if (!order.add) units().deselectUnits();
    units().selectUnit(order.unit.get(), order.centreCamera);
}

void perform(const Move& order) {
    // Places are spaced by the size of the ring, not by the number of units: in a ring of 4, two
    // units stand at 0 and 90 degrees and the other places stay free. A ring of 1 has radius 0, so
    // its unit goes to the place itself.
    const float radius = order.formation == 1 ? 0.f : formationRadius;
    float place = 0.f;
    for (const Ref<GE_BaseUnit>& unit : order.units) {
        const float angle = place++ * (MathLib::R360 / static_cast<float>(order.formation));
        unit->setTargetPosition(order.place + Vec3(std::cos(angle), 0.f, std::sin(angle)) * radius);
        if (auto* hero = dynamic_cast<GE_BaseHero*>(unit.get()); hero && order.acknowledged)
            hero->triggerAffirmativeOrderSound();
    }
}

void perform(const Prepare& order) {
    units().prepAbility(order.hero->getActiveAbilities()[order.ability], false);
}

void perform(const Fire& order) {
    const auto& ability = order.hero->getActiveAbilities()[order.ability];
    // Armed, it was waiting for this place; merely shown (while the pointer rests on its card), it stays shown.
    if (units().getPreppedAbility() == ability && ability->activeEffectIsPrepped) units().takePreppedAbility();
    ability->executeActiveEffect(order.place, order.screen);
}

void perform(const CallWave&) {
    GE_SubSys_MissionManager& mission = *GE_SubSys_MissionManager::instance;
    if (mission.getMissionState() == GE_SubSys_MissionManager::missionState::suspended) mission.beginMission();
    mission.hurryWave();
}

void perform(const FastForward& order) {
    UI_Screen_Gameplay::instance->EnableFF(order.on);
}

}  // namespace

std::optional<std::string> pauseHolds(const Order& order) {
    // The visitor's argument is a const reference, which decay_t strips. Without that no
    // specialisation of heldByPause would match, and nothing would be held.
    const bool held = std::visit([](const auto& kind) { return heldByPause<std::decay_t<decltype(kind)>>; }, order);
    if (held && GE_Main::instance && GE_Main::instance->isPaused()) return "the game is paused";
    return std::nullopt;
}

std::optional<std::string> whyNot(const Order& order) {
    if (!GE_GameMap::instance || !GE_SubSys_UnitManager::instance || !GE_SubSys_MissionManager::instance)
        return "no battle is running";
    if (Refusal refusal = pauseHolds(order)) return refusal;
    // The kind in the variant picks the overload, so a new kind without a `check` does not
    // compile.
    return std::visit([](const auto& kind) { return check(kind); }, order);
}

std::optional<std::string> carryOut(const Order& order) {
    // Nothing has changed when this returns, so a refused order costs nothing and the witness does
    // not hear of it. An empty std::function throws when called, hence the test before the call
    // below.
    if (Refusal refusal = whyNot(order)) return refusal;
    std::visit([](const auto& kind) { perform(kind); }, order);
    if (listener()) listener()(order);
    return std::nullopt;
}

void witness(std::function<void(const Order&)> heard) {
    listener() = std::move(heard);
}

}  // namespace orders
