/*
 * Runs one event of a wave: counts down its delay, then spawns enemies, shows a message or calls
 * the map, depending on the type. The wave asks isComplete() first and updates the event
 * afterwards in the same pass, so a finished event can still be updated once. Spawns end when the
 * unit count is used up, while messages, scripted events and deployments last until their duration
 * falls below zero.
 */
#include "battle/mission/wave_event.hpp"

#include <utility>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "enemies/enemy.hpp"
#include "engine/core/log.hpp"
#include "framework/local_storage.hpp"
#include "hud/gameplay_screen.hpp"

namespace {

constexpr float clearFieldPatience = 1.f;
constexpr float hastenedSecondsPerFrame = 1.f;
constexpr int lastLevelThatAlwaysShowsMessages = 1;

}  // namespace

bool GE_WaveEvent::isComplete() {
    if (_overrideEventComplete) return true;
    switch (eventType) {
    case ENUM_EventType::spawn: return unitCount <= 0;
    case ENUM_EventType::msg:
    case ENUM_EventType::engineEvent:
    // Zero does not count as over, so a scripted event with duration 0 is still sent once its
    // delay has passed.
    case ENUM_EventType::customDeploy: return duration < 0.f;
    case ENUM_EventType::waitCondition: return GE_GameMap::instance->getWaitConditionMet(waitCondition);
    case ENUM_EventType::clearMessages:
    case ENUM_EventType::BRXModeSetter: break;
    }
    return true;
}

void GE_WaveEvent::updateWaveEvent(float dt) {
    initialDelay -= dt;
    if (eventType == ENUM_EventType::spawn) hastenOnClearField(dt);
    if (initialDelay >= 0.f) return;

    switch (eventType) {
    case ENUM_EventType::spawn: emitEnemies(dt); break;
    case ENUM_EventType::msg:
        // A message cleared before its turn came has no time left to be read: it is dropped, not flashed.
        if (duration > 0.f) showMessage();
        duration -= dt;
        break;
    case ENUM_EventType::engineEvent:
    case ENUM_EventType::customDeploy:
        sendToMapOnce();
        duration -= dt;
        break;
    case ENUM_EventType::waitCondition:
    case ENUM_EventType::clearMessages:
    case ENUM_EventType::BRXModeSetter: break;
    }
}

void GE_WaveEvent::hastenOnClearField(float dt) {
    if (initialDelay <= 0.f || !GE_SubSys_UnitManager::instance->getEnemies().empty()) return;
    _hastedClearDelayBuffer += dt;
    // After more than a second of clear field each frame takes a whole second off, so a delay of
    // 20 is gone in about 20 frames.
    if (_hastedClearDelayBuffer > clearFieldPatience) initialDelay -= hastenedSecondsPerFrame;
}

void GE_WaveEvent::emitEnemies(float dt) {
    if (unitCount < 1) return;
    _emitTimer += dt;
    if (_emitTimer <= emitEvery) return;

    doSpawn();
    --unitCount;
    ++_clusterCounter;
    const bool clusterIsFull = cluster >= 1 && _clusterCounter >= cluster;
    if (clusterIsFull) _clusterCounter = 0;
    // With emitEvery 0.5, cluster 3 and clusterGap 2, the timer restarts at -2 after the third
    // enemy, so the fourth comes after a little more than 2.5 seconds.
    _emitTimer = clusterIsFull ? -clusterGap : 0.f;
}

void GE_WaveEvent::showMessage() {
    if (_msgTxtSent) return;
    const int level = GE_Main::instance->getLevelNum();
    const int wonBefore = QVLocalStorage::getInt(GE_GameMap::messagesSeenKey(level), 0);
    // The duration still runs down for a message held back here, so events waiting for it keep
    // their timing.
    if (wonBefore == 1 && level > lastLevelThatAlwaysShowsMessages) return;

    engine::log::info("did show msg: {}", wonBefore);
    UI_Screen_Gameplay::instance->setCustomHUDMSG(eventMSG, duration);
    _msgTxtSent = true;
}

void GE_WaveEvent::sendToMapOnce() {
    if (std::exchange(_didSendEvent, true)) return;
    if (eventType == ENUM_EventType::engineEvent) {
        GE_GameMap::instance->handleEngineEvent(engineEvent, duration);
    } else {
        GE_GameMap::instance->handleCustomDeploy(customDeploy);
    }
}

void GE_WaveEvent::doSpawn() {
    const auto* prefab = BRAXOAssets::instance->getEnemyTransformByLookup(unitType);
    if (!prefab) return;
    GE_BaseEnemy* enemy = GE_SubSys_UnitManager::instance->spawnEnemyFromPrefab(prefab, path);
    if (!enemy) return engine::log::info("failed to spawn enemy: {}", unitType);

    // The base values are set along with the current ones, so that both start out equal.
    enemy->towerAggression = enemy->towerAggressionBase = towerAggression;
    enemy->heroAggression = enemy->heroAggressionBase = heroAggression;
    enemy->temper = temper;
}

void GE_WaveEvent::doSkipSpawn() {
    _overrideEventComplete = true;
    // Event types other than spawn have no units, so they end without paying.
    const int skipped = std::exchange(unitCount, 0);
    const auto* prefab = skipped > 0 ? BRAXOAssets::instance->getEnemyTransformByLookup(unitType) : nullptr;
    for (int i = 0; prefab && i < skipped; ++i) {
        if (GE_BaseEnemy* enemy = GE_SubSys_UnitManager::instance->spawnEnemyFromPrefab(prefab, path)) {
            // The reward is known only from a live enemy, so each one is spawned, paid for and
            // removed at once.
            GE_GameMap::instance->giveKillMoney(enemy->killMoney);
            enemy->destruct();
        }
    }
}
