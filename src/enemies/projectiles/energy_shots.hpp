#pragma once
#include "enemies/projectiles/projectile.hpp"

/// Flies straight at its target by a fixed step a frame, so fast-forward does not speed it up.
class EnergyShot : public GE_BaseProjectile {
protected:
    void flyOn(float step);
};

/// Zaps the units round its target, one a frame, and bursts on arrival.
class GE_DisruptorBall final : public EnergyShot {
public:
    void update() override;
    void launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                GE_BaseUnit* owner, Vec3 lead) override;
    void impact() override;

    void updateTotalTargets() { gatherTargetFaction(_targetUnitsTotal); }
    void updateNearTargets();

private:
    void zapNext();

    UnitList _targetUnitsTotal;
    UnitList _targetUnitsNear;
    std::size_t _peripheralDMGIndex = 0;
    /// What is left for zaps. It is filled in flight, since the launcher sets the damage after the launch.
    float peripheralDMG = 0.f;
    bool _hasSetPeripheralDamage = false;
};

/// Deals its energy damage to its target and to nobody else.
class GE_EnergyPellet final : public EnergyShot {
public:
    static void describe(engine::Fields<GE_EnergyPellet>& fields);
    void init() override;
    void update() override;
    void impact() override;

private:
    Ref<engine::MeshRenderer> mf;
};
