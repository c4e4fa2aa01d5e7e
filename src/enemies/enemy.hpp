#pragma once
#include "battle/waypoints.hpp"
#include "enemies/gib_type.hpp"
#include "units/unit.hpp"

/// An attacker. It follows a path to the HQ, stopping for a while to fight what it meets, and then creeps round the HQ
/// and shoots at it. Without a path or an HQ it wanders.
class GE_BaseEnemy : public GE_BaseUnit {
public:
    enum class objectiveMode { runPath, destroyHQ, goFeral };

    static void describe(engine::Fields<GE_BaseEnemy>& fields);
    void init() override;
    void update() override;
    void destruct() override;

    /// A dissolving enemy counts as dead, though it can still be hit.
    bool isDead() const override { return _isDead || _isDying; }
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;
    void killUnit(GE_BaseUnit* killedBy) override;
    void StartDying();
    void setWeapon(GE_BaseWeapon* weapon, SceneObject* mount) override;
    void updateTotalTargets() override;
    void updateNearTargets() override;
    void findAggressionTarget() override;
    void updateGibListFromPrefab() {}

    void jumptoWP(int wpIndex);
    /// None beyond the end of the path.
    const GE_PathWayPoint* getFutureWaypoint(int nodesAhead) const;
    float pathProgress() const { return _pathProgress; }
    objectiveMode objective() const { return _objectiveMode; }
    bool isThreateningHQ() const { return _objectiveMode == objectiveMode::destroyHQ; }
    bool isThreateningHero() const { return _aggressionTarget && _aggressionTarget->isHero(); }
    void goFeral() { _objectiveMode = objectiveMode::goFeral; }
    virtual void setHQMode();
    virtual void doFeralBehaviour();
    /// Halts an enemy that can neither shoot on the move nor walk sideways.
    virtual void movementProgressionInterupt();

    std::string unitInfo;
    int killMoney = 0;
    float baseXPModifier = 1.f;
    /// Spawned in the enemy's place when it dies.
    std::vector<const engine::Template*> transformationUnits;

    int pathID = 0;
    WaypointPath waypoints;
    int waypointIndex = 0;

    // Seconds that the enemy may still stand and fight, and what it was given when it spawned.
    float towerAggression = 0.f;
    float heroAggression = 0.f;
    float towerAggressionBase = 0.f;
    float heroAggressionBase = 0.f;
    /// The health loss, in per cent, beyond which a hero's hit draws it away from the HQ.
    float temper = 0.f;

    ENUM_gibType gibType = ENUM_gibType::fish;
    int shrapNum = 10;
    int numLineEntrails = 3;
    int numSmokeEntrails = 1;
    int numSmokeyPuffEmitters = 0;
    float baseExplosiveMultiplier = 0.25f;
    float splatterScale = 1.f;
    bool useDissolveEffectOnDeath = false;

protected:
    /// A new enemy at `place` that carries on from where this one has got to. None when it cannot be spawned.
    GE_BaseEnemy* spawnSuccessor(const engine::Template* prefab, Vec3 place) const;

    /// Keeps the enemies of one path from walking in single file.
    Vec3 _wpOffset{0.f};
    float _wpDistThresh = 50.f;
    float _interuptVal = 1.f;

private:
    void fitHitBoxToModel();
    void followPath();
    void standAndFight();
    void drawPathOffset();
    void assaultHQ();
    void creepRoundHQ(Vec3 hqPosition);
    void placeHQWarning(float lift);
    void dropHQWarning();
    bool isProvokedBy(GE_BaseUnit* source);

    void transformIntoSuccessors();
    void burst(GE_BaseUnit* killedBy);
    void payRewards();
    void dissolve();

    objectiveMode _objectiveMode = objectiveMode::runPath;
    float _pathProgress = 0.f;
    /// The goal stays where it is until this falls below zero.
    float _advancementInterupt = 0.f;
    float _distractionTimer = 0.f;
    float _hqMoveTimer = 0.f;
    float _currentRadianFromHQ = 0.f;
    float _hqLeftRight = 0.f;
    Ref<QVBaseObject> hqWarning;

    Ref<GE_BaseUnit> _lastSourceUnit;
    Ref<GE_BaseUnit> _killedBy;
    bool _hasGivenKillMoney = false;
    bool _playDyingEffect = true;
    bool _isDying = false;
    float _dyingEffectSpeed = 3.f;
    float _sliceAmount = 0.f;
    std::vector<engine::MaterialPtr> _dissolvingMaterials;
};
