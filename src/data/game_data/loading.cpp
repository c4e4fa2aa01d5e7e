/*
 * Loads the game's tables at start-up as a coroutine that yields its progress in percent, and
 * registers a hook that puts the shared state back to its defaults.
 */
#include "data/game_data.hpp"
#include "data/settings.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/math/scalar.hpp"
#include "engine/platform/application.hpp"

namespace {

const engine::ResetHook restoreDefaults([] {
    GE_GameData::TM = "™";
    GE_GameData::inputMode = ENUM_INPUTMODE::RTS;
    GE_GameData::lastLevelLost = GE_GameData::lastLevelEndless = false;
    GE_GameData::clearListsAndDictionaries();
});

/// In single precision and in this order: saved heroes' levels depend on the rounding, as of 3899 and 23099.
int xpAtEndOfLevel(int level) {
    const auto steps = static_cast<float>(level);
    // Level 10 gives 10 * 1000 * (1 + 1) = 20000, and level 0 gives 0.
    return engine::truncToInt(steps * 1000.f * (steps * 0.1f + 1.f));
}

void giveUp() {
    engine::application::fail("The game's data files are missing or damaged. Please install the game again.");
}

}  // namespace

engine::Routine GE_GameData::init() {
    // TM has to be settled before the steps below, since loadLevels() copies it into the level
    // texts as it reads them.
    if (GE_Settings::useTM) TM.clear();
    for (int level = 0; level < GE_HeroDataFile::maxLevel; ++level) xpLookupTable[level] = xpAtEndOfLevel(level);
    getInputMode();
    co_yield 5;

    const std::pair<bool (*)(), int> steps[] = {{loadHeroNames, 15},  {loadTowerTable, 30}, {loadClassTexts, 50},
                                                {loadShopTables, 70}, {loadLevels, 90},     {loadBulletins, 100}};
    for (const auto& [load, percentDone] : steps) {
        // The first failure ends the routine, so later loaders do not run and 100 is not reached.
        if (!load()) co_return giveUp();
        co_yield percentDone;
    }
}
