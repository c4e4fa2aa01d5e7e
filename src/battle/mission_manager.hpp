#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "battle/mission/endless_path.hpp"
#include "battle/mission/mission_wave.hpp"
#include "framework/sub_system.hpp"

/// Runs a battle's mission: scripted waves one after another, or the endless budget spawners.
class GE_SubSys_MissionManager final : public QVSubSystem {
public:
    enum class missionType { normal, endless };
    enum class missionState { suspended, running, passed, failed };

    static inline Ref<GE_SubSys_MissionManager> instance;

    void init(QVCoreSystem* inParentSystem) override;
    void update() override;

    void clearMissionData();
    /// False, with an error that names the file, when the mission cannot be played on the loaded map.
    bool loadMission(std::string_view missionName);
    bool loadEndlessMission(std::string_view missionName);

    void beginMission() { setMissionState(missionState::running); }
    void setMissionState(missionState inMissionState) { _currentMissionState = inMissionState; }
    missionState getMissionState() const { return _currentMissionState; }
    bool missionIsRunning() const { return _currentMissionState == missionState::running; }
    /// Never true in an endless run.
    bool hasSpawnedAllEnemies() const;

    /// The number of waves completed.
    int currentWave() const { return _currentWave; }
    void setCurrentWave(int wave) { _currentWave = wave; }
    int totalWaves() const { return _totalWaves; }
    float displayedCurrentWave() const { return static_cast<float>(_displayedCurrentWave); }
    /// The remaining waves, the current one first.
    const std::deque<GE_MissionWave>& getWaves() const { return _missionWaves; }
    const std::vector<GE_EndlessPath>& endlessPaths() const { return _endlessPaths; }
    float currentWaveDelay() const;
    float currentWaveLeadout() const;
    bool currentWaveEnemiesKilled() const;
    bool currentMissionHasLatentTechUnlockEvent() const;

    void skipWaveLeadout();
    /// Calls the wave early, for a bonus.
    void hurryWave();
    void waveSkip();
    void clearRemainingWaves();
    void updateWaveNumDisplay(int inCurrentWave, int inTotalWaves);

    int startingCash = 0;
    float maxEndlessWaveDuration = 0.f;
    float maxEndlessWaveDurationInc = 0.f;

private:
    void runNormalMission();
    void runEndlessMission();
    void runEndlessPath(GE_EndlessPath& path);
    void cutOverdueBudget(GE_EndlessPath& path);
    void leadOutEndlessWave();

    missionType _currentMissionType = missionType::normal;
    missionState _currentMissionState = missionState::suspended;
    std::deque<GE_MissionWave> _missionWaves;
    int _currentWave = -1;
    int _totalWaves = 0;
    int _displayedCurrentWave = -1;
    int _displayedTotalWaves = -1;

    std::vector<GE_EndlessPath> _endlessPaths;
    float _endlessModeWaveLeadout = 0.f;
    float _endlessWaveTimer = 0.f;
    bool _didFireTowerReveal = false;
};
