#pragma once
#include "enemies/projectiles/projectile.hpp"
#include "units/weapons/weapon_light.hpp"

class GE_groundTargetWarningBlip;

/// What the rockets share: they leave without steering, gain it at a rate of their own, and may carry a light.
class RocketBase : public GE_BaseProjectile {
public:
    static void describe(engine::Fields<RocketBase>& fields);
    void init() override;

    WeaponLightSettings lightSettings;

protected:
    Vec3 _heightVec{0.f, 5.f, 0.f};
    float turnSpeedIncreaseBy = 1.f;
};

/// Homes on its target with a wandering flight, and loops back when it has overshot.
class GE_ProjectileRocket : public RocketBase {
public:
    static void describe(engine::Fields<GE_ProjectileRocket>& fields);
    void update() override;
    void launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                GE_BaseUnit* owner, Vec3 lead) override;
    void impact() override;

    float wanderAmount = 0.f;

private:
    void wander();

    Vec3 _targetWander{0.f};
    Vec3 _currentWander{0.f};
    float _wanderTimer = 0.f;
};

/// Splits on impact into up to five smaller rockets at other enemies.
class GE_ProjectileStyxRocket final : public GE_ProjectileRocket {
public:
    static void describe(engine::Fields<GE_ProjectileStyxRocket>& fields);
    void impact() override;

    const engine::Template* spawnedRocket = nullptr;

private:
    void launchChildAt(GE_BaseUnit& enemy);
};

/// Flies to a fixed point near its target, which a blip marks on the ground.
class GE_AirToGroundRocket final : public RocketBase {
public:
    static void describe(engine::Fields<GE_AirToGroundRocket>& fields);
    void update() override;
    void destruct() override;
    void launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                GE_BaseUnit* owner, Vec3 lead) override;
    void impact() override;

    float wanderAmount = 50.f;

private:
    Ref<GE_groundTargetWarningBlip> _warningBlip;
};
