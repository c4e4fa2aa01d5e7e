#pragma once
#include "enemies/projectiles/projectile.hpp"

/// Thrown in an arc. It bounces and rolls until a victim comes near or its fuse runs out.
class GE_Grenade final : public GE_BaseProjectile {
public:
    static void describe(engine::Fields<GE_Grenade>& fields);
    void init() override;
    void update() override;
    void launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                GE_BaseUnit* owner, Vec3 lead) override;
    /// Straight at the target instead.
    void launchDirect(Vec3 from, float vel, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                      GE_BaseUnit* owner, Vec3 lead);
    void impact() override;

    /// A push that does not depend on the mass. 1 is worth 20 units a second.
    void shove(Vec3 launchVector) const;
    void updateTotalTargets() { gatherTargetFaction(_targetUnitsTotal); }
    void updateNearTargets();

    Ref<engine::RigidBody> rb;
    float launchVelocityVariance = 0.f;

private:
    void prime();

    UnitList _targetUnitsTotal;
    UnitList _targetUnitsNear;
    float _age = 0.f;
};

/// Thrown like a grenade, but only its fuse sets it off.
class GE_ClusterBombMain : public GE_BaseProjectile {
public:
    static void describe(engine::Fields<GE_ClusterBombMain>& fields);
    void init() override;
    void update() override;
    void launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                GE_BaseUnit* owner, Vec3 lead) override;
    void impact() override;

    Ref<engine::RigidBody> rb;

private:
    float _extraTorque = 0.8f;
    float _targetDist = 0.f;
    float _xzDistanceTravelled = 0.f;
};

/// The same with a second, shorter and unreliable fuse.
class GE_ClusterBombSub final : public GE_ClusterBombMain {
public:
    void update() override;
    /// For an owner that wants it to go off on contact; the physics never calls it.
    void onCollision() { detonate(); }

private:
    float _bacckupImpactTimer = 0.f;
};
