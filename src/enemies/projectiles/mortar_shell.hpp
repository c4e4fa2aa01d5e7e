#pragma once
#include "enemies/projectiles/projectile.hpp"

/// A bomb that is placed high up instead of launched. It bursts beside a flyer that it passes, or on the ground.
class GE_MortarShell final : public GE_BaseProjectile {
public:
    void init() override;
    void update() override;

private:
    void gatherFlyers();
    bool hasPassedAFlyer() const;
    void burst(bool inAir);

    /// Its tumble, in degrees a frame.
    Vec3 rvec{0.f};
    UnitList _nearEnemies;
    bool _gotNearTargets = false;
};
