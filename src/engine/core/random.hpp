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

/// The chance of what is only shown (gore, debris, casings, trails, smoke, sparks). How much of that there is depends
/// on the player's settings, so it draws from a sequence of its own and leaves the game's alone.
Random& showRandom();

/// Seeds the game's chance and, apart from it, the chance of what is only shown.
void seedChance(std::uint64_t seed);

/// Puts the game's chance back as it was when it goes. What is made only to be shown, and only on some screens, then
/// leaves the game's sequence alone, so that the size of the window never changes the game.
class KeepRandom {
public:
    KeepRandom() : _saved(random()) {}
    ~KeepRandom() { random() = _saved; }
    KeepRandom(const KeepRandom&) = delete;
    KeepRandom& operator=(const KeepRandom&) = delete;

private:
    Random _saved;
};

}  // namespace engine
