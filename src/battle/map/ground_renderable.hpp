#pragma once
#include "framework/base_object.hpp"

/// The base of debris that is painted into the ground once it rests, and then removes itself.
class GE_DynamicGroundRenderable : public QVBaseObject {
public:
    void init() override;
    void update() override;

    /// How many ground tiles have yet to paint it.
    int groundRenderCount = 0;
    /// Seconds until it removes itself; 0 while it is staying.
    float staggeredOutro = 0.f;
};
