#pragma once
#include "enemies/projectiles/projectile.hpp"

/// The missile of the map-wide strikes. It dives from high above while a marker flashes over its target.
class GE_LongRangeMissile final : public GE_BaseProjectile {
public:
    static void describe(engine::Fields<GE_LongRangeMissile>& fields);
    void init() override;
    void update() override;
    void destruct() override;
    void launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                GE_BaseUnit* owner, Vec3 lead) override;
    void impact() override;

    float trailWidth = 5.f;
    float trailLinger = 30.f;
    float fadeBy = 0.9f;

private:
    void markTarget();
    void dropMarker();

    float turnSpeedIncreaseBy = 1.f;
    Ref<QVBaseObject> _screenMarker;
    Color _markerColor = engine::colors::clear;
    float _colorFlashTimer = 0.f;
};
