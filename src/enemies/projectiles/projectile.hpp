#pragma once
#include <string>

#include "engine/resources/content_name.hpp"
#include "framework/base_object.hpp"
#include "units/unit_list.hpp"

class QVSoundObj;

/// Anything that flies or lies in wait and then hurts what is near it. It is launched once and removes itself.
class GE_BaseProjectile : public QVBaseObject {
public:
    /// The side that it hurts.
    enum class ENUM_targetFaction { enemies, dovavodu };
    enum class ENUM_explosionType { fire, impact, energy, gibSplat };

    static void describe(engine::Fields<GE_BaseProjectile>& fields);
    void init() override;
    void update() override;

    /// Keeps only the yaw of `rotation`. The speed modifier scales the turn rate too; the turn modifier is not used.
    virtual void launch(Vec3 from, Quat rotation, GE_BaseUnit* target, float speedModifyer, float turnSpeedModifyer,
                        GE_BaseUnit* owner, Vec3 lead);
    virtual void impact();
    /// Fills in the look of the explosion from the template's own damage, before any launcher has changed that.
    void GetExplosionAssets();

    ENUM_targetFaction targetFaction = ENUM_targetFaction::enemies;
    Ref<GE_BaseUnit> projectileOwner;
    float dmgPhysical = 0.f;
    float dmgEnergy = 0.f;
    float dmgFire = 0.f;
    float AOERadius = 250.f;
    /// Units a second, and degrees a frame.
    float moveSpeed = 0.f;
    float turnSpeed = 0.f;

    ENUM_explosionType explosionType = ENUM_explosionType::fire;
    engine::MaterialPtr customExplosionMaterial;
    const engine::Template* customParticleExplosionPrefab = nullptr;
    engine::ClipName impactSoundName;
    bool useSmokeTrail = false;
    bool usePuffTrail = false;
    bool useLineTrail = false;
    Color trailColor = engine::colors::clear;

protected:
    /// How fast a rocket gains its steering differs from one to the next, which fans out a volley.
    static float drawTurnGain();
    /// Moves the aim point to the target. False, and the point stays, once the target is gone.
    bool trackTarget();
    void lightFuse(float seconds);
    void detonate();
    /// The extra share of each damage type that a living target takes on top of the splash.
    void hitTargetDirectly(float share) const;
    void splash(ENUM_targetFaction side, bool inAir, float factor = 1.f) const;
    void showExplosion(Vec3 offset = Vec3(0.f)) const;
    /// Turns toward `point` at the current rate, and then flies straight on.
    void steerToward(Vec3 point);
    /// The first of `units` that is nearer than `reach`, measured to its hit point's height above its feet.
    GE_BaseUnit* firstWithin(float reach, const UnitList& units) const;
    void gatherTargetFaction(UnitList& units) const;

    Ref<GE_BaseUnit> _targetUnit;
    Vec3 _targetPosition{0.f};
    /// Remembered, because the splash needs it after the target has gone.
    bool _targetIsAirBourne = false;
    Vec3 _lastPosition{0.f};
    float turnSpeedCurrent = 0.f;
    float turnSpeedTarget = 0.f;
    float _moveSpeedCurrent = 0.f;
    float _moveSpeedTarget = 0.f;
    bool _didImpact = false;

private:
    QVSoundObj* _impactSound = nullptr;
    bool _hasFiniteLifespan = false;
    float _lifespan = 0.f;
};
