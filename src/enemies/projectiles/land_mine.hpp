#pragma once
#include "data/game_const.hpp"
#include "enemies/projectiles/projectile.hpp"

/// Waits for the first ground enemy to come near. Its hero can charge it up in the meantime.
class GE_LandMine final : public GE_BaseProjectile {
public:
    static void describe(engine::Fields<GE_LandMine>& fields);
    void update() override;
    void destruct() override;
    void impact() override;

    /// One frame of charging.
    void supercharge(float blackhatLevel);
    void updateNearTargets();

    /// Of the direct hit on whoever sets it off.
    ::dmgType dmgType = ::dmgType::physical;
    /// The splash grows by this fraction.
    float superchargeLevel = 0.f;
    float superchargeMax = 1.f;

private:
    Ref<SceneObject> superChargeCylinder;
    UnitList _targetUnitsNear;
};
