#pragma once
#include "units/unit.hpp"

class GE_BaseTower;

/// What the player defends. It has no weapon, and when it dies it stays on the field as a burning ruin.
class GE_DovaVoduHQ final : public GE_BaseUnit {
public:
    static void describe(engine::Fields<GE_DovaVoduHQ>& fields);
    void init() override;
    void update() override;
    void installDefaultWeapon() override {}
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;
    void killUnit(GE_BaseUnit* killedBy) override;
    void createHealthBar() override;
    void updateHealthBar() override;

    Ref<SceneObject> baseObj;
    Ref<SceneObject> topObj;
    Ref<SceneObject> towerLoc;
    Ref<GE_BaseTower> hqTower;
    /// Scales the damage taken below 80 % health, to spare beginners.
    float dmgDampen = 1.f;

private:
    void burn();
    void explode(float spread, float scale) const;

    float _deadTimer = 0.f;
    bool _activatedHealthBar = false;
};
