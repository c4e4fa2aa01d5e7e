/*
 * Brings the game up and drives it frame by frame. start() prepares assets and menus and opens the
 * loading screen; LoadData() is a routine that does the rest in stages, yielding a percentage each
 * time until it reaches 100. update() combines the time factors, lets the menus and then the
 * battle map handle input, and checks the back key. The quality settings are static, so a reset
 * hook holds their starting values.
 */
#include "battle/game_controller.hpp"

#include "app/build_settings.hpp"
#include "battle/controller/console_commands.hpp"
#include "battle/fx_manager.hpp"
#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "data/settings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/resources/fields.hpp"
#include "framework/device_data.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "menu/menu_system.hpp"
#include "services/achievements.hpp"
#include "services/analytics.hpp"
#include "services/bug_tracking.hpp"
#include "services/scores_and_achievements.hpp"

ENGINE_COMPONENT(GE_Main);

namespace {

constexpr int framesPerSecond = 60;
constexpr int lastSoundFrameID = 1000;

// Static members are not renewed along with a new GE_Main, so they are set back here. Loaded
// matters most: code such as the mouse wheel tests it before it touches the instance.
const engine::ResetHook forgetSettings([] {
    GE_Main::Loaded = GE_Main::SupportsLights = false;
    GE_Main::currentPerformanceSetting = GE_Main::performanceSetting::extreme;
    GE_Main::currentGibSetting = GE_Main::gibsSetting::high;
    GE_SubSys_FXManager::useSelfSourcedGibs = false;
});

/// Where a stage's own percentage falls on the loading bar.
int onBar(int stagePercent, int stageStart, int stageLength) {
    // A stage at 50 percent that starts at 30 and is 40 long gives 50. Any fraction is cut off.
    return engine::truncToInt(static_cast<float>(stagePercent * stageLength) * 0.01f + static_cast<float>(stageStart));
}

}  // namespace

void GE_Main::describe(engine::Fields<GE_Main>& fields) {
    fields.required("gameMap", &GE_Main::gameMap);
    fields.required("assets", &GE_Main::assets);
    fields.required("menuSystem", &GE_Main::menuSystem);
    fields.required("soundManager", &GE_Main::soundManager);
    fields.optional("autoStart", &GE_Main::autoStart);
    fields.optional("heroAI", &GE_Main::heroAI);
}

void GE_Main::start() {
    // Set first, so that code called from the steps below can already reach the game through it.
    instance = this;
    Loaded = false;
    QVDeviceData::init();
    assets->initialInit();
    menuSystem->init();
    menuSystem->openUIScreen("preGameLoading", "");
}

// Each co_yield reports the progress so far and suspends the routine, so the loading screen can
// move between the stages. The numbers must rise from stage to stage, or the bar would jump back.
engine::Routine GE_Main::LoadData() {
    GE_Settings::LoadData();
    KLD_BugTracking::Initialize(buildSettings::crashReportAppId, engine::toText(GE_GameData::game_version));
    Analytics::Init(buildSettings::analyticsKey);
    co_yield 2;

    engine::display::keepAwake(true);
    co_yield 5;

    engine::display::setVSyncCount(1);
    engine::display::setTargetFrameRate(framesPerSecond);
    co_yield 10;

    applyPerformanceSetting();
    co_yield 15;

    KLD_ScoresAndAchievements::Initialize();
    co_yield 20;

    // The inner routine runs alongside while this one passes on its progress, mapped to the part
    // of the bar from 30 to 70. Assets at 25 percent show as 40.
    const auto assetLoading = startRoutine(assets->init());
    while (assetLoading.value() < 100) co_yield onBar(assetLoading.value(), 30, 40);

    // Takes the bar from 70 to 90, so data at 50 percent shows as 80.
    const auto dataLoading = startRoutine(GE_GameData::init());
    while (dataLoading.value() < 100) co_yield onBar(dataLoading.value(), 70, 20);

    gameMap->init();
    co_yield 95;

    // Comes before the last yield, so whoever sees 100 finds Loaded and loadFinished already set.
    finishLoading();
    co_yield 100;
}

void GE_Main::applyPerformanceSetting() {
    // Must be set before SetHighQualityMode, which hands it to the display as the quality level.
    GE_Settings::LightingQuality = static_cast<int>(currentPerformanceSetting);
    // A stored amount below 0 becomes 0 and one above high becomes high, so the cast cannot give a
    // value outside that range.
    currentGibSetting =
        static_cast<gibsSetting>(std::clamp(GE_GameData::getGibAmount(), 0, static_cast<int>(gibsSetting::high)));
    SetHighQualityMode(currentPerformanceSetting != performanceSetting::low);
}

void GE_Main::finishLoading() {
    soundManager->setMusic(names::clip("music_menu"), true);
    AchievementManager::InitAchievements();
    // Follows InitAchievements because it may report achievements for days played.
    CheckDaysOfPlay();
    Loaded = true;
    QVDeviceData::init();
    menuSystem->ResetUICameras();
    loadFinished = true;
}

void GE_Main::SetGibsAmount(int val) {
    currentGibSetting = static_cast<gibsSetting>(val);
    GE_GameData::setGibAmount(val);
}

void GE_Main::SetHighQualityMode(bool hqMode) {
    SupportsLights = hqMode;
    engine::display::setQualityLevel(GE_Settings::LightingQuality);
    engine::setGlobalShaderValue("_HIGH_QUALITY_MODE", hqMode ? 1.f : 0.f);
    gameMap->mapLight->setEnabled(hqMode);
    QualitySettingsChanged();
}

void GE_Main::QualitySettingsChanged() {
    // Takes the count from the settings, replacing the 1 that LoadData sets shortly before.
    engine::display::setVSyncCount(GE_Settings::VSyncCount);
}

void GE_Main::update() {
    // Separate factors let pausing, fast forward and the console change the speed without
    // overwriting one another. Fast forward at 2 with a debug factor of 0.5 runs at normal speed,
    // and a single 0 stops the clock whatever the others are.
    engine::clock::setTimeScale(baseTimeScale * pauseTimeScaleMultiplyer * engineTimeScaleMultiplier *
                                debugTimeScaleMultiplier * ffTimeScaleMultiplier);
    QVTime::update();
    // The number after 1000 is 0, so frameID stays within 0 to 1000.
    if (++soundManager->frameID > lastSoundFrameID) soundManager->frameID = 0;
    dispatchInput();
    CheckEscapeButton();
}

void GE_Main::dispatchInput() {
    // The menus are asked in every state, and what they consume does not reach the map. The
    // mission's own checks below run regardless of that.
    const bool consumed = menuSystem->handleUserInput();
    if (missionRunning()) {
        gameMap->checkMissionParameters();
        if (!consumed) gameMap->handleUserInput();
    } else if (_currentState < gameState::menu || _currentState > gameState::mission_fail) {
        // Reached only for a value outside the range from menu to mission_fail, so these two must
        // remain the first and last states of the enum.
        engine::log::error("bad game state: {}", static_cast<int>(_currentState));
    }
}

void GE_Main::makeDebugConsole() {
    // The exchange sets the flag and returns its old value, so repeated calls register the
    // commands once.
    if (!std::exchange(_hasDebugConsole, true)) registerConsoleCommands();
}
