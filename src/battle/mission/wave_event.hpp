#pragma once
#include <string>

class GE_BaseEnemy;

/// One timed step of a wave: a run of spawns, a message, a scripted event, a deployment or a wait.
class GE_WaveEvent {
public:
    enum class ENUM_EventType { spawn, msg, engineEvent, customDeploy, waitCondition, clearMessages, BRXModeSetter };

    /// Makes the first enemy come on the first update after the delay.
    void initSpawn() { _emitTimer = emitEvery; }
    /// Not const: asking about a wait condition can change the map.
    bool isComplete();
    void updateWaveEvent(float dt);
    void doSpawn();
    /// Ends the event and pays for the enemies that it would still have spawned.
    void doSkipSpawn();

    ENUM_EventType eventType = ENUM_EventType::spawn;
    float initialDelay = 0.f;
    float duration = 0.f;
    /// Every later event of the wave waits until this one is complete.
    bool waitBeforeProceed = false;

    std::string eventMSG;
    std::string engineEvent;
    std::string customDeploy;
    std::string waitCondition;
    bool BRXEnableDisable = false;
    std::string BRXSpawnerProfile;

    int path = -1;
    std::string unitType;
    int unitCount = 0;
    float emitEvery = 0.f;
    int cluster = 0;
    float clusterGap = 0.f;
    int unitSpawnGroup = 0;
    float towerAggression = 0.f;
    float heroAggression = 0.f;
    float temper = 0.f;

private:
    void hastenOnClearField(float dt);
    void emitEnemies(float dt);
    void showMessage();
    void sendToMapOnce();

    float _hastedClearDelayBuffer = 0.f;
    float _emitTimer = 0.f;
    int _clusterCounter = 0;
    bool _didSendEvent = false;
    bool _msgTxtSent = false;
    bool _overrideEventComplete = false;
};
