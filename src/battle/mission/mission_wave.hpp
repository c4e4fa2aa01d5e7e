#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/mission/wave_event.hpp"

/// One wave of a campaign mission: a delay, a list of events, and a lead-out.
class GE_MissionWave {
public:
    using Events = std::vector<std::shared_ptr<GE_WaveEvent>>;

    void addEvent(std::shared_ptr<GE_WaveEvent> inWaveEvent) { _waveEvents.push_back(std::move(inWaveEvent)); }
    void reverseEvents();
    /// The pending events; the one that comes first stands last.
    const Events& getWaveEvents() const { return _waveEvents; }

    void updateWave(float dt);
    /// True when no event is pending. Despite the name, live enemies are not looked at.
    bool allEnemiesKilled() const { return _waveEvents.empty(); }
    /// A clear field cuts the lead-out short.
    bool waveComplete();

    void skipWaveContent();
    void clearWaveContent();
    void clearEarlierMessageEvents();
    void cleanUp() { _waveEvents.clear(); }

    float initialDelay = 0.f;
    float leadOut = 0.f;
    std::string tag;
    int waveNum = 0;

private:
    void runEvents(float dt);
    void act(GE_WaveEvent& event, float dt);

    Events _waveEvents;
    int _currentSpawnGroup = 0;
    int _currentClearanceIndex = 0;
};
