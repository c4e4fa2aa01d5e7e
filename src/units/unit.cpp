/*
 * Carries a unit from its template through its frames to its removal, and handles what it wears
 * and wields. Template values are read first, `loaded` copies them to running values that play may
 * change, and `init` fills the health and mounts the default weapon. From then on `update` runs
 * the frame in a fixed order, from aiming and display through movement and status effects to the
 * attack. `destruct` gives up what the unit holds. Range, damage and gib figures come from the
 * mounted weapon, and are zero without one.
 */
#include "units/unit.hpp"

#include "battle/unit_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "framework/core_system.hpp"
#include "framework/time.hpp"
#include "menu/widgets/filled_sprite.hpp"
#include "units/armour.hpp"
#include "units/combat_math.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_BaseUnit);

// The strings are the keys that templates use, so they must keep their spelling, `multiplyer`
// included. An optional key that a template leaves out keeps the default given in the class.
void GE_BaseUnit::describe(engine::Fields<GE_BaseUnit>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("unitName", &GE_BaseUnit::unitName);
    fields.optional("doLog", &GE_BaseUnit::doLog);
    fields.optional("showSelectionRing", &GE_BaseUnit::showSelectionRing);
    fields.optional("hitLoc", &GE_BaseUnit::hitLoc);
    fields.optional("hitBox", &GE_BaseUnit::hitBox);
    fields.optional("customShadow", &GE_BaseUnit::customShadow);
    fields.optional("shieldScale", &GE_BaseUnit::shieldScale);
    fields.optional("healthBarScale", &GE_BaseUnit::_healthBarScale);

    // Must be above zero because it becomes the maximum health, by which `getHealthP` divides.
    fields.optional("healthBase", &GE_BaseUnit::healthBase, engine::positive("health when whole"));
    fields.optional("canDie", &GE_BaseUnit::canDie);
    fields.optional("healSpeed", &GE_BaseUnit::healSpeed);
    fields.optional("phys_dmg_multiplyer", &GE_BaseUnit::phys_dmg_multiplyer);
    fields.optional("energy_dmg_multiplyer", &GE_BaseUnit::energy_dmg_multiplyer);
    fields.optional("fire_dmg_multiplyer", &GE_BaseUnit::fire_dmg_multiplyer);
    fields.optional("global_dmg_multiplyer", &GE_BaseUnit::global_dmg_multiplyer);
    fields.optional("explodeOnDeath", &GE_BaseUnit::explodeOnDeath);
    fields.optional("selfSourcedGibs_small", &GE_BaseUnit::selfSourcedGibs_small);
    fields.optional("selfSourcedGibs_large", &GE_BaseUnit::selfSourcedGibs_large);
    fields.optional("selfSourcedGibLifespanMultiplier", &GE_BaseUnit::selfSourcedGibLifespanMultiplier);
    fields.optional("bigGibExplosiveMultiplier", &GE_BaseUnit::bigGibExplosiveMultiplier);

    fields.optional("airBourne", &GE_BaseUnit::airBourne);
    fields.optional("canMove", &GE_BaseUnit::canMove);
    fields.optional("canMoveAndShoot", &GE_BaseUnit::canMoveAndShoot);
    fields.optional("canOnlyMoveForwards", &GE_BaseUnit::canOnlyMoveForwards);
    fields.optional("dampenMovementByTurnDiff", &GE_BaseUnit::dampenMovementByTurnDiff);
    fields.optional("restrictMainRotationToYAxis", &GE_BaseUnit::restrictMainRotationToYAxis);
    fields.optional("moveSpeedBase", &GE_BaseUnit::moveSpeedBase);
    fields.optional("minimumSlowAmount", &GE_BaseUnit::minimumSlowAmount);
    fields.optional("turnSpeed", &GE_BaseUnit::turnSpeed);
    fields.optional("aimSpeed", &GE_BaseUnit::aimSpeed);

    fields.optional("weaponPrefab", &GE_BaseUnit::weaponPrefab);
    fields.optional("weaponParent", &GE_BaseUnit::weaponParent);
    fields.optional("wpnRotationYObject", &GE_BaseUnit::wpnRotationYObject);
    fields.optional("wpnRotationXObject", &GE_BaseUnit::wpnRotationXObject);
    fields.optional("hasIndependantlyRotatingWeapon", &GE_BaseUnit::hasIndependantlyRotatingWeapon);
    fields.optional("canFireAtAnyAngle", &GE_BaseUnit::canFireAtAnyAngle);
    fields.optional("canHitAirUnits", &GE_BaseUnit::canHitAirUnits);
    fields.optional("canHitGroundUnits", &GE_BaseUnit::canHitGroundUnits);
    fields.optional("lineOfSightRestricted", &GE_BaseUnit::lineOfSightRestricted);
    fields.optional("LOSRaySourceOffset", &GE_BaseUnit::LOSRaySourceOffset);
    fields.optional("attackAngleTolerance", &GE_BaseUnit::attackAngleTolerance);
    fields.optional("nearAimThreshhold", &GE_BaseUnit::nearAimThreshhold);
    fields.optional("targettableSqrRangeExtendModifier", &GE_BaseUnit::targettableSqrRangeExtendModifier);
    fields.optional("criticalChanceBonus", &GE_BaseUnit::criticalChanceBonus);
}

// The running values were first set from the class defaults, before the template was read. Without
// this copy a template with a `healthBase` of 250 would still give a maximum of 100. A new
// template field with a running counterpart needs its line here.
void GE_BaseUnit::loaded() {
    QVBaseObject::loaded();
    _maxHealth = healthBase;
    _mayDie = canDie;
    _sparingHeal = healSpeed;
    _sqrRangeExtension = targettableSqrRangeExtendModifier;
    _topSpeed = moveSpeedBase;
    _turningSpeed = turnSpeed;
    _aimingSpeed = aimSpeed;
    _firesAtAnyAngle = canFireAtAnyAngle;
    setTargetKinds(canHitAirUnits, canHitGroundUnits);
    _angleTolerance = attackAngleTolerance;
    _physicalTaken = phys_dmg_multiplyer;
    _energyTaken = energy_dmg_multiplyer;
    _fireTaken = fire_dmg_multiplyer;
    _damageTakenOfAll = global_dmg_multiplyer;
}

void GE_BaseUnit::init() {
    QVBaseObject::init();
    // Set before the default weapon is mounted, since a weapon with parts of its own replaces
    // them.
    _yawPart = wpnRotationYObject;
    _pitchPart = wpnRotationXObject;
    // `hitPoint` reads this without a check, so a template that names no spot gets the unit's own
    // object.
    if (!hitLoc) hitLoc = &object();
    // Taken from the running maximum, not from `healthBase`, so a change made since `loaded`
    // counts.
    _health = _maxHealth;
    // Random starts spread the periodic work of a crowd over many frames.
    _seekTargetTimer = roll() * _seekTargetInterval;
    _nearTargetsUpdateTimer = roll() * _nearTargetsUpdateInterval;
    _healthBarOffset = {0.f, h() + 90.f, -25.f};
    if (_automaticallyLinkHitStateMaterials) findAndLinkHitStateMaterials(nullptr);
    installDefaultWeapon();
    // Remembers the template's scale, which `setHitboxExpansion` multiplies.
    if (hitBox) _initialHitBoxScale = hitBox->object().localScale();
}

void GE_BaseUnit::update() {
    if (isInUI) return;
    groundPosition = onGround(position());
    if (_isInvisible) updateCloak();
    if (_shadowIsDrawn && _shadow) updateShadowPosition();
    updateTargetTimers();

    // A turning speed of zero holds the body still, but the weapon goes on aiming.
    if (_turningSpeed > 0.f) turnBody();
    aimWeapon();
    poseWeaponParts();

    // The bar is made only once the unit is hurt or asks for one, and is first updated in the
    // frame after. A dead unit gets no new bar, but one that exists is still updated.
    if (_healthBar)
        updateHealthBar();
    else if (!_isDead && (_health < _maxHealth || _healthBarUpdateOverride))
        createHealthBar();
    _hitFlash.countDown(QVTime::deltaP);
    setBaseDisplay();
    if (canMove) doMovement();

    // These three steps must stay in this order: last frame's bonuses go, the affectors grant them
    // anew, and the attack then uses them. Resetting after the affectors would wipe out what they
    // had just granted.
    resetFrameBonuses();
    if (!_unitAffectors.empty()) _unitAffectors.update();
    attackOrIdle();
    recoverMoveSpeed();

    // Comes last because `destruct` lets go of the manager, the bar and the weapon that the steps
    // above may use. With `_destructOnDeath` false, a dead unit stays until something else
    // destructs it.
    if (_isDead && _destructOnDeath) destruct();
}

void GE_BaseUnit::destruct() {
    // Only warns; the rest still runs.
    if (_hasDestructed) engine::log::warning("calling destruct more than once on BaseUnit: {}", unitName);
    // Each reference is emptied before the call on its object, so a call that leads back here, or
    // a second one, finds null and skips that part.
    if (GE_SubSys_UnitManager* manager = std::exchange(_unitManager, nullptr)) manager->removeObject(this);
    if (SceneObject* shadow = std::exchange(_shadow, nullptr)) shadow->destroy();
    if (UIO_FilledSprite* bar = std::exchange(_healthBar, nullptr)) bar->destruct();
    if (GE_BaseWeapon* weapon = std::exchange(_wpn, nullptr)) weapon->destruct();
    _unitAffectors.removeAll();
    // A pooled unit is neither marked nor disabled here, since it may be used again; repeated
    // calls on it give no warning.
    if (!isMemberOfObjectPool()) {
        _hasDestructed = true;
        // A unit that another one removes must not get its turn later in the same frame.
        setEnabled(false);
    }
    QVBaseObject::destruct();
}

void GE_BaseUnit::setUnitManager(GE_SubSys_UnitManager* unitManager) {
    _unitManager = unitManager;
}

void GE_BaseUnit::setHitboxExpansion(float factor) {
    // Counts from the initial scale, so calls do not add up: 1.5 twice is still 1.5, and 1
    // restores the original size.
    if (hitBox) hitBox->object().setLocalScale(_initialHitBoxScale * factor);
}

GE_BaseWeapon* GE_BaseUnit::getWPN() const {
    if (!_wpn) engine::log::error("_wpn is null > this: {} unitname: {}", name(), unitName);
    return _wpn;
}

void GE_BaseUnit::installDefaultWeapon() {
    // The unit carries on unarmed after this error.
    if (!weaponPrefab) return engine::log::error("weaponPrefab is null on {}", unitName);
    setWeaponFromPrefab(weaponPrefab, weaponParent);
}

GE_BaseWeapon* GE_BaseUnit::setWeaponFromPrefab(const engine::Template* prefab, SceneObject* mount) {
    auto* weapon = parentSystem()->createTypedObjectFromPrefab<GE_BaseWeapon>(prefab);
    // On failure the weapon mounted before stays in place.
    if (!weapon) return nullptr;
    // Set before mounting, so that an override of `setWeapon` can already rely on it. Nothing here
    // clears it when a later weapon is not homing.
    if (weapon->isHoming) _hasHomingWeapon = true;
    setWeapon(weapon, mount);
    return weapon;
}

void GE_BaseUnit::setWeapon(GE_BaseWeapon* weapon, SceneObject* mount) {
    // Replaces the reference only; a weapon mounted earlier is not destructed here.
    _wpn = weapon;
    weapon->setWeaponOwner(this);
    SceneObject& model = weapon->object();
    // Without a mount the weapon hangs on the unit itself. Parenting comes before the local
    // resets, which place the model exactly at its parent's origin, whatever pose its template
    // had.
    model.setParentKeepingLocal(mount ? mount : &object());
    model.setLocalPosition(Vec3(0.f));
    model.setLocalEulerAngles(Vec3(0.f));
    model.setLocalScale(1.f);
    // Each part is replaced on its own: a weapon that has only a yaw part leaves the pitch to the
    // part in use before.
    if (weapon->wpnRotationYObject) _yawPart = weapon->wpnRotationYObject;
    if (weapon->wpnRotationXObject) _pitchPart = weapon->wpnRotationXObject;
}

GE_BaseArmour* GE_BaseUnit::setArmourFromPrefab(const engine::Template* prefab) {
    if (!prefab) {
        engine::log::error("setArmourFromPrefab > inArmourPrefab is null");
        return nullptr;
    }
    auto* armour = parentSystem()->createTypedObjectFromPrefab<GE_BaseArmour>(prefab);
    // `setArmour` uses its argument without a check, so a failed creation must not reach it.
    if (armour) setArmour(armour);
    return armour;
}

void GE_BaseUnit::setArmour(GE_BaseArmour* armour) {
    _armour = armour;
    armour->armourOwner = this;
    // Parented first, so that the local scale set below is relative to the unit.
    armour->object().setParent(&object());
    armour->LPZ();
    armour->object().setLocalScale(1.f);
}

// An unarmed unit has a radius of 0. This and the getters below test `_wpn` directly, because
// `getWPN` would log an error each time.
float GE_BaseUnit::attackRadius() const {
    return _wpn ? _wpn->wpnRange() : 0.f;
}

// Asks the weapon at each call, so a change of weapon shows at once.
float GE_BaseUnit::dmgPhys() const {
    return _wpn ? _wpn->damage(dmgType::physical) : 0.f;
}

float GE_BaseUnit::dmgEnergy() const {
    return _wpn ? _wpn->damage(dmgType::energy) : 0.f;
}

float GE_BaseUnit::dmgFire() const {
    return _wpn ? _wpn->damage(dmgType::fire) : 0.f;
}

// Without a weapon there is no bias, and likewise no explosive bonus below.
Vec3 GE_BaseUnit::getGibForceBias(const GE_BaseUnit* gibUnit) const {
    return _wpn ? _wpn->getGibForceBias(gibUnit) : Vec3(0.f);
}

float GE_BaseUnit::getGibExplosiveBonus() const {
    return _wpn ? _wpn->getGibExplosiveBonus() : 0.f;
}
