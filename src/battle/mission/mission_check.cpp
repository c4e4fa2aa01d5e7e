/*
 * Turns loaded waves or endless paths into a list of readable faults, which stays empty when
 * nothing stands in the way of play. Names and path IDs are looked up through the live asset and
 * unit instances, so both must exist before a check is run. Faults gather in one list, so a single
 * pass can name several.
 */
#include "battle/mission/mission_check.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/game_map.hpp"
#include "battle/mission/endless_path.hpp"
#include "battle/mission/mission_wave.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"

namespace {

using Faults = std::vector<std::string>;

void checkEnemy(const std::string& name, Faults& faults) {
    if (!BRAXOAssets::instance->getEnemyTransformByLookup(name)) faults.push_back("there is no enemy " + name);
}

void checkPath(int pathID, Faults& faults) {
    if (!GE_SubSys_UnitManager::instance->checkPathExists(pathID))
        faults.push_back(fmt::format("the map has no path {}", pathID));
}

void checkEvent(const GE_WaveEvent& event, Faults& faults) {
    using enum GE_WaveEvent::ENUM_EventType;
    // One spawn can add two faults, as its enemy and its path are checked apart.
    if (event.eventType == spawn) {
        checkEnemy(event.unitType, faults);
        checkPath(event.path, faults);
    } else if (event.eventType == waitCondition && !GE_GameMap::isKnownWaitCondition(event.waitCondition)) {
        faults.push_back("there is no condition " + event.waitCondition);
    }
}

}  // namespace

Faults findMissionFaults(const std::vector<GE_MissionWave>& waves) {
    // all_of also holds for an empty list, so a mission without waves and one whose waves have no
    // events give the same fault.
    if (std::ranges::all_of(waves, [](const auto& wave) { return wave.getWaveEvents().empty(); }))
        return {"it is missing or empty"};
    Faults faults;
    for (const auto& wave : waves) {
        for (const auto& event : wave.getWaveEvents()) checkEvent(*event, faults);
    }
    return faults;
}

Faults findMissionFaults(const std::vector<GE_EndlessPath>& paths) {
    if (paths.empty()) return {"it is missing or empty"};
    Faults faults;
    for (const auto& path : paths) {
        checkPath(path.pathID, faults);
        if (path.endlessUnits.empty()) faults.push_back(fmt::format("path {} has no enemies", path.pathID));
        for (const auto& entry : path.endlessUnits) checkEnemy(entry.unitName, faults);
    }
    return faults;
}
