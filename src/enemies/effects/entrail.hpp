#pragma once
#include "framework/vocabulary.hpp"

/// The trail behind one flying object. The effects manager owns and draws it.
class GE_FX_ExplosionEntrail {
public:
    Ref<SceneObject> attachedObj;
    /// Where the last segment ended.
    Vec3 currentPosition{0.f};
    float segmentDrawThreshhold = 5.f;
    bool useFiniteLifespan = true;
    float lifespan = 10.f;

    bool useLineTrail = false;
    Color trailColor = engine::colors::clear;
    float entrailFadeBy = 0.9f;
    bool useSmokeEntrail = false;
    bool useSmokeyPuffs = false;
    float smokePuffTimer = 0.f;
};
