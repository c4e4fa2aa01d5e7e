#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/ref.hpp"

class GE_BaseHero;
class GE_BaseTower;
class GE_BaseUnit;

/// What a player may tell the battle to do. The interface's buttons, the bot, the console and the playtest driver all
/// go through these, so that each rule is checked in one place and a game can be recorded as the orders given in it.
/// The interface keeps what only the interface does (its sounds, closing its menus, its messages).
namespace orders {

using engine::Ref;
using engine::Vec3;

/// A tower of `type` on an empty build point.
struct Build {
    Ref<GE_BaseTower> site;
    std::string type;
};

/// The tower's next level.
struct Upgrade {
    Ref<GE_BaseTower> tower;
};

/// A tower at its highest level turned into one of its two links, `slot` 1 or 2.
struct Specialise {
    Ref<GE_BaseTower> tower;
    int slot;
};

/// As much of a full repair as the money pays for.
struct Repair {
    Ref<GE_BaseTower> tower;
};

struct Sell {
    Ref<GE_BaseTower> tower;
};

/// Makes the unit the selection, or adds it to the selection. A hero answers when selected, and the tutorial waits for
/// its pupil to select one, so a selection counts in a recorded game. None deselects all.
struct Select {
    Ref<GE_BaseUnit> unit;
    bool add = false;
    bool centreCamera = false;
};

/// Sends heroes (or whatever else was selected) to a place on the ground, spread round it when there are several.
/// `formation` is how many places the ring has (the whole selection); `acknowledged` heroes answer, as to a player.
struct Move {
    std::vector<Ref<GE_BaseUnit>> units;
    Vec3 place;
    int formation = 1;
    bool acknowledged = false;
};

/// Arms one of a hero's abilities, which then waits for a place; arming it again, or another, disarms it.
struct Prepare {
    Ref<GE_BaseHero> hero;
    int ability;
};

/// Lets one of a hero's abilities take effect at a place. `screen` is where that place was seen.
struct Fire {
    Ref<GE_BaseHero> hero;
    int ability;
    Vec3 place;
    Vec3 screen;
};

/// Starts the first wave, or calls the next one early for a bonus.
struct CallWave {};

struct FastForward {
    bool on;
};

using Order = std::variant<Build, Upgrade, Specialise, Repair, Sell, Select, Move, Prepare, Fire, CallWave, FastForward>;

/// "the game is paused" when the pause holds this kind of order back (a build, fast forward), or nothing. The rest
/// can still be given while paused, as the keys and cards that give them can.
std::optional<std::string> pauseHolds(const Order& order);
/// Why the order cannot be carried out now, or nothing when it can. The pause is checked first, as `pauseHolds` does.
std::optional<std::string> whyNot(const Order& order);
/// Carries the order out when it can, and tells any witness; otherwise returns why not and does nothing.
std::optional<std::string> carryOut(const Order& order);

/// Hears every order that is carried out, after it was. One at a time; an empty function stops listening.
void witness(std::function<void(const Order&)> listener);

/// The order as one line of text, which `read` turns back into the same order while the battle is as it was.
/// Places are world coordinates, towers are named by where they stand and heroes by their place in the squad.
std::string write(const Order& order);
/// The order a line names, or why the line names none.
std::variant<Order, std::string> read(std::string_view line);

}  // namespace orders
