#pragma once
#include <string>
#include <vector>

class GE_EndlessPath;
class GE_MissionWave;

// What keeps a mission from being played on the loaded map. Left alone, a wave whose enemies cannot come would be
// won without a shot, and one that waits for an unknown condition would never end.
std::vector<std::string> findMissionFaults(const std::vector<GE_MissionWave>& waves);
std::vector<std::string> findMissionFaults(const std::vector<GE_EndlessPath>& paths);
