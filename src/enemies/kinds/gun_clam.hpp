#pragma once
#include "enemies/enemy.hpp"

/// Hops along and hunts heroes only. It must open its shell to fire, and only then takes full damage.
class GE_EnemySC_GunClam final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_EnemySC_GunClam>& fields);
    void init() override;
    void update() override;
    void updateTotalTargets() override;
    void setHQMode() override;
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;
    bool canAttack() override;
    void setAttackDisplay(bool rewind) override;
    void setMovementDisplay() override;

    /// Even when open, it takes at most a quarter of energy and fire.
    bool isHyper = false;

private:
    bool facesTarget() const;
    void applyShell();
    void hop();

    Ref<SceneObject> mainBody, gcTop;
    float _hingeOpen = 0.f;
    float _basePhysMultiplier = 1.f;
    float _baseEnMultiplier = 1.f;
    float _baseFireMultiplier = 1.f;
    float _jumpY = 0.f;
    float _jumpVY = 0.f;
    float _jumpTimer = 0.f;
    float _turnSpeedBoost = 1.f;
};
