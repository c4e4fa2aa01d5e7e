#include "engine/math/geometry.hpp"

#include <algorithm>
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
    const Vec3 half = extents();
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    const Vec3 middle = transformPoint(matrix, center());
    return {middle - reach, middle + reach};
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
