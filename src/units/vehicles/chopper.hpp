#pragma once
#include "units/vehicles/vehicle.hpp"

/// Air support: it hovers round the unit that called it, chases nearby enemies, and flies off when its time is up.
class GE_HCChopper : public GE_BaseHCIVehicle {
public:
    static void describe(engine::Fields<GE_HCChopper>& fields);
    void update() override;
    bool isValidAggressionTarget() const override { return false; }
    void findAndLinkHitStateMaterials(engine::MaterialPtr) override {}
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;

    Ref<GE_BaseUnit> spawnerUnit;
    bool useSupportTimer = true;
    float supportTimer = 55.f;
    bool isActivelySupporting = true;
    float patrolRadius = 1000.f;
    bool hasSecondaryRockets = false;
    const engine::Template* missilePrefab = nullptr;
    Ref<SceneObject> secondaryRocketExit;

private:
    void lookAround();
    void driftGoal();
    void flyOff();
    void updateRocketVolley();

    float elevate = 0.f;
    float _hoverOffsetTimer = 0.f;
    Vec3 _hoverOffset{0.f};
    Vec3 _hoverVel{0.f};
    float _rocketVolleyTimer = 0.f;
    UnitList _chaseTargets;
};

/// The chopper that a velocadrone tower keeps in the air for good.
class GE_Velocadrone final : public GE_HCChopper {
public:
    void init() override;

    /// The tower's damage bonus, with which each of the drone's frames begins.
    float towerDMGBonus = 0.f;

private:
    void resetFrameBonuses() override;
};
