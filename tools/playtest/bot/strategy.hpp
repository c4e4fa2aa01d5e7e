#pragma once
#include <string_view>
#include <vector>

#include "data/game_const.hpp"

namespace playtest {

/// How the bot plays.
struct Strategy {
    std::string_view name;
    /// The base towers that it builds, unless it builds `everyBase` tower of the table.
    std::vector<towerArchType> families;
    bool everyBase = false;
    bool upgrades = true;
    bool leadsHeroes = true;

    std::vector<towerArchType> towers() const;

    /// "idle", "fair", "noTowers", "noUpgrades", or the name of a base tower to build only it. Throws a `Failure`
    /// for an unknown name.
    static const Strategy& named(std::string_view name);
};

}  // namespace playtest
