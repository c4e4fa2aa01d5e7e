#pragma once
#include <array>
#include <map>

#include "data/game_const.hpp"
#include "framework/vocabulary.hpp"

class GE_BaseEnemy;

namespace playtest {

/// What a player knows by looking: where the roads run, and what has been coming down them lately.
class Scout {
public:
    /// Of the level that is loaded.
    Scout();
    void watch();

    /// How much of the traffic passes within `range` of the place, and for how long.
    float exposure(Vec3 place, float range) const;
    /// Makes roads that already pass through this range count for less.
    void noteGuard(Vec3 place, float range, float strength);
    void forgetGuards();
    /// The share of that kind of damage that recent enemies took.
    float effectOf(dmgType type) const { return _damageTaken[static_cast<int>(type)] / _healthSeen; }
    float airShare() const { return _airborneHealth / _healthSeen; }
    /// Of those worth a bounty, which leaves out tentacles. None on a clear field.
    static GE_BaseEnemy* mostThreateningEnemy();

private:
    struct Road {
        std::vector<Vec3> steps;  ///< Evenly spaced.
        float traffic = 0.f;
        float guard = 0.f;
    };

    static float lengthWithin(const Road& road, Vec3 place, float range);

    std::map<int, Road> _roads;
    // Fading sums, weighted by health.
    float _healthSeen = 1.f;
    float _airborneHealth = 0.f;
    std::array<float, 3> _damageTaken{1.f, 1.f, 1.f};
};

}  // namespace playtest
