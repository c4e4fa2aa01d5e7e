#include "playtest/missions.hpp"

#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "playtest/sight.hpp"

namespace playtest {
namespace {

constexpr float loadingLimit = 30.f;
/// Where in the campaign a player stands who takes on the first endless level, and how much later each next one.
constexpr int firstEndlessStage = 8, stagesPerEndlessLevel = 4;

void recruit(ENUM_HeroClass heroClass, int squadSlot, int stage) {
    const GE_GameData::Hero hero = GE_GameData::createNewHero(heroClass);
    GE_GameData::addHeroToTeam(hero);
    GE_GameData::setActiveHeroSlot(squadSlot, hero->teamIndex);
    if (stage > 0) hero->giveXP(GE_HeroDataFile::getXpFromLevel(1 + stage / 2));
}

void prepareSlot(int stage) {
    GE_GameData::loadSlot(0);
    if (!GE_GameData::getHeroTeam().empty()) return;
    const int squadSize = std::min(3, 1 + stage);
    for (int i = 0; i < squadSize; ++i) recruit(GE_GameData::getClassUnlockSequence()[i], i + 1, stage);
    GE_GameData::setHeroSlotsUnlocked(squadSize, false);
    GE_GameData::setTechLevel(stage + 1, false);
    GE_GameData::dataSave_heroTeam();
}

const GE_LevelInfo& levelAt(int index, bool endless) {
    const auto pick = [index](const auto& levels) -> const GE_LevelInfo& {
        if (index < 0 || index >= std::ssize(levels)) throw Failure("there is no such level");
        return *levels[index];
    };
    return endless ? pick(GE_GameData::getEndlessLevels()) : pick(GE_GameData::getCampaignLevels());
}

}  // namespace

void waitForMainMenu(Driver& driver) {
    driver.until([] { return currentScreenKey() == "mainMenu"; }, loadingLimit, "the main menu");
}

void startMission(Driver& driver, int index, bool endless) {
    if (!GE_Main::Loaded || currentScreenKey() == "preGameLoading") waitForMainMenu(driver);
    const std::string map = levelAt(index, endless).prefabName;
    if (GE_GameData::getHeroTeam().empty())
        prepareSlot(endless ? firstEndlessStage + stagesPerEndlessLevel * index : index);

    GE_Main& game = *GE_Main::instance;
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
