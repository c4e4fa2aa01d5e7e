#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "framework/vocabulary.hpp"

class BRAXOAssets;
class GE_GameMap;
class QVSoundManager;
class UI_MenuSystem;

/// The root of the game. It runs the loading sequence, owns the game state and the time scale, starts and ends
/// missions, and hands each frame's input to the menus and then to the battle.
class GE_Main final : public engine::Component {
public:
    enum class gameState { menu, mission_running, mission_paused, mission_pass, mission_fail };
    enum class performanceSetting { low, medium, high, extreme };
    enum class gibsSetting { off, low, medium, high };

    static inline Ref<GE_Main> instance;
    /// No input is dispatched until this is set.
    static inline bool Loaded = false;
    static inline bool SupportsLights = false;
    static inline performanceSetting currentPerformanceSetting = performanceSetting::extreme;
    static inline gibsSetting currentGibSetting = gibsSetting::high;
    static constexpr float adsShowInterstitialEverySec = 60.f;

    static void describe(engine::Fields<GE_Main>& fields);
    void start() override;
    void update() override;
    bool updatesFirst() const override { return true; }
    void onFocusChanged(bool focused) override;
    void onQuit() override;

    /// The loading sequence, not yet started. It yields the percentage for the loading bar.
    engine::Routine LoadData();
    void CheckDaysOfPlay();
    static void SetGibsAmount(int val);
    void SetHighQualityMode(bool hqMode);
    static void QualitySettingsChanged();

    // The level that the next mission plays. An empty map means the tutorial.
    const std::string& getCurrentMap() const { return _currentMap; }
    void setCurrentMap(std::string inCurrentMap) { _currentMap = std::move(inCurrentMap); }
    int getLevelNum() const { return _currentLevelNum; }
    void setLevelNum(int inCurrentLevelNum) { _currentLevelNum = inCurrentLevelNum; }
    int getWorldNum() const { return _currentWorldNum; }
    void setCurrentWorldNum(int inCurrentWorldNum) { _currentWorldNum = inCurrentWorldNum; }
    void SetEndless(bool endless) { endlessMode = endless; }

    /// `missionType` is "normal" or "endless".
    void startMissionOnSelectedLevel(std::string missionType);
    void startNewGame(std::string mapName, std::string missionType, int inLevelNumber, int inWorldNumber);
    /// A level or mission that cannot be played leads back to the level list.
    void beginPendingLevel();
    void launchTutorial();
    void restartLevel();
    void closeGame();
    void endLevel();
    void missionPass();
    void missionFail();
    void pauseGame();
    void resumeGame();

    gameState state() const { return _currentState; }
    bool missionInProgress() const { return _currentState != gameState::menu; }
    bool missionRunning() const { return _currentState == gameState::mission_running; }
    bool isPaused() const { return _currentState == gameState::mission_paused; }

    void CheckEscapeButton();

    /// Registers the developer commands, once.
    void makeDebugConsole();
    bool DebugConsoleActivated() const { return _hasDebugConsole; }

    Ref<GE_GameMap> gameMap;
    Ref<BRAXOAssets> assets;
    Ref<UI_MenuSystem> menuSystem;
    Ref<QVSoundManager> soundManager;
    /// For developers: take the squad from the level's recommendation, and let the heroes play themselves.
    bool autoStart = false;
    bool heroAI = false;

    bool loadFinished = false;
    bool endlessMode = false;
    std::string selectedLevel;

    // The engine's time scale is the product of these five.
    float baseTimeScale = 1.f;
    float pauseTimeScaleMultiplyer = 1.f;
    float engineTimeScaleMultiplier = 1.f;
    float debugTimeScaleMultiplier = 1.f;
    float ffTimeScaleMultiplier = 1.f;

private:
    void applyPerformanceSetting();
    void finishLoading();
    void resetTimeFactors();
    void dispatchInput();
    void onFocusLost();
    void onFocusGained();

    gameState _currentState = gameState::menu;
    std::string _currentMap;
    std::string _currentMission;
    int _currentLevelNum = 0;
    int _currentWorldNum = 1;
    std::optional<engine::DateTime> _unfocusTime;
    bool androidBackIsDown = false;
    bool _hasDebugConsole = false;
};
