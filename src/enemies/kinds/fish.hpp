#pragma once
#include "enemies/enemy.hpp"

/// Cruises slowly and darts forward in weaving bursts, unless it has something to fight. In the air, it falls.
class GE_DeathCod : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_DeathCod>& fields);
    void init() override;
    void update() override;
    /// A cod turns its model later in its update.
    void setBaseDisplay() override {}

private:
    void cruise();
    void fall();

    Ref<SceneObject> propellor;
    float swimModifier = 1.f;
    float _moveSpeedBaseOriginal = 1.f;
    float _radianSin = 0.f;
    /// The strength of the present burst, from 1 down to 0.
    float _radianSinAmp = 0.f;
    float _swimTimer = 0.f;
    float _swimInterval = 2.f;
    float _grav = 0.f;
};

/// Turns its healing gun on the nearest injured enemy, which may be the doctor itself.
class GE_DrCod final : public GE_DeathCod {
public:
    void update() override;
    void updateTotalTargets() override;
    bool canAttack() override;

private:
    GE_BaseUnit* findPatient() const;

    Ref<GE_BaseUnit> _closestInjuredAlly;
    float _switchTimer = 0.f;
};

/// Heals the cods round it, and shields one of them every three seconds.
class GE_EnemySC_FishTank final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_EnemySC_FishTank>& fields);
    void update() override;

private:
    void findCod();
    void tend(GE_BaseUnit& cod);
    void scrollTreads();

    Ref<engine::MeshRenderer> mf_treads;
    UnitList _nearbyCod;
    float _seekTimer = 0.f;
    float _shieldTimer = 0.f;
};
