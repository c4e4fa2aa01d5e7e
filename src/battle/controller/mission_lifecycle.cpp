/*
 * Moves the game between the menu and the states of a mission. startNewGame closes what was
 * running, stores the map, mission type, level and world, and leaves the loading to
 * beginPendingLevel; a restart passes the stored values through the same path. endLevel returns to
 * the level select screen. A pause sets a time factor to 0, which GE_Main::update multiplies into
 * the clock.
 */
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "framework/sound_manager.hpp"
#include "hud/gameplay_screen.hpp"
#include "menu/menu_system.hpp"

namespace {

constexpr const char* tutorialMap = "tutorial";

void suspendMission() {
    // Uses the mission manager without a check, so it may be called only while one exists.
    GE_SubSys_MissionManager::instance->setMissionState(GE_SubSys_MissionManager::missionState::suspended);
}

void stopFastForward() {
    if (UI_Screen_Gameplay::instance) UI_Screen_Gameplay::instance->EnableFF(false);
}

}  // namespace

void GE_Main::startMissionOnSelectedLevel(std::string missionType) {
    // startNewGame takes its strings by value, so handing it the very members it overwrites works
    // on copies.
    startNewGame(_currentMap, std::move(missionType), _currentLevelNum, _currentWorldNum);
}

void GE_Main::launchTutorial() {
    startNewGame(tutorialMap, "normal", 0, 1);
}

void GE_Main::restartLevel() {
    suspendMission();
    startMissionOnSelectedLevel(_currentMission);
}

void GE_Main::startNewGame(std::string mapName, std::string missionType, int inLevelNumber, int inWorldNumber) {
    // Clears the old map and sets the time factors back to 1 before the new level is stored, so a
    // fast forward or pause does not carry over.
    closeGame();
    _currentMap = std::move(mapName);
    _currentMission = std::move(missionType);
    _currentLevelNum = inLevelNumber;
    _currentWorldNum = inWorldNumber;
    beginPendingLevel();
}

void GE_Main::beginPendingLevel() {
    engine::clock::setTimeScale(1.f);
    // The tutorial comes back to this method through startNewGame, this time with a map name, so
    // the detour happens once.
    if (_currentMap.empty()) return launchTutorial();

    assets->LoadMissionTextures();
    _currentState = gameState::mission_running;
    gameMap->tutorialMode = _currentMap == tutorialMap && !endlessMode;
    // The tutorial with type "normal" loads "missions/tutorial_normal". When loading fails, the
    // textures loaded above are released and the player lands on the level select screen.
    if (!gameMap->loadMapAndMission(_currentMap, "missions/" + _currentMap + "_" + _currentMission)) {
        assets->UnloadMissionTextures();
        return endLevel();
    }

    menuSystem->openUIScreen("gameplay", "");
    if (gameMap->tutorialMode) {
        gameMap->hideSpawnPlacements();
    } else {
        gameMap->spawnDovavodu(autoStart);
    }
    GE_SubSys_MissionManager::instance->beginMission();
    // Level 3 announces tech level 4. Endless mode leaves the value alone.
    if (!endlessMode && UI_Screen_Gameplay::instance) UI_Screen_Gameplay::instance->newTechlevel = _currentLevelNum + 1;
}

void GE_Main::closeGame() {
    soundManager->setMusic(names::clip("music_menu"), true);
    engine::log::info("--- called close game");
    resetTimeFactors();
    _currentState = gameState::menu;
    gameMap->clearMap();
}

void GE_Main::resetTimeFactors() {
    baseTimeScale = pauseTimeScaleMultiplyer = engineTimeScaleMultiplier = debugTimeScaleMultiplier =
        ffTimeScaleMultiplier = 1.f;
}

void GE_Main::endLevel() {
    stopFastForward();
    closeGame();
    // GE_Main::closeGame only clears the map. The map's own closeGame runs here, on leaving the
    // level, and not on a restart.
    gameMap->closeGame();
    GE_GameData::GenerateNewBulletinSeeds();
    menuSystem->openUIScreen("levelSelect", "");
}

void GE_Main::missionPass() {
    _currentState = gameState::mission_pass;
}

void GE_Main::missionFail() {
    _currentState = gameState::mission_fail;
    suspendMission();
    // Waves are counted from 0, so the first one is logged as 1.
    engine::log::info("@@@ FAILED - wave: {}", GE_SubSys_MissionManager::instance->currentWave() + 1);
}

void GE_Main::pauseGame() {
    stopFastForward();
    pauseTimeScaleMultiplyer = 0.f;
    // Set directly as well, because stopFastForward does nothing when there is no gameplay screen.
    ffTimeScaleMultiplier = 1.f;
    _currentState = gameState::mission_paused;
}

void GE_Main::resumeGame() {
    pauseTimeScaleMultiplyer = 1.f;
    // Without this check, a call after a pass or a failure would turn the mission back to running.
    if (isPaused()) _currentState = gameState::mission_running;
}
