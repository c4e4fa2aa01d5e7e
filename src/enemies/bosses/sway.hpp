#pragma once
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

/// Moves a part that share of the way to a height over its parent.
inline void easeToHeight(SceneObject& part, float height, float share) {
    part.setLocalPosition(engine::lerp(part.localPosition(), Vec3(0.f, height, 0.f), share));
}
