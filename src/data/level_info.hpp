#pragma once
#include <array>
#include <string>

class GE_LevelInfo {
public:
    virtual ~GE_LevelInfo() = default;

    /// Most begin with a space.
    std::string levelDisplayName;
    /// Names the level's map, its missions and its stored records.
    std::string prefabName;
    /// Its place in its list, once the level list has shown it.
    int levelNum = 0;
    std::string levelDescription;
    std::string bulletinMessage;
    bool isEndless = false;
};

class GE_EndlessLevelInfo final : public GE_LevelInfo {
public:
    int starsToUnlock = 0;
    /// The waves to reach for one, two and three stars.
    std::array<int, 3> wavesForStars{};
};
