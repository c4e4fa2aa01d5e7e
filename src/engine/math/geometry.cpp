#include "engine/math/geometry.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace engine {

Bounds Bounds::around(Vec3 center, Vec3 size) {
    const Vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
}

bool Bounds::overlaps(const Bounds& other) const {
    return all(lessThanEqual(min, other.max)) && all(lessThanEqual(other.min, max));
}

void Bounds::enclose(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::enclose(const Bounds& other) {
    enclose(other.min);
    enclose(other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // A column to a lane each, so that the processor's vector instructions take the three axes at once, in the steps
    // and the order that the same sums over vectors of three would take.
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    using Masks = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
    const auto column = [&matrix](int i) {
        Lanes lanes;
        std::memcpy(&lanes, &matrix[i], sizeof lanes);
        return lanes;
    };
    // As `glm::abs` has it, to the bit: what is not at least 0 is negated.
    const auto size = [](Lanes v) {
        const Masks kept = v >= 0.f;
        return reinterpret_cast<Lanes>((reinterpret_cast<Masks>(v) & kept) | (reinterpret_cast<Masks>(-v) & ~kept));
    };
    const Vec3 half = extents(), middle = center();
    const Lanes reach = size(column(0)) * half.x + size(column(1)) * half.y + size(column(2)) * half.z;
    const Lanes placed = column(0) * middle.x + column(1) * middle.y + column(2) * middle.z + column(3);
    const Lanes low = placed - reach, high = placed + reach;
    return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
}

float Curve::evaluate(float x) const {
    if (keys.empty()) return 0.f;
    const auto after = std::ranges::find_if(keys, [x](Vec2 key) { return key.x > x; });
    if (after == keys.begin()) return keys.front().y;
    if (after == keys.end()) return keys.back().y;
    const Vec2 before = after[-1];
    return lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
}

}  // namespace engine
