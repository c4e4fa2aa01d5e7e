#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Template;
}
class GE_BaseEnemy;

/// One enemy type that an endless path may buy. Waves `w` count from 0, `minWave` from 1.
class GE_EndlessUnit {
public:
    void init();

    /// The cap in the entry's first wave is `maxPerWave - maxPerWaveInc`, since the two counts differ by one.
    float capInWave(int w) const { return maxPerWave + maxPerWaveInc * static_cast<float>(w - minWave); }
    bool mayAppearInWave(int w) const;

    std::string unitName;
    int cost = 1;
    int minWave = 1;
    /// 0 or less means no cap, and no clusters either.
    float maxPerWave = 0.f;
    float maxPerWaveInc = 0.f;
    int waveMod = 0;
    int waveModOffset = 0;
    int cluster = 0;
    float clusterGap = 0.f;
    float clusterInc = 0.f;
    float spawnEvery = 0.f;

    int currentSpawnCount = 0;
    float spawnBufferTime = 0.f;
    float clusterGapCurrent = 0.f;

    const engine::Template* unitPrefab = nullptr;
    /// The template's enemy, by whose numbers the entries are ranked.
    const GE_BaseEnemy* unitObj = nullptr;
};

/// The spawner of one map path in an endless run. Each wave it gets a budget and spends it on enemies.
class GE_EndlessPath {
public:
    enum class ENUM_WAVETHEME { speed, health, damage, resImpact, resFire, resEnergy };

    void addUnit(GE_EndlessUnit inUnit) { endlessUnits.push_back(std::move(inUnit)); }
    void init();
    /// One frame of wave `w`.
    void step(int w, float dt);

    std::string pathTag;
    int pathID = -1;
    int baseBudget = -1;
    int budgetIncrement = -1;
    float budgetExponent = -1.f;
    /// Below 1 means that there is no price ceiling.
    int maxUnitCost = 1;
    int maxUnitCostInc = 1;
    /// Must not grow once the path runs: `currentClusterUnit` points into it.
    std::vector<GE_EndlessUnit> endlessUnits;

    bool didInit = false;
    int currentWave = -1;
    int currentWaveBudget = -1;
    ENUM_WAVETHEME currentTheme = ENUM_WAVETHEME::damage;
    /// Seconds of rest left.
    float endlessSpawnClusterBreak = 0.f;
    int endlessClusterCount = 0;
    GE_EndlessUnit* currentClusterUnit = nullptr;
    int currentClusterCount = 0;
    float unitClusterGap = 0.f;

private:
    struct Offer {
        GE_EndlessUnit* choice;
        int minimumPrice;
    };

    void beginWave(int w);
    Offer scanEntries(int w, float dt);
    bool isEligible(const GE_EndlessUnit& entry, int w) const;
    GE_EndlessUnit* betterForTheme(GE_EndlessUnit* choice, GE_EndlessUnit& entry) const;
    GE_EndlessUnit* advanceCluster(int w, float dt);
    void spawn(GE_EndlessUnit& choice, int w);
    void countTowardsCluster(GE_EndlessUnit& choice, int w);
};
