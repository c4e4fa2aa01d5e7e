/*
 * Turns a name from a script into the settings the bot plays by, and those settings into the list
 * of base towers it may build.
 */
#include "playtest/bot/strategy.hpp"

#include <algorithm>
#include <deque>

#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "playtest/driver.hpp"

namespace playtest {

std::vector<towerArchType> Strategy::towers() const {
    // With `everyBase` off, an empty `families` means no towers at all, which is how "idle" and
    // "noTowers" work.
    if (!everyBase) return families;
    std::vector<towerArchType> bases;
    for (const TowerRow* row : GE_GameData::getTowerRows())
        if (row->baseTower) bases.push_back(row->archType());
    return bases;
}

const Strategy& Strategy::named(std::string_view name) {
    static const std::vector<Strategy> fixed{
        {.name = "idle", .leadsHeroes = false},
        {.name = "fair", .everyBase = true},
        {.name = "noTowers"},
        {.name = "noUpgrades", .everyBase = true, .upgrades = false},
    };
    if (const auto strategy = std::ranges::find(fixed, name, &Strategy::name); strategy != fixed.end())
        return *strategy;
    // Any base tower of the table names the strategy that builds only it.
    static std::deque<Strategy> single;
    if (const auto strategy = std::ranges::find(single, name, &Strategy::name); strategy != single.end())
        return *strategy;
    const TowerRow* row = GE_GameData::getTowerRow(name);
    if (!row || !row->baseTower) throw Failure("unknown strategy");
    // A deque that grows at its end keeps references to its elements valid, so strategies handed
    // out earlier stay usable. The name comes from the enum, since the argument may view a
    // temporary string.
    return single.emplace_back(Strategy{.name = engine::enumName(row->archType()), .families = {row->archType()}});
}

}  // namespace playtest
