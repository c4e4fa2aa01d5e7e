#pragma once
#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "engine/math/vector.hpp"

namespace engine {

using Mat4 = glm::mat4;

inline Vec3 transformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]);
}
inline Vec3 transformVector(const Mat4& m, Vec3 v) {
    return Vec3(m[0]) * v.x + Vec3(m[1]) * v.y + Vec3(m[2]) * v.z;
}

/// Whether the matrix turns a left hand into a right one, and so reverses the winding of triangles.
inline bool mirrors(const Mat4& m) {
    return dot(cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0.f;
}

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0.f}, max{0.f};

    static Bounds around(Vec3 center, Vec3 size);
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() * 0.5f; }
    bool overlaps(const Bounds& other) const;
    void enclose(Vec3 point);
    void enclose(const Bounds& other);
    /// The smallest box around this one after it has been moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

/// The box around points taken in turn, grown as `Bounds::enclose` grows a box that starts at the first of them, so
/// that a NaN or the sign of a zero goes the same way; a point's three parts in the lanes of one vector. Around no
/// point it is `Bounds()`.
class BoxAround {
public:
    void take(Vec3 point) {
        const Lanes next = lanesOf(point);
        if (_empty) {
            _low = _high = next;
            _empty = false;
        }
        // As `glm::min` and `glm::max` compare.
        _low = next < _low ? next : _low;
        _high = _high < next ? next : _high;
    }
    Bounds box() const {
        if (_empty) return {};
        return {{_low[0], _low[1], _low[2]}, {_high[0], _high[1], _high[2]}};
    }
    /// Around all of `points`, in their order.
    static Bounds around(std::span<const Vec3> points) {
        if (points.empty()) return {};
        BoxAround box;
        box._low = box._high = lanesOf(points.front());
        box._empty = false;
        for (const Vec3 point : points.subspan(1)) {
            const Lanes next = lanesOf(point);
            box._low = next < box._low ? next : box._low;
            box._high = box._high < next ? next : box._high;
        }
        return box.box();
    }

private:
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    static Lanes lanesOf(Vec3 point) { return Lanes{point.x, point.y, point.z, 0.f}; }
    Lanes _low{}, _high{};
    bool _empty = true;
};

/// `x` and `y` are the corner with the lowest coordinates.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    static Rect around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Whether the two share more than an edge.
    bool overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
};

struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f};  ///< Of any length.

    Vec3 pointAt(float distance) const { return origin + normalized(direction) * distance; }
};

/// Straight lines through keys in rising order of x, level beyond the first and the last.
struct Curve {
    std::vector<Vec2> keys;

    /// 0 without keys.
    float evaluate(float x) const;
};

}  // namespace engine
