// The commands that give battle orders by name, as a player means them rather than where a player would touch.
#include "playtest/order_commands.hpp"

#include <algorithm>

#include <fmt/format.h>


#include "battle/game_map.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "heroes/hero.hpp"
#include "playtest/sight.hpp"
#include "units/towers/tower.hpp"

namespace playtest {
namespace {

GE_SubSys_UnitManager& units() {
    if (!GE_SubSys_UnitManager::instance) throw Failure("no battle is running");
    return *GE_SubSys_UnitManager::instance;
}

/// The units of that kind and name: first those on the screen in the order in which `dump` lists them, then the others
/// in the order in which they were made.
template <class Unit>
std::vector<Unit*> unitsNamed(std::string_view name) {
    std::vector<Unit*> named, offScreen;
    std::vector<const void*> seen;
    for (const Sighting& sighting : lookAround())
        if (sighting.kind == Sighting::Kind::unit && sighting.name == name) seen.push_back(sighting.unit);
    for (Unit* unit : engine::scene().findAll<Unit>()) {
        if (!unit->isLive() || !unit->object().activeInHierarchy() || unit->name() != name) continue;
        const void* asSeen = static_cast<const GE_BaseUnit*>(unit);
        (std::ranges::find(seen, asSeen) == seen.end() ? offScreen : named).push_back(unit);
    }
    std::ranges::sort(named, {}, [&](const Unit* unit) {
        return std::ranges::find(seen, static_cast<const void*>(static_cast<const GE_BaseUnit*>(unit))) - seen.begin();
    });
    named.insert(named.end(), offScreen.begin(), offScreen.end());
    return named;
}

/// A tower, build point or hero by its name and perhaps "number N" for the Nth of that name.
template <class Unit>
Unit& readUnit(Words& words) {
    units();
    const std::string name = words.text();
    const std::size_t index = words.skip("number") ? engine::truncToInt(words.number()) - 1 : 0;
    const std::vector<Unit*> named = unitsNamed<Unit>(name);
    if (index >= named.size()) throw Failure(fmt::format("there is no {} number {}", name, index + 1));
    return *named[index];
}

GE_BaseTower& readTower(Words& words) {
    return readUnit<GE_BaseTower>(words);
}

GE_BaseHero& readHero(Words& words) {
    return readUnit<GE_BaseHero>(words);
}

int readAbility(Words& words) {
    if (!words.skip("ability")) throw Failure("\"ability\" and its number are missing");
    return engine::truncToInt(words.number()) - 1;
}

Vec3 groundAt(Vec2 point) {
    const auto ground = GE_GameMap::instance->camera().groundUnder(point);
    if (!ground) throw Failure("there is no ground there");
    return *ground;
}

/// Where a unit of that name stands, or the ground under a place on the screen as for a tap.
Vec3 readPlace(Driver& driver, Words& words) {
    if (!words.nextIsNumber()) {
        Words again(words);
        if (!unitsNamed<GE_BaseUnit>(again.text()).empty()) return readUnit<GE_BaseUnit>(words).groundPosition;
    }
    return groundAt(readPoint(driver, words));
}

Vec3 screenPointOf(Vec3 place) {
    return GE_GameMap::instance->mapCamera->worldToScreenPoint(place);
}

void give(Driver& driver, const orders::Order& order) {
    if (const auto refusal = orders::carryOut(order)) throw Failure("the order is refused: " + *refusal);
    driver.step();
}

void build(Driver& driver, Words& words) {
    const std::string type = words.text();
    if (!words.skip("at")) throw Failure("\"at\" and a build point are missing");
    give(driver, orders::Build{&readTower(words), type});
}

void upgrade(Driver& driver, Words& words) {
    give(driver, orders::Upgrade{&readTower(words)});
}

/// "specialise TOWER to TYPE", where TYPE is one of the tower's two links.
void specialise(Driver& driver, Words& words) {
    GE_BaseTower& tower = readTower(words);
    if (!words.skip("to")) throw Failure("\"to\" and a kind of tower are missing");
    const std::string type = words.text();
    int slot = 0;
    for (const int link : {1, 2})
        if (GE_GameData::getStringValForTower(tower.towerIDName, link == 1 ? "transformLinkB" : "transformLinkC") ==
            type)
            slot = link;
    if (slot == 0) throw Failure(fmt::format("{} does not become {}", tower.towerIDName, type));
    give(driver, orders::Specialise{&tower, slot});
}

void repair(Driver& driver, Words& words) {
    give(driver, orders::Repair{&readTower(words)});
}

void sell(Driver& driver, Words& words) {
    give(driver, orders::Sell{&readTower(words)});
}

/// "select none", "select UNIT", or "select also UNIT" to add one to the selection.
void select(Driver& driver, Words& words) {
    if (words.skip("none")) return give(driver, orders::Select{});
    const bool add = words.skip("also");
    give(driver, orders::Select{&readUnit<GE_BaseUnit>(words), add});
}

/// "move HERO[, HERO...] to PLACE", where PLACE is as for a tap; heroes sent together spread round it.
void move(Driver& driver, Words& words) {
    orders::Move order{.acknowledged = true};
    do order.units.emplace_back(&readHero(words));
    while (words.skip(","));
    if (!words.skip("to")) throw Failure("\"to\" and a place are missing");
    order.place = readPlace(driver, words);
    order.formation = static_cast<int>(order.units.size());
    give(driver, order);
}

void prepare(Driver& driver, Words& words) {
    GE_BaseHero& hero = readHero(words);
    give(driver, orders::Prepare{&hero, readAbility(words)});
}

/// "fire HERO ability N at PLACE"; without a place, where the hero stands.
void fire(Driver& driver, Words& words) {
    GE_BaseHero& hero = readHero(words);
    const int ability = readAbility(words);
    if (!words.skip("at"))
        return give(driver, orders::Fire{&hero, ability, hero.position(), screenPointOf(hero.position())});
    const Vec3 place = readPlace(driver, words);
    give(driver, orders::Fire{&hero, ability, place, screenPointOf(place)});
}

void callWave(Driver& driver, Words& words) {
    if (!words.skip("wave")) throw Failure("only a wave can be called");
    give(driver, orders::CallWave{});
}

void fastForward(Driver& driver, Words& words) {
    if (!words.skip("forward")) throw Failure("\"fast forward on\" or \"fast forward off\"");
    const bool on = words.skip("on");
    if (!on && !words.skip("off")) throw Failure("fast forward is on or off");
    give(driver, orders::FastForward{on});
}

}  // namespace

const std::map<std::string_view, Command>& orderCommands() {
    static const std::map<std::string_view, Command> commands{
        {"build", build},     {"upgrade", upgrade}, {"specialise", specialise}, {"repair", repair},
        {"sell", sell},       {"select", select},   {"move", move},             {"prepare", prepare},
        {"fire", fire},       {"call", callWave},   {"fast", fastForward},
    };
    return commands;
}

}  // namespace playtest
