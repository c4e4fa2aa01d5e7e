#pragma once
#include <span>
#include <vector>

#include "framework/vocabulary.hpp"

/// One segment of a boneless body, rocking about its x and z axes on two sines of its own.
struct SwayingSegment {
    /// Draws the phases, and rates from `slowest` to `slowest` + `rateSpread` radians a frame.
    SwayingSegment(SceneObject* segment, float slowest, float rateSpread, Vec2 degrees);

    /// Moves on by this frame's time and gives the pitch and the roll in degrees.
    Vec2 advance();

    Ref<SceneObject> part;
    Vec2 phase;
    Vec2 rate;
    Vec2 amplitude;
};

/// The segments of a tentacle, from root to tip. The sway widens toward the tip.
std::vector<SwayingSegment> tentacleSegments(std::span<const Ref<SceneObject>> joints);

/// One frame of writhing. At `slack` 0 the tentacle stands straight; `bend`, up to 1, curls it forward.
void poseTentacle(std::span<SwayingSegment> segments, float slack, float bend);

/// Moves a part that share of the way to a height over its parent.
inline void easeToHeight(SceneObject& part, float height, float share) {
    part.setLocalPosition(engine::lerp(part.localPosition(), Vec3(0.f, height, 0.f), share));
}
