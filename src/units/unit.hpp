#pragma once
#include <string>

#include "data/game_const.hpp"
#include "engine/physics/collider.hpp"
#include "framework/base_object.hpp"
#include "units/affector_slots.hpp"
#include "units/hit_flash.hpp"
#include "units/unit_list.hpp"

class GE_BaseArmour;
class GE_BaseWeapon;
class GE_SubSys_UnitManager;
class UIO_FilledSprite;

/// Every combatant: heroes, towers, enemies, the HQ and the support vehicles.
///
/// A unit ends in three steps. `killUnit` marks it dead; its next update still runs in full and then calls `destruct`,
/// which takes it off the unit manager's lists; at the end of that frame every `Ref` to it becomes empty.
class GE_BaseUnit : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_BaseUnit>& fields);
    void loaded() override;
    void init() override;
    void update() override;
    void destruct() override;

    virtual const std::string& UnitName() const { return unitName; }
    virtual void setUnitName(std::string name) { unitName = std::move(name); }
    virtual bool displayUnitInfo() const { return true; }
    virtual bool isHero() const { return false; }
    virtual bool isTower() const { return false; }
    void setUnitManager(GE_SubSys_UnitManager* unitManager);
    /// Where others aim: the position of `hitLoc`.
    Vec3 hitPoint() const { return hitLoc->position(); }
    void setHitboxExpansion(float factor);

    // Equipment
    /// Logs an error when there is none; `weapon` does not.
    virtual GE_BaseWeapon* getWPN() const;
    GE_BaseWeapon* weapon() const { return _wpn.get(); }
    bool hasWeapon() const { return weapon() != nullptr; }
    virtual void installDefaultWeapon();
    virtual void setWeapon(GE_BaseWeapon* weapon, SceneObject* mount);
    GE_BaseWeapon* setWeaponFromPrefab(const engine::Template* prefab, SceneObject* mount);
    GE_BaseArmour* getArmour() const { return _armour.get(); }
    virtual void setArmour(GE_BaseArmour* armour);
    GE_BaseArmour* setArmourFromPrefab(const engine::Template* prefab);
    float attackRadius() const;
    float dmgPhys() const;
    float dmgEnergy() const;
    float dmgFire() const;
    /// With the bonuses of the moment. Reading it resets the weapon's bonuses.
    float unitDPS() const;
    Vec3 getGibForceBias(const GE_BaseUnit* gibUnit) const;
    float getGibExplosiveBonus() const;

    // Health
    virtual bool isDead() const { return _isDead; }
    float getHealth() const { return _health; }
    float getHealthP() const { return _health / _maxHealth; }
    /// The maximum health as it is now: the template's until the tower table, armour or skills change it.
    float maxHealth() const { return _maxHealth; }
    float getDamageP() const { return 1.f - getHealthP(); }
    /// Sets the current health and the maximum.
    void setUnitHealth(int health) { _health = _maxHealth = static_cast<float>(health); }
    void setCurrentHealth(int health) { _health = static_cast<float>(health); }
    virtual void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source);
    /// One hit for each amount above zero, in the order of the parameters.
    void dealDamageByType(float physical, float energy, float fire, GE_BaseUnit* source);
    /// By a fraction of the maximum.
    virtual void heal(float fraction);
    virtual void killUnit(GE_BaseUnit* killedBy);

    // Targets
    /// Whether others may pick this unit now.
    virtual bool isValidAggressionTarget() const;
    GE_BaseUnit* getAggressionTarget() const { return _aggressionTarget; }
    void setAggressionTarget(GE_BaseUnit* target) { _aggressionTarget = target; }
    void setAggressionTargetNull() { _aggressionTarget = nullptr; }
    bool isTargeting(const GE_BaseUnit* unit) const { return _aggressionTarget.get() == unit; }
    const UnitList& getNearTargets() const { return _nearbyTargetUnitsArray; }
    void setTotalTargetsOverride(const UnitList& units) { _totalTargetUnitsArray = units; }
    void forceNearTargetsRefresh() { updateNearTargets(); }
    virtual void updateTotalTargets() {}
    virtual void updateNearTargets();
    virtual void sortNearbyTargetsList();
    virtual void findAggressionTarget();
    virtual bool validateAggressionTarget(GE_BaseUnit* target);
    /// Between two rays the sight counts as clear; `forceTimer` casts one now.
    virtual bool doLOSRayCastOnTarget(GE_BaseUnit* target, bool forceTimer, SceneObject* customSource);
    /// Drops the target when it is invalid, out of range or out of sight.
    virtual bool canAttack();
    virtual bool doHomingWeaponSubCheck();
    /// Always attacks the current target, whatever the argument.
    virtual void attackTarget(GE_BaseUnit* target);
    /// Rotates the near list by one, and targets the unit that is then first if that is valid.
    void shiftFirstUnitNearByTargetsToLast();

    // Movement
    virtual Vec3 targetPosition() const { return _targetPosition; }
    virtual void setTargetPosition(Vec3 goal) { _targetPosition = goal; }
    /// Moves the unit and makes that place its goal, without any path-finding.
    void setPosition(Vec3 position);
    bool isAtTargetPosition() const { return _isAtTargetPosition; }
    float moveSpeedMultiplyer() const { return _moveSpeedMultiplyer; }
    /// Holds for five frames and then drifts back to 1.
    void setMoveSpeedMultiplyer(float factor);
    Quat getCurrentTurnRotation() const { return _currentTurnRotation; }
    void setCurrentTurnRotation(Quat rotation) { _currentTurnRotation = rotation; }
    void setCurrentWeaponRotation(Quat rotation) { _currentWeaponRotation = rotation; }
    virtual void doMovement();
    virtual void conformAimToTurn();
    /// `angleOffset` turns the ray in the ground plane, in radians.
    static std::optional<engine::RayHit> rayCastAgainstMovementBlocksFromPointToPoint(Vec3 from, Vec3 to,
                                                                                      float angleOffset);

    // Status effects
    void addAffector(std::shared_ptr<GE_BaseUnitAffector> affector);
    GE_BaseUnitAffector* getAffectorNamed(std::string_view name) const { return _unitAffectors.find(name); }
    bool isMarked() const { return getAffectorNamed("mark") != nullptr; }
    bool hasSlowEffect() const { return getAffectorNamed("slow") != nullptr; }
    bool hasShield() const { return getAffectorNamed("hci basicShield") != nullptr; }
    bool hasCrippleEffect() const { return getAffectorNamed("cripple") != nullptr; }
    virtual void applySlow(float multiplyer, float duration);
    void ruin(float duration, float crippleAmount);
    void cripple(float duration, float crippleAmount);
    void hack(float duration);
    void disrupt();
    void shield(float duration, int rank);
    bool isCloaked() const { return _isInvisible; }
    /// Does not prolong a cloak that is already up.
    void goInvisible(float duration);
    void endInvisible();

    // Display
    virtual void createShadow();
    virtual void updateShadowPosition();
    virtual void createHealthBar();
    virtual void updateHealthBar();
    virtual void findAndLinkHitStateMaterials(engine::MaterialPtr baseMaterialOverride);
    virtual void linkHitMaterial(engine::MeshRenderer& renderer) { _hitFlash.link(renderer); }
    void updateMaterials(bool inHit) { _hitFlash.updateMaterials(inHit); }
    virtual void setBaseDisplay();
    /// After every attempt to attack; `rewind` says that the weapon went off in this frame.
    virtual void setAttackDisplay(bool /*rewind*/) {}
    virtual void setIdleDisplay() {}
    virtual void setMovementDisplay() {}
    virtual Vec3 GetAffectorIconHeight() const { return {0.f, 200.f, 0.f}; }

    std::string unitName = "unnamed";
    /// A model on show in a menu: it neither moves nor fights.
    bool isInUI = false;
    bool doLog = false;
    bool isSelected = false;
    bool showSelectionRing = false;
    Ref<SceneObject> hitLoc;
    Ref<engine::BoxCollider> hitBox;
    Ref<SceneObject> customShadow;
    float shieldScale = 1.f;

    bool explodeOnDeath = false;
    std::vector<Ref<SceneObject>> selfSourcedGibs_small;
    std::vector<Ref<SceneObject>> selfSourcedGibs_large;
    float selfSourcedGibLifespanMultiplier = 1.f;
    float bigGibExplosiveMultiplier = 1.f;

    bool airBourne = false;
    bool canMove = false;
    bool canMoveAndShoot = false;
    bool canOnlyMoveForwards = true;
    bool dampenMovementByTurnDiff = true;
    bool restrictMainRotationToYAxis = true;
    // Speeds are per sixtieth of a second; turning and aiming cover that share of what is left.
    float moveSpeed = 0.f;
    float minimumSlowAmount = 0.01f;
    /// The position at height 0, as of the start of the last update.
    Vec3 groundPosition{0.f};

    const engine::Template* weaponPrefab = nullptr;
    Ref<SceneObject> weaponParent;
    bool hasIndependantlyRotatingWeapon = false;
    bool lineOfSightRestricted = true;
    Vec3 LOSRaySourceOffset{0.f};
    /// Nearer than this, the weapon aims level.
    float nearAimThreshhold = 100.f;
    /// Attackers that sort their candidates take the highest first.
    float genericSortingMetric = 0.f;

    // These two last for one frame: affectors and skills grant them anew in each.
    float arbitraryDynamicDMGBonusMultipier = 0.f;
    float additionalDamage = 0.f;
    float backstabDMGBonusMultipier = 0.f;
    float criticalChanceBonus = 0.f;

    // How the unit turns and what it may fire at, as it is now: the template's values until the unit's own
    // behaviour or its tower type changes them.
    float turningSpeed() const { return _turningSpeed; }
    void setTurningSpeed(float speed) { _turningSpeed = speed; }
    bool hitsAir() const { return _hitsAir; }
    bool hitsGround() const { return _hitsGround; }
    void setTargetKinds(bool air, bool ground) { _hitsAir = air, _hitsGround = ground; }
    bool firesAtAnyAngle() const { return _firesAtAnyAngle; }
    void setFiresAtAnyAngle(bool anyAngle) { _firesAtAnyAngle = anyAngle; }
    float angleTolerance() const { return _angleTolerance; }
    void setAngleTolerance(float degrees) { _angleTolerance = degrees; }
    /// When false, a lethal hit heals the unit by `sparingHeal` of its health instead. As the template says, until a
    /// mission's end or script, or the unit's own behaviour, spares it or lets it die.
    bool mayDie() const { return _mayDie; }
    void setMayDie(bool mayDie) { _mayDie = mayDie; }
    /// The template's `healSpeed`, until armour speeds it up.
    float sparingHeal() const { return _sparingHeal; }
    /// Added to the squared range of whoever looks for this unit. A negative value does not fool its own target. The
    /// template's, until a skill changes it.
    float sqrRangeExtension() const { return _sqrRangeExtension; }
    void setSqrRangeExtension(float extension) { _sqrRangeExtension = extension; }
    /// Per sixtieth of a second, before slows and boosts: the template's until armour, skills or the unit's own
    /// behaviour change it.
    float topSpeed() const { return _topSpeed; }
    void setTopSpeed(float speed) { _topSpeed = speed; }
    /// The parts that show the weapon's yaw and pitch: the template's, until a weapon that has its own is mounted.
    SceneObject* yawPart() const { return _yawPart.get(); }
    SceneObject* pitchPart() const { return _pitchPart.get(); }
    float aimingSpeed() const { return _aimingSpeed; }
    void setAimingSpeed(float speed) { _aimingSpeed = speed; }

    // What the unit takes of the damage dealt to it, as it is now: the template's multipliers until its armour, its
    // skills, its tower's level or its own behaviour change them. Special damage has none of its own.
    float damageTaken(dmgType type) const;
    void setDamageTaken(dmgType type, float multiplier);
    /// Applied after the type's multiplier.
    float damageTakenOfAll() const { return _damageTakenOfAll; }
    void setDamageTakenOfAll(float multiplier) { _damageTakenOfAll = multiplier; }

protected:
    /// Keeps a blob shadow clear of the ground.
    static constexpr Vec3 shadowLift{0.f, 0.1f, 0.f};

    /// Also drops the units that are gone.
    static void sortHighestMetricFirst(UnitList& units);
    /// For units that share out their rounds: lets go of the target and takes the next near one.
    void passTurnToNextTarget();
    /// A unit that holds a target for a while without getting to fire at it looks for a better one.
    void recheckTarget();
    /// Called just before the affectors run.
    virtual void resetFrameBonuses();
    /// Tells the affectors, the first time only.
    void announceDeath();
    /// Makes the bar and its empty part, lying flat.
    void createHealthBarFrom(std::string_view fullSprite, std::string_view emptySprite, bool radial);
    void fillHealthBar(float fraction, bool radial);
    void showHealthBar(bool shown);
    void showShadow(bool shown);

    Ref<GE_SubSys_UnitManager> _unitManager;
    Ref<GE_BaseWeapon> _wpn;
    Ref<GE_BaseArmour> _armour;
    AffectorSlots _unitAffectors;
    Vec3 _initialHitBoxScale{1.f};

    float _health = 100.f;
    float _maxHealth = 100.f;
    float _topSpeed = 1.f;
    float _sparingHeal = 0.004f;
    Ref<SceneObject> _yawPart;
    Ref<SceneObject> _pitchPart;
    bool _isDead = false;
    bool _destructOnDeath = true;
    bool _hasDestructed = false;
    bool _isInvisible = false;
    float _invisibleTimer = 0.f;

    UnitList _totalTargetUnitsArray;
    UnitList _nearbyTargetUnitsArray;
    Ref<GE_BaseUnit> _aggressionTarget;
    /// Squared, on the ground, as of the last attack check.
    float _aggressionTargetProximity = 0.f;
    /// When false the search takes the last valid candidate instead.
    bool _pickFirstAggressionTargetInSortedList = false;
    bool _attackingTarget = false;
    bool _hasHomingWeapon = false;
    float _backstabBonusCurrent = 0.f;
    float _seekTargetTimer = 0.f;
    float _seekTargetInterval = 1.f;
    float _nearTargetsUpdateTimer = 0.f;
    float _nearTargetsUpdateInterval = 5.f;

    Vec3 _targetPosition{0.f};
    bool _isAtTargetPosition = true;
    float _sqrDistToTargetPosition = 0.f;
    /// Squared.
    float _targetLocationThreshhold = 400.f;
    /// Nearer to the goal than this, the unit slows down.
    float _movementEaseThreshhold = 0.f;
    float _moveSpeedMultiplyer = 1.f;
    float _moveSpeedMultiplyerBuffer = 0.f;
    Vec3 _currentMovementVector{0.f};
    Quat _currentTurnRotation{1.f, 0.f, 0.f, 0.f};
    Quat _currentWeaponRotation{1.f, 0.f, 0.f, 0.f};
    float _aimDiffAngle = 0.f;
    float _turnDiffAngle = 0.f;

    Ref<UIO_FilledSprite> _healthBar;
    Ref<UIO_FilledSprite> _healthBarUnder;
    Vec3 _healthBarOffset{0.f};
    /// Templates of small enemies set it below 1, so that the bar stays narrower than its unit.
    float _healthBarScale = 1.f;
    /// Asks for a bar even at full health.
    bool _healthBarUpdateOverride = false;
    Ref<SceneObject> _shadow;
    HitFlash _hitFlash;
    bool _automaticallyLinkHitStateMaterials = true;

private:
    // As templates set them; the running values start from these when the template is read, on prototypes too.
    float healthBase = 100.f;
    bool canDie = true;
    float healSpeed = 0.004f;
    float moveSpeedBase = 1.f;
    float turnSpeed = 0.06f;
    float aimSpeed = 0.06f;
    Ref<SceneObject> wpnRotationYObject;
    Ref<SceneObject> wpnRotationXObject;
    bool canFireAtAnyAngle = false;
    bool canHitAirUnits = true;
    bool canHitGroundUnits = true;
    float attackAngleTolerance = 10.f;
    float targettableSqrRangeExtendModifier = 0.f;
    float phys_dmg_multiplyer = 1.f;
    float energy_dmg_multiplyer = 1.f;
    float fire_dmg_multiplyer = 1.f;
    float global_dmg_multiplyer = 1.f;
    bool _mayDie = canDie;
    float _turningSpeed = turnSpeed;
    float _aimingSpeed = aimSpeed;
    bool _firesAtAnyAngle = canFireAtAnyAngle;
    bool _hitsAir = canHitAirUnits;
    bool _hitsGround = canHitGroundUnits;
    float _angleTolerance = attackAngleTolerance;
    float _sqrRangeExtension = targettableSqrRangeExtendModifier;
    float _physicalTaken = phys_dmg_multiplyer;
    float _energyTaken = energy_dmg_multiplyer;
    float _fireTaken = fire_dmg_multiplyer;
    float _damageTakenOfAll = global_dmg_multiplyer;
    void updateCloak();
    void updateTargetTimers();
    void turnBody();
    void aimWeapon();
    void poseWeaponParts();
    void attackOrIdle();
    void recoverMoveSpeed();
    float speedFraction() const;
    float sqrRangeModifierOf(const GE_BaseUnit& target) const;
    void updateBackstabBonus();
    void handBonusesTo(GE_BaseWeapon& weapon) const;

    float _recheckTimer = 0.f;
    float _lastEnemyLOSRaycastTimer = 0.f;
    float _lastEnemyMagCheckTimer = 0.f;
    float _LOSCheckTargetMag = 0.f;
    Ref<GE_BaseUnit> _LOSCheckLastTarget;
    bool _shadowIsDrawn = false;
    bool _hasAnnouncedDeath = false;
};

/// The nearest of the candidates that pass the test, if it is nearer than `reach`. Among equals, the first.
template <class Object, class Test>
Object* nearestOf(const std::vector<Ref<Object>>& candidates, Vec3 point, float reach, Test&& qualifies) {
    Object* nearest = nullptr;
    float nearestSqrDistance = reach * reach;
    for (Object* candidate : candidates) {
        if (!candidate || !qualifies(*candidate)) continue;
        const float sqrDistance = engine::sqrDistance(candidate->position(), point);
        if (sqrDistance >= nearestSqrDistance) continue;
        nearest = candidate;
        nearestSqrDistance = sqrDistance;
    }
    return nearest;
}
