#pragma once
#include <string_view>
#include <vector>

#include "data/game_const.hpp"

namespace playtest {

/// How the bot plays.
struct Strategy {
    std::string_view name;
    /// The base towers that it builds.
    std::vector<towerArchType> families;
    bool upgrades = true;
    bool leadsHeroes = true;

    /// Throws a `Failure` for an unknown name.
    static const Strategy& named(std::string_view name);
};

}  // namespace playtest
