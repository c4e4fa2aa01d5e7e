#pragma once
#include "playtest/driver.hpp"

namespace bench {

/// A real level on which the fighting never lets up: twenty top towers, three heroes, an HQ that cannot fall, and a
/// new enemy somewhere on the road for each that dies.
class StagedBattle {
public:
    StagedBattle(playtest::Driver& driver, int enemies);

    /// Call it between frames.
    void sustain();

private:
    void buildTowers();
    void spawnEnemy();

    int _enemies;
    int _spawned = 0;
    int _frames = 0;
};

}  // namespace bench
