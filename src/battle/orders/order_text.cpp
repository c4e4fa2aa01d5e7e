// Orders as lines of text, for recorded games and the console:
//   build gatling at X Z        upgrade at X Z          specialise at X Z to 2
//   repair at X Z               sell at X Z             call wave       fast forward on
//   select none                 select [also] hero 0 [centred]          select [also] tower at X Z [centred]
//   select [also] unit at X Z [centred]   (the HQ, or another unit that a tap selects)
//   move hero 0, hero 1 to X Y Z [ring 3] [answered]
//   prepare hero 0 ability 1    fire hero 0 ability 2 at X Y Z seen at X Y Z
// A tower is named by where it stands and a hero by its place in the squad. Numbers are written so that reading them
// gives back the same float.
#include <fmt/format.h>

#include <algorithm>

#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "engine/core/text.hpp"
#include "heroes/hero.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"

namespace orders {
namespace {

/// Build points stand further apart than this, and a tower never moves.
constexpr float sameSpot = 1.f;

GE_SubSys_UnitManager& units() {
    return *GE_SubSys_UnitManager::instance;
}

std::string placeOf(Vec3 place) {
    return fmt::format("{} {} {}", place.x, place.y, place.z);
}

std::string siteOf(const GE_BaseUnit* unit) {
    return unit ? fmt::format("at {} {}", unit->position().x, unit->position().z) : "at nowhere";
}

std::string heroOf(const GE_BaseUnit* unit) {
    const auto& heroes = units().getHeroes();
    const auto found = std::ranges::find_if(heroes, [unit](const Ref<GE_BaseUnit>& hero) { return hero == unit; });
    return fmt::format("hero {}", found == heroes.end() ? -1 : found - heroes.begin());
}

/// Any other unit that a tap selects (the HQ, a vehicle) is named by where it stands at that moment.
std::string unitOf(const GE_BaseUnit* unit) {
    if (dynamic_cast<const GE_BaseTower*>(unit)) return "tower " + siteOf(unit);
    if (dynamic_cast<const GE_BaseHero*>(unit)) return heroOf(unit);
    return "unit " + siteOf(unit);
}

/// The units that are in none of the lists that name heroes and towers.
std::vector<const GE_SubSys_UnitManager::Units*> otherUnits() {
    return {&units().getEnemies(), &units().getVillains(), &units().getHCIVehicles()};
}

std::string text(const Build& order) {
    return fmt::format("build {} {}", order.type, siteOf(order.site.get()));
}
std::string text(const Upgrade& order) {
    return "upgrade " + siteOf(order.tower.get());
}
std::string text(const Specialise& order) {
    return fmt::format("specialise {} to {}", siteOf(order.tower.get()), order.slot);
}
std::string text(const Repair& order) {
    return "repair " + siteOf(order.tower.get());
}
std::string text(const Sell& order) {
    return "sell " + siteOf(order.tower.get());
}
std::string text(const Select& order) {
    if (!order.unit) return "select none";
    return fmt::format("select {}{}{}", order.add ? "also " : "", unitOf(order.unit.get()),
                       order.centreCamera ? " centred" : "");
}
std::string text(const Move& order) {
    std::vector<std::string> sent;
    for (const Ref<GE_BaseUnit>& unit : order.units) sent.push_back(unitOf(unit.get()));
    return fmt::format("move {} to {}{}{}", fmt::join(sent, ", "), placeOf(order.place),
                       order.formation == std::ssize(order.units) ? "" : fmt::format(" ring {}", order.formation),
                       order.acknowledged ? " answered" : "");
}
std::string text(const Prepare& order) {
    return fmt::format("prepare {} ability {}", heroOf(order.hero.get()), order.ability + 1);
}
std::string text(const Fire& order) {
    return fmt::format("fire {} ability {} at {} seen at {}", heroOf(order.hero.get()), order.ability + 1,
                       placeOf(order.place), placeOf(order.screen));
}
std::string text(const CallWave&) {
    return "call wave";
}
std::string text(const FastForward& order) {
    return order.on ? "fast forward on" : "fast forward off";
}

/// Reads a line word by word; the first complaint sticks.
class Reader {
public:
    explicit Reader(std::string_view line) {
        for (const std::string& word : engine::split(engine::replaceAll(line, ",", " , "), ' '))
            if (!word.empty()) _words.push_back(word);
    }

    bool done() const { return _next == _words.size(); }
    std::optional<std::string> complaint() const { return _complaint; }

    std::string word() {
        if (done()) return fail("the line ends too soon"), "";
        return _words[_next++];
    }
    bool takes(std::string_view expected) {
        if (done() || _words[_next] != expected) return false;
        return ++_next, true;
    }
    void expect(std::string_view expected) {
        if (!takes(expected)) fail(fmt::format("\"{}\" was expected", expected));
    }
    float number() {
        const std::string text = word();
        const auto value = engine::parseFloat(text);
        if (!value) fail(fmt::format("\"{}\" is not a number", text));
        return value.value_or(0.f);
    }
    int whole() {
        const std::string text = word();
        const auto value = engine::parseInt(text);
        if (!value) fail(fmt::format("\"{}\" is not a whole number", text));
        return value.value_or(0);
    }
    Vec3 place() {
        const float x = number(), y = number(), z = number();
        return {x, y, z};
    }
    void fail(std::string why) {
        if (!_complaint) _complaint = std::move(why);
    }

    GE_BaseTower* site() {
        expect("at");
        const float x = number(), z = number();
        for (const Ref<GE_BaseUnit>& unit : units().getTowers()) {
            const Vec3 there = unit->position();
            if (std::abs(there.x - x) < sameSpot && std::abs(there.z - z) < sameSpot)
                return static_cast<GE_BaseTower*>(unit.get());
        }
        return fail(fmt::format("no tower stands at {} {}", x, z)), nullptr;
    }
    GE_BaseHero* hero() {
        expect("hero");
        const int slot = whole();
        const auto& heroes = units().getHeroes();
        if (slot >= 0 && slot < std::ssize(heroes)) return static_cast<GE_BaseHero*>(heroes[slot].get());
        return fail(fmt::format("there is no hero {}", slot)), nullptr;
    }
    GE_BaseUnit* unit() {
        if (takes("tower")) return site();
        if (!takes("unit")) return hero();
        expect("at");
        const float x = number(), z = number();
        std::vector<GE_BaseUnit*> candidates{units().getHQ()};
        for (const auto* list : otherUnits())
            for (const Ref<GE_BaseUnit>& unit : *list) candidates.push_back(unit.get());
        for (GE_BaseUnit* unit : candidates)
            if (unit && std::abs(unit->position().x - x) < sameSpot && std::abs(unit->position().z - z) < sameSpot)
                return unit;
        return fail(fmt::format("no unit stands at {} {}", x, z)), nullptr;
    }
    int ability() {
        expect("ability");
        return whole() - 1;
    }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
    std::optional<std::string> _complaint;
};

std::optional<Order> readVerb(Reader& in) {
    const std::string verb = in.word();
    if (verb == "build") {
        std::string type = in.word();
        return Build{in.site(), std::move(type)};
    }
    if (verb == "upgrade") return Upgrade{in.site()};
    if (verb == "specialise") {
        GE_BaseTower* tower = in.site();
        in.expect("to");
        return Specialise{tower, in.whole()};
    }
    if (verb == "repair") return Repair{in.site()};
    if (verb == "sell") return Sell{in.site()};
    if (verb == "select") {
        if (in.takes("none")) return Select{};
        const bool add = in.takes("also");
        GE_BaseUnit* unit = in.unit();
        return Select{unit, add, in.takes("centred")};
    }
    if (verb == "move") {
        Move move;
        do move.units.emplace_back(in.unit());
        while (in.takes(","));
        in.expect("to");
        move.place = in.place();
        move.formation = in.takes("ring") ? in.whole() : static_cast<int>(move.units.size());
        move.acknowledged = in.takes("answered");
        return move;
    }
    if (verb == "prepare") {
        GE_BaseHero* hero = in.hero();
        return Prepare{hero, in.ability()};
    }
    if (verb == "fire") {
        GE_BaseHero* hero = in.hero();
        const int ability = in.ability();
        in.expect("at");
        const Vec3 place = in.place();
        in.expect("seen");
        in.expect("at");
        return Fire{hero, ability, place, in.place()};
    }
    if (verb == "call") return in.expect("wave"), CallWave{};
    if (verb == "fast") {
        in.expect("forward");
        if (in.takes("on")) return FastForward{true};
        in.expect("off");
        return FastForward{false};
    }
    in.fail(fmt::format("\"{}\" is no order", verb));
    return std::nullopt;
}

}  // namespace

std::string write(const Order& order) {
    return std::visit([](const auto& kind) { return text(kind); }, order);
}

std::variant<Order, std::string> read(std::string_view line) {
    if (!GE_SubSys_UnitManager::instance) return "no battle is running";
    Reader in(line);
    std::optional<Order> order = readVerb(in);
    if (!in.done()) in.fail(fmt::format("\"{}\" is one word too many", in.word()));
    if (const auto complaint = in.complaint()) return *complaint;
    return *order;
}

}  // namespace orders
