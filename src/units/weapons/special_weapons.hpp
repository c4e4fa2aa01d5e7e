#pragma once
#include "units/unit_list.hpp"
#include "units/weapons/weapon.hpp"

// The weapons that change a step of the firing cycle. All others differ only in their templates.

class GE_WeaponGeneric_SingleCannon final : public GE_BaseWeapon {};

/// Shows one to five lightning rays for each shot.
class GE_WeaponGeneric_ElectroRay final : public GE_BaseWeapon {
public:
    void doWeaponFX(GE_BaseUnit* target) override;
};

class GE_Weapon_EmptyHanded final : public GE_BaseWeapon {
public:
    void update() override {}
    bool canFire(GE_BaseUnit*) override { return false; }
};

/// Whatever it kills bursts in an electric splash.
class GE_Weapon_Eraser final : public GE_BaseWeapon {
public:
    void dischargeRound(GE_BaseUnit* target) override;
};

/// Plain energy rounds, without bonuses, that now and then slow or cripple.
class GE_Weapon_Flux final : public GE_BaseWeapon {
public:
    void dischargeRound(GE_BaseUnit* target) override;
};

/// Chain lightning, without bonuses. The far end of the chain takes the most, and it may come back to the target.
class GE_Weapon_Hottenschitzer final : public GE_BaseWeapon {
public:
    void dischargeRound(GE_BaseUnit* target) override;
    void doWeaponFX(GE_BaseUnit* target) override;

    /// Gives the arcs that are left, or -1 when it cannot arc.
    int arcToAdditionalEnemy(int arcNum, GE_BaseUnit* fromUnit);

private:
    GE_BaseUnit* nextLink(const GE_BaseUnit& fromUnit) const;
    void drawArc(Vec3 from, Vec3 to) const;

    float _currentDamage = 0.f;
    UnitList _hitTargets;
};

/// Throws one grenade a round straight at the target, with a kick upward.
class GE_DirectForceGrenadeLauncher final : public GE_BaseWeapon {
public:
    static void describe(engine::Fields<GE_DirectForceGrenadeLauncher>& fields);
    void dischargeRound(GE_BaseUnit* target) override;

    float projectileVel = 15.f;
    float projectileVelRand = 15.f;
    float yVel = 0.f;
    float yVelRand = 5.f;
    /// When there are any, one of these is thrown instead of `projectilePrefab`.
    std::vector<const engine::Template*> projectileList;
};

/// Marks a model as a grenade launcher. It does nothing.
class GE_Weapon_GrenadeLauncher final : public engine::Component {};
