#include "battle/mission/mission_wave.hpp"

#include <algorithm>

#include "battle/unit_manager.hpp"
#include "engine/core/log.hpp"

namespace {

void reportBadPath(int path) {
    const auto& units = *GE_SubSys_UnitManager::instance;
    if (!units.checkPathExists(path)) {
        engine::log::error("invalid pathID ({}) for mission wave", path);
    } else if (units.getWaypointsForPathID(path)->empty()) {
        engine::log::error("pathID ({}) has no waypoints", path);
    }
}

}  // namespace

void GE_MissionWave::reverseEvents() {
    std::ranges::reverse(_waveEvents);
}

void GE_MissionWave::updateWave(float dt) {
    initialDelay -= dt;
    _currentClearanceIndex = static_cast<int>(_waveEvents.size()) - 1;
    if (initialDelay < 0.f) runEvents(dt);
    if (_waveEvents.empty()) leadOut -= dt;
}

// The first pending event always acts; a later one only while its spawn group is the current one and no waiting
// event stands before it. An event that has just completed still acts, holds its group and blocks for this pass.
void GE_MissionWave::runEvents(float dt) {
    bool metCurrentGroup = false;
    // The upper bound is checked each time round because a scripted boss death empties the list.
    for (int position = _currentClearanceIndex; position >= 0 && position < std::ssize(_waveEvents); --position) {
        _currentClearanceIndex = position;
        const auto event = _waveEvents[static_cast<std::size_t>(position)];
        if (event->isComplete()) _waveEvents.erase(_waveEvents.begin() + position);

        const bool inCurrentGroup = event->unitSpawnGroup == _currentSpawnGroup;
        if (inCurrentGroup || position == std::ssize(_waveEvents) - 1) act(*event, dt);
        metCurrentGroup |= inCurrentGroup;
        if (event->waitBeforeProceed) break;
    }
    if (!metCurrentGroup) ++_currentSpawnGroup;
}

void GE_MissionWave::act(GE_WaveEvent& event, float dt) {
    if (event.eventType == GE_WaveEvent::ENUM_EventType::clearMessages) clearEarlierMessageEvents();
    event.updateWaveEvent(dt);
    if (event.path >= 0) reportBadPath(event.path);
}

bool GE_MissionWave::waveComplete() {
    if (!_waveEvents.empty()) return false;
    if (GE_SubSys_UnitManager::instance->getEnemies().empty()) leadOut = 0.f;
    return leadOut <= 0.f;
}

void GE_MissionWave::skipWaveContent() {
    initialDelay = 0.f;
    leadOut = 0.f;
    for (const auto& event : Events(_waveEvents)) event->doSkipSpawn();
}

void GE_MissionWave::clearWaveContent() {
    _waveEvents.clear();
    initialDelay = 0.f;
    leadOut = 0.f;
}

void GE_MissionWave::clearEarlierMessageEvents() {
    const auto first = static_cast<std::size_t>(std::max(_currentClearanceIndex, 0));
    for (auto position = first; position < _waveEvents.size(); ++position) _waveEvents[position]->duration = 0.f;
}
