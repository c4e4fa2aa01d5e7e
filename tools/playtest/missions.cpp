/*
 * Brings the game to a chosen screen or into a chosen level. Each step that takes time waits on
 * the current screen key, so a game that never arrives ends in a `Failure` after `loadingLimit`.
 * `startMission` builds on the others: loading has to be over, and the main menu open, before it
 * sets up the level.
 */
#include "playtest/missions.hpp"

#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "menu/menu_system.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "playtest/sight.hpp"

namespace playtest {
namespace {

constexpr float loadingLimit = 30.f;
/// Where in the campaign a player stands who takes on the first endless level, and how much later each next one.
constexpr int firstEndlessStage = 14, stagesPerEndlessLevel = 3, lastStage = 28;

void prepareSlot(int stage) {
    GE_GameData::loadSlot(0);
    // A slot that already has heroes is left as it was saved.
    if (GE_GameData::getHeroTeam().empty()) skipAheadTo(stage);
}

const GE_LevelInfo& levelAt(int index, bool endless) {
    const auto pick = [index](const auto& levels) -> const GE_LevelInfo& {
        // `std::ssize` is signed, so the comparison with an `int` index behaves as written.
        if (index < 0 || index >= std::ssize(levels)) throw Failure("there is no such level");
        return *levels[index];
    };
    return endless ? pick(GE_GameData::getEndlessLevels()) : pick(GE_GameData::getCampaignLevels());
}

}  // namespace

void waitForMainMenu(Driver& driver) {
    driver.until([] { return currentScreenKey() == "mainMenu"; }, loadingLimit, "the main menu");
}

void waitUntilLoaded(Driver& driver) {
    if (!GE_Main::Loaded || currentScreenKey() == "preGameLoading") waitForMainMenu(driver);
}

void jumpToScreen(Driver& driver, const std::string& key, const std::string& context) {
    waitUntilLoaded(driver);
    GE_Main& game = *GE_Main::instance;
    if (game.missionInProgress()) game.closeGame();
    game.menuSystem->openUIScreen(key, context);
    driver.until([&] { return currentScreenKey() == key; }, loadingLimit, "the screen " + key);
}

void startMission(Driver& driver, int index, bool endless) {
    waitUntilLoaded(driver);
    // Looked up before the slot or the screen changes, so a wrong index fails without side effects
    // on either.
    const std::string map = levelAt(index, endless).prefabName;
    // A campaign level uses its index as the stage. Endless level 2 gives 14 + 3 * 2 = 20, and
    // from level 5 on, where the sum is 29, the cap of 28 applies.
    if (GE_GameData::getHeroTeam().empty())
        prepareSlot(endless ? std::min(lastStage, firstEndlessStage + stagesPerEndlessLevel * index) : index);

    GE_Main& game = *GE_Main::instance;
    // Some screens unload the mission's sheets when they close, so they have to close first.
    if (currentScreenKey() != "mainMenu") jumpToScreen(driver, "mainMenu");
    game.selectedLevel = map;
    game.setCurrentMap(map);
    game.setLevelNum(index);
    game.setCurrentWorldNum(1 + BRAXOAssets::instance->GetTextureByName(map));
    game.SetEndless(endless);
    BRAXOAssets::LoadMissionTextures();
    game.startMissionOnSelectedLevel(endless ? "endless" : "normal");
    driver.until([&] { return currentScreenKey() == "gameplay" && game.missionInProgress(); }, loadingLimit,
                 "the battle");
}

}  // namespace playtest
