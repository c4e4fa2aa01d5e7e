#include "engine/core/random.hpp"

#include <algorithm>

namespace engine {

float Random::value() {
    // SplitMix64, of which the top 24 bits fill a float exactly.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return static_cast<float>((bits ^ bits >> 31) >> 40) * 0x1p-24f;
}

int Random::range(int low, int high) {
    const std::int64_t span = std::max<std::int64_t>(0, std::int64_t{high} - low);
    return static_cast<int>(low + (static_cast<std::int64_t>(value() * 0x1p24f) * span >> 24));
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 point{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
        if (sqrLength(point) <= 1.f) return point;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;)
        if (const Vec3 point = insideUnitSphere(); sqrLength(point) > 1e-4f) return normalized(point);
}

Random& random() {
    static Random generator;
    return generator;
}

Random& showRandom() {
    static Random generator;
    return generator;
}

void seedChance(std::uint64_t seed) {
    random() = Random(seed);
    // Not a step along the game's own sequence, which a sum of the seed and its increment would be.
    showRandom() = Random(seed ^ 0x6A09E667F3BCC909u);
}

}  // namespace engine
