/*
 * Drives the running mission frame by frame, either as a queue of waves or as endless paths that
 * spend a budget per wave. A load method sets the mode, stores the data and returns whether the
 * mission can be played; update() then follows that mode. A normal mission updates the front wave
 * until it is complete and then pops it. An endless run steps its paths with one shared wave
 * number, and moves on once no path has budget left and the lead-out lets it.
 */
#include "battle/mission_manager.hpp"

#include <algorithm>

#include "battle/game_map.hpp"
#include "battle/mission/mission_check.hpp"
#include "battle/mission/mission_loader.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "hud/gameplay_screen.hpp"

ENGINE_COMPONENT(GE_SubSys_MissionManager);

namespace {

// Paid for each second of delay that the player gives up: 12 seconds left bring 60, and from 60
// seconds on the bonus stays at 300.
constexpr float hurryBonusPerSecond = 5.f;
constexpr float largestHurryBonus = 300.f;

constexpr float firstEndlessLeadout = 30.f;
constexpr float endlessLeadoutPerWave = 4.f;
constexpr float longestEndlessLeadout = 60.f;
constexpr std::size_t nearlyClearField = 2;

// Takes the faults by value so that it can put the loader's own verdict in front of them.
bool acceptMission(std::string_view missionName, const GE_MissionLoader& loader, std::vector<std::string> faults) {
    if (loader.faultCount() > 0) faults.insert(faults.begin(), "it is malformed");
    for (const auto& fault : faults) engine::log::error("{} cannot be played: {}", missionName, fault);
    return faults.empty();
}

}  // namespace

void GE_SubSys_MissionManager::init(QVCoreSystem* inParentSystem) {
    QVSubSystem::init(inParentSystem);
    instance = this;
}

void GE_SubSys_MissionManager::update() {
    if (!missionIsRunning()) return;
    if (_currentMissionType == missionType::normal) {
        runNormalMission();
    } else {
        runEndlessMission();
    }
}

void GE_SubSys_MissionManager::clearMissionData() {
    _missionWaves.clear();
    // No wave count is -1, so the next call to updateWaveNumDisplay() is sure to reach the screen.
    _displayedCurrentWave = _displayedTotalWaves = -1;
    _totalWaves = 0;
}

bool GE_SubSys_MissionManager::loadMission(std::string_view missionName) {
    _currentWave = 0;
    _currentMissionType = missionType::normal;

    GE_MissionLoader loader;
    const auto waves = loader.loadMission(missionName);
    // New waves go behind those still queued, and the total grows with them. For a fresh start
    // clearMissionData() has to be called first.
    _missionWaves.insert(_missionWaves.end(), waves.begin(), waves.end());
    _totalWaves += static_cast<int>(waves.size());
    startingCash = loader.startingCash;
    // The waves stay queued even when this returns false, so the caller has to act on the result.
    return acceptMission(missionName, loader, findMissionFaults(waves));
}

bool GE_SubSys_MissionManager::loadEndlessMission(std::string_view missionName) {
    engine::log::info("loadEndlessMission() > missionName: {}", missionName);
    _currentWave = 0;
    _currentMissionType = missionType::endless;
    _endlessModeWaveLeadout = firstEndlessLeadout;
    _didFireTowerReveal = false;

    GE_MissionLoader loader;
    _endlessPaths = loader.loadEndlessMission(missionName);
    startingCash = loader.startingCash;
    maxEndlessWaveDuration = loader.maxEndlessWaveDuration;
    maxEndlessWaveDurationInc = loader.maxEndlessWaveDurationInc;
    return acceptMission(missionName, loader, findMissionFaults(_endlessPaths));
}

bool GE_SubSys_MissionManager::hasSpawnedAllEnemies() const {
    // A wave leaves the queue only after its lead-out, so this turns true later than the last
    // spawn. It stays false in an endless run.
    return _currentMissionType == missionType::normal && _missionWaves.empty();
}

float GE_SubSys_MissionManager::currentWaveDelay() const {
    return _missionWaves.empty() ? 0.f : _missionWaves.front().initialDelay;
}

float GE_SubSys_MissionManager::currentWaveLeadout() const {
    return _missionWaves.empty() ? 0.f : _missionWaves.front().leadOut;
}

bool GE_SubSys_MissionManager::currentWaveEnemiesKilled() const {
    return !_missionWaves.empty() && _missionWaves.front().allEnemiesKilled();
}

bool GE_SubSys_MissionManager::currentMissionHasLatentTechUnlockEvent() const {
    return std::ranges::any_of(_missionWaves, [](const GE_MissionWave& wave) {
        return std::ranges::any_of(wave.getWaveEvents(),
                                   [](const auto& event) { return event->engineEvent == "latentTechUnlock"; });
    });
}

void GE_SubSys_MissionManager::skipWaveLeadout() {
    // Events still pending have to finish all the same, because waveComplete() looks at them
    // first.
    if (!_missionWaves.empty()) _missionWaves.front().leadOut = 0.f;
}

void GE_SubSys_MissionManager::hurryWave() {
    QVSoundManager::instance->playSoundObj(BRAXOAssets::sfx().sfx_bringItOn);
    if (_missionWaves.empty()) return;
    // The delay runs on below zero once the wave is under way, and that must not cost money.
    const float bonus = std::clamp(hurryBonusPerSecond * currentWaveDelay(), 0.f, largestHurryBonus);
    GE_GameMap::instance->giveBuildMoney(engine::truncToInt(bonus));
    // Events start once the delay is below zero, which the next update brings about.
    _missionWaves.front().initialDelay = 0.f;
}

void GE_SubSys_MissionManager::waveSkip() {
    if (!_missionWaves.empty()) _missionWaves.front().skipWaveContent();
    // A normal wave is not counted here: it stays in front until runNormalMission() finds it
    // complete, pops it and raises the number there.
    if (_currentMissionType == missionType::endless) ++_currentWave;
}

void GE_SubSys_MissionManager::clearRemainingWaves() {
    // The emptied waves stay queued and are popped one per frame. Unlike a skip, this pays nothing
    // for enemies that did not come.
    for (auto& wave : _missionWaves) wave.clearWaveContent();
}

void GE_SubSys_MissionManager::updateWaveNumDisplay(int inCurrentWave, int inTotalWaves) {
    if (inCurrentWave == _displayedCurrentWave && inTotalWaves == _displayedTotalWaves) return;
    _displayedCurrentWave = inCurrentWave;
    _displayedTotalWaves = inTotalWaves;
    UI_Screen_Gameplay::instance->updateWaveNum(inCurrentWave, inTotalWaves);
}

void GE_SubSys_MissionManager::runNormalMission() {
    if (_missionWaves.empty()) return updateWaveNumDisplay(_totalWaves, _totalWaves);

    GE_MissionWave& wave = _missionWaves.front();
    // Between waves the screen still shows the one just finished.
    updateWaveNumDisplay(wave.initialDelay > 0.f ? wave.waveNum - 1 : wave.waveNum, _totalWaves);
    wave.updateWave(QVTime::deltaTime);
    if (!wave.waveComplete()) return;

    wave.cleanUp();
    // `wave` refers into the queue and must not be used after this.
    _missionWaves.pop_front();
    _currentWave = std::min(_totalWaves, _currentWave + 1);
}

void GE_SubSys_MissionManager::runEndlessMission() {
    // The exchange returns the old flag, so the event goes out only in the first frame after
    // loading.
    if (!std::exchange(_didFireTowerReveal, true))
        GE_GameMap::instance->handleEngineEvent("tutorialEvent_spawnTowers", 1.f);
    _endlessWaveTimer += QVTime::deltaTime;
    updateWaveNumDisplay(_currentWave + 1, _totalWaves);

    bool budgetLeft = false;
    for (auto& path : _endlessPaths) {
        runEndlessPath(path);
        // Tested before the cut below, so a path cut in this frame still holds back the lead-out
        // until the next one.
        budgetLeft |= path.currentWaveBudget > 0;
        cutOverdueBudget(path);
    }
    if (!budgetLeft) leadOutEndlessWave();
}

void GE_SubSys_MissionManager::runEndlessPath(GE_EndlessPath& path) {
    if (!path.didInit) path.init();
    path.step(_currentWave, QVTime::deltaTime);
}

// Deliberately loose: the timer restarts only here, so it carries over waves and runs and cuts the first path alone.
void GE_SubSys_MissionManager::cutOverdueBudget(GE_EndlessPath& path) {
    // With a limit of 60 and an increment of 5, wave 3 may take 60 + 5 * 3 = 75 seconds.
    if (_endlessWaveTimer <= maxEndlessWaveDuration + maxEndlessWaveDurationInc * static_cast<float>(_currentWave))
        return;
    _endlessWaveTimer = 0.f;
    path.currentWaveBudget = 0;
}

void GE_SubSys_MissionManager::leadOutEndlessWave() {
    _endlessModeWaveLeadout -= QVTime::deltaTime;
    const bool fieldIsBusy = GE_SubSys_UnitManager::instance->getEnemies().size() >= nearlyClearField;
    // A single enemy left does not hold up the next wave, and a fuller field does so only until
    // the lead-out is used up.
    if (fieldIsBusy && _endlessModeWaveLeadout >= 0.f) return;

    ++_currentWave;
    // The wave number has already gone up: wave 1 gets 30 + 4 = 34 seconds, wave 7 gets 58, and
    // from wave 8 on it is 60.
    _endlessModeWaveLeadout =
        std::min(firstEndlessLeadout + endlessLeadoutPerWave * static_cast<float>(_currentWave), longestEndlessLeadout);
}
