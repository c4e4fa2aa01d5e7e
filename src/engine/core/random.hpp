#pragma once
#include <cstdint>

#include "engine/math/vector.hpp"

namespace engine {

/// A generator whose sequence is the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// In [0, 1).
    float value();
    float range(float low, float high) { return low + (high - low) * value(); }
    /// From `low` up to, but not including, `high`; `low` when that is empty.
    int range(int low, int high);
    Vec3 onUnitSphere();
    Vec3 insideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's one source of chance, seeded by the host. Draw in separate statements: C++ leaves the order of
/// function arguments open (braces keep it).
Random& random();

}  // namespace engine
