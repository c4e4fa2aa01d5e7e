#pragma once
#include "units/weapons/weapon.hpp"

class GE_BaseTower;
class GE_Velocadrone;

/// A tower's weapon. The tower gives it the numbers of the tower table and then calls `updateInternalVales`.
class GE_BaseTurret : public GE_BaseWeapon {
protected:
    GE_BaseTower* tower() const;
    bool towerIsWorking() const;
};

// All their character comes from their templates and from the tower's settings.
class GE_TurretBlamwitzer final : public GE_BaseTurret {};
class GE_TurretRocket final : public GE_BaseTurret {};
class GE_TurretNeedler final : public GE_BaseTurret {};

class GE_TurretGatling final : public GE_BaseTurret {
public:
    static void describe(engine::Fields<GE_TurretGatling>& fields);
    SceneObject& aimFrom() const override;
    void doWeaponFXBoosted(GE_BaseUnit* target) override;

private:
    Ref<SceneObject> aimFromOverride;
};

class GE_TurretPulseCannon final : public GE_BaseTurret {
public:
    void doWeaponFXBoosted(GE_BaseUnit* target) override;
};

class GE_TurretDisruptorchet final : public GE_BaseTurret {
public:
    void doWeaponFX(GE_BaseUnit* target) override;
};

/// A stack of decks that turn against each other. It never reloads, but fires only from a deck that faces the target.
class GE_TurretOmnicannon final : public GE_BaseTurret {
public:
    static void describe(engine::Fields<GE_TurretOmnicannon>& fields);
    void update() override;
    bool canFire(GE_BaseUnit* target) override;
    void doWeaponFX(GE_BaseUnit* target) override;

private:
    void turnLayers();

    std::vector<Ref<SceneObject>> cannonLayers;
};

/// Flak that bursts near a flyer. Damage bonuses do not reach it.
class GE_TurretAABAttery final : public GE_BaseTurret {
public:
    void updateInternalVales() override;
    void doWeaponFX(GE_BaseUnit* target) override;
    void dischargeRound(GE_BaseUnit* target) override;

private:
    Vec3 _airOffset{0.f};
};

/// Slows what it hits. Damage bonuses do not reach it.
class GE_TurretShock final : public GE_BaseTurret {
public:
    static void describe(engine::Fields<GE_TurretShock>& fields);
    void update() override;
    void setWeaponReloading() override;
    void doWeaponFX(GE_BaseUnit* target) override;
    void dischargeRound(GE_BaseUnit* target) override;

private:
    Ref<SceneObject> turret;
    int targetCycle = 0;
};

/// Each round restores `physicalDamage` per cent of a hero's health.
class GE_TurretHealthGun final : public GE_BaseTurret {
public:
    void update() override;
    void updateInternalVales() override;
    bool canFire(GE_BaseUnit* target) override;
    void dischargeRound(GE_BaseUnit* target) override;
};

/// Never fires: every ten seconds it gets a charge for each level, and spends them on shields for damaged allies.
class GE_TurretShieldEmitter final : public GE_BaseTurret {
public:
    static void describe(engine::Fields<GE_TurretShieldEmitter>& fields);
    void init() override;
    void update() override;
    void updateInternalVales() override;
    bool canFire(GE_BaseUnit*) override { return false; }
    void doWeaponFX(GE_BaseUnit*) override {}

private:
    void recharge();
    void shieldNearestDamagedAlly();
    void animateRings();

    Ref<SceneObject> baseObj, ringA, ringB, ringC, ball;
    float _ringSpeed = 0.f;
    float _scaleP = 0.f;
    float _shieldTimer = 0.f;
    int _numCharges = 0;
};

/// Keeps a drone in the air that carries a copy of the turret's gun.
class GE_TurretVelocadrone final : public GE_BaseTurret {
public:
    void update() override;
    void destruct() override;
    void updateInternalVales() override;
    GE_Velocadrone* Drone() const { return _drone.get(); }

    int velocadroneLevel = 0;

private:
    void equip(GE_BaseWeapon& droneGun) const;

    Ref<GE_Velocadrone> _drone;
};
