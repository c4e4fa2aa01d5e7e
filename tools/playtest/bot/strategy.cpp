#include "playtest/bot/strategy.hpp"

#include <algorithm>

#include "playtest/driver.hpp"

namespace playtest {

const Strategy& Strategy::named(std::string_view name) {
    using enum towerArchType;
    static const std::vector<Strategy> all{
        {.name = "idle", .families = {}, .leadsHeroes = false},
        {.name = "fair", .families = {gatling, pulseCannon, rocket, shock}},
        {.name = "gatling", .families = {gatling}},
        {.name = "pulseCannon", .families = {pulseCannon}},
        {.name = "rocket", .families = {rocket}},
        {.name = "shock", .families = {shock}},
        {.name = "noTowers", .families = {}},
        {.name = "noUpgrades", .families = {gatling, pulseCannon, rocket, shock}, .upgrades = false},
    };
    const auto strategy = std::ranges::find(all, name, &Strategy::name);
    if (strategy == all.end()) throw Failure("unknown strategy");
    return *strategy;
}

}  // namespace playtest
