/*
 * Replaces whatever turret a build point has with a new one. installTurret settles the identity
 * and level first, because the table lookups depend on them, then removes the old turret, applies
 * the type's settings and the table's values, and mounts and tunes the new one. The type settings
 * must come before the mounting, since a support turret changes the tower's targeting while it is
 * being tuned. A preview skips the ordered identity and ends by looking like an unbuilt site
 * again.
 */
#include <algorithm>

#include "battle/map/delayed_deployment.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "framework/core_system.hpp"
#include "units/combat_math.hpp"
#include "units/towers/tower.hpp"
#include "units/towers/turrets.hpp"

namespace {

constexpr int highestLevel = 3;
constexpr float turretScale = 1.5f;
constexpr int turretLightImportance = 3;
constexpr float gunAngleTolerance = 10.f;
constexpr float homingAngleTolerance = 45.f;

float headingOf(const GE_BaseWeapon& turret) {
    return (turret.wpnRotationYObject ? *turret.wpnRotationYObject : turret.object()).eulerAngles().y;
}

}  // namespace

float GE_BaseTower::installTurretByName(std::string_view name, bool inPreviewMode, int overrideLevelNum) {
    if (const TowerRow* row = GE_GameData::getTowerRow(name))
        return installTurret(row->archType(), inPreviewMode, overrideLevelNum);
    engine::log::error("installTurretByName > bad tower name: {}", name);
    return 0.f;
}

void GE_BaseTower::upgrade(std::string_view upgradeID, int overrideLevelNum) {
    installTurretByName(upgradeID, false, overrideLevelNum);
}

float GE_BaseTower::installTurret(towerArchType type, bool inPreviewMode, int overrideLevelNum) {
    const std::string_view typeName = engine::enumName(type);
    object().setEulerAngles(Vec3(0.f));
    previewMode = inPreviewMode;
    if (!previewMode) adoptOrderedIdentity(type);
    // An override can raise the stored level but not lower it: a stored 2 stays 2 with an override
    // of 1.
    if (int* level = _towerLevels.find(towerIDName); level && overrideLevelNum <= highestLevel)
        *level = std::max(*level, overrideLevelNum);
    if (towerIDName.empty()) towerIDName = typeName;

    // Read before removeTurret, which destroys the turret and zeroes the aim.
    const std::optional<float> previousYaw = _wpn ? std::optional(headingOf(*_wpn)) : std::nullopt;
    removeTurret();
    applyTypeSettings(type);

    // An override of 1 or more picks the model even when the stored level is higher; otherwise the
    // type's own level does, with 1 as the least. Type rocket at level 2 looks up rocket2.
    const int modelLevel = overrideLevelNum >= 1 ? overrideLevelNum : std::max(getCurrentLevelByType(typeName), 1);
    const engine::Template* prefab =
        BRAXOAssets::instance->getTowerTransformByLookup(fmt::format("{}{}", typeName, modelLevel));
    if (!prefab) {
        engine::log::error("failed to install tower turret - could not find transform for criteria (type: {} lvl: {})",
                           typeName, getCurrentLevel());
        return getBuildCost();
    }

    applyTableValues();
    mountTurret(*prefab, previousYaw);
    showAsBuilt(true);
    showHealthBar(true);
    _healthBarUpdateOverride = true;
    if (previewMode) initPreviewMode();
    _aggressionTarget = nullptr;
    // Searching at once spares the new turret the wait for the next timed search. A preview has
    // level 0 by now, so its near list comes out empty.
    updateNearTargets();
    findAggressionTarget();
    return getBuildCost();
}

// Each step outranks the one before, and each raises the type it names to at least level 1. A
// transform order thus leaves the installed type owned as well as the new one.
void GE_BaseTower::adoptOrderedIdentity(towerArchType type) {
    setTowerIdentity(type, {});
    const GE_DelayedDeployment* order = pendingDeployment;
    if (!order) return;
    setTowerIdentity(std::nullopt, order->towerInstallationName);
    if (order->isTransform) setTowerIdentity(std::nullopt, order->transformID);
}

void GE_BaseTower::removeTurret() {
    if (GE_BaseWeapon* turret = std::exchange(_wpn, nullptr)) turret->destruct();
    // The two parts belonged to the turret just destroyed, so these references must go with it.
    _yawPart = nullptr;
    _pitchPart = nullptr;
    _currentTurnRotation = _currentWeaponRotation = aroundUp(0.f);
}

void GE_BaseTower::applyTypeSettings(towerArchType type) {
    const TowerRow* row = GE_GameData::getTowerRow(engine::enumName(type));
    if (!row) engine::log::info("### installTurret > bad tower type: {}", engine::enumName(type));
    const TowerRow settings = row ? *row : TowerRow{};

    towerType = type;
    // Undoes what a support turret set through lookForFriends, so that a gun built after it aims
    // at enemies.
    targetType = towerTargettingType::enemies;
    selfTargetCheck = false;
    setTargetKinds(settings.hitsAir, true);
    setFiresAtAnyAngle(settings.firesAtAnyAngle);
    _distributeRoundsThoughMultipleTargets = settings.distributesRounds;
    _hasHomingWeapon = settings.homing;
    setAngleTolerance(settings.homing ? homingAngleTolerance : gunAngleTolerance);
    repairOffset = {0.f, 50.f, 0.f};

    const Vec3 lift{0.f, settings.hitBoxLift, 0.f};
    // A lift of 20 raises the box by 20 and adds 40 to its height scale, which leaves the bottom
    // of a box one unit high in place.
    _initialHitBoxScale = _unbuiltHitBoxScale + lift * 2.f;
    hitBox->object().setLocalPosition(_unbuiltHitBoxPosition + lift);
}

void GE_BaseTower::applyTableValues() {
    const int level = getCurrentLevel();
    // Read before _maxHealth changes: 150 of 300 is 0.5, so a new maximum of 501 gives 250.5, cut
    // to 250.
    const float healthFraction = getHealthP();
    _maxHealth = GetTowerHealth();
    _health = std::trunc(healthFraction * _maxHealth);
    setAimingSpeed(tableValue("aimSpeed", level));
    setDamageTaken(dmgType::physical, 1.f - tableValue("resP", level));
    setDamageTaken(dmgType::energy, 1.f - tableValue("resE", level));
    setDamageTaken(dmgType::fire, 1.f - tableValue("resF", level));
    buildName = GE_GameData::getStringValForTower(towerIDName, "buildName");
    buildDescription = GE_GameData::getStringValForTower(towerIDName, "description");
}

void GE_BaseTower::mountTurret(const engine::Template& prefab, std::optional<float> previousYaw) {
    SceneObject* site = object().parent();
    if (site) site->setEulerAngles(Vec3(0.f));
    object().setEulerAngles(Vec3(0.f));
    object().setName(prefab.name());

    auto* turret = parentSystem()->createTypedObjectFromPrefab<GE_BaseWeapon>(&prefab);
    if (!turret) return;
    _wpn = turret;
    _pitchPart = turret->wpnRotationXObject;
    _yawPart = turret->wpnRotationYObject;
    turret->setWeaponOwner(this);

    SceneObject& model = turret->object();
    model.setParent(site);
    model.setPosition(turretloc->position());
    model.setLocalScale(turretScale);
    // A replacement keeps facing where the old turret did. A first turret without a pitch part
    // starts at 0, and one with a pitch part is not turned here.
    if (previousYaw || !_pitchPart) {
        _currentWeaponRotation = aroundUp(previousYaw.value_or(0.f));
        model.setRotation(_currentWeaponRotation);
    }

    // Owner and position must be set by now, because a velocadrone pad spawns its drone during
    // this call, at its own position and for its owner.
    tuneTurret(*turret);
    turret->findAndLinkHitStateMaterials();
    turret->SetLightImportance(turretLightImportance);
}

void GE_BaseTower::tuneTurret(GE_BaseWeapon& turret) {
    const TowerRow* row = GE_GameData::getTowerRow(towerIDName);
    const std::optional<dmgType> damageType = row ? std::optional(row->damageType()) : std::nullopt;
    const float damage = GetTowerDmg();
    // Types other than the row's are set to 0, so no damage from the prefab remains; without a row
    // all three are 0.
    for (const dmgType type : {dmgType::physical, dmgType::energy, dmgType::fire})
        turret.setDamage(type, damageType == type ? damage : 0.f);

    const int level = getCurrentLevel();
    // Level 1 uses the plain table value: a range of 400 with an increment of 50 is 400 at level 1
    // and 500 at level 3. GetTowerDmg counts one step more.
    const int upgrades = level - 1;
    turret.setRoundsPerSecond(tableValue("RPS", upgrades));
    turret.setMagazineSize(tableValue("magSize", upgrades));
    if (towerType == towerArchType::rocket && level == highestLevel)
        turret.setMagazineSize(turret.magazineSize() + 1.f);
    turret.setReloadSeconds(tableValue("reloadTime", upgrades));
    turret.setWpnRange(tableValue("range", upgrades));
    if (auto* dronePad = dynamic_cast<GE_TurretVelocadrone*>(&turret)) dronePad->velocadroneLevel = level;
    turret.updateInternalVales();
}

void GE_BaseTower::showAsBuilt(bool built) {
    markerObj->setActive(!built);
    baseObj->setActive(built);
    showShadow(built);
    hitBox->object().setLocalScale(built ? _initialHitBoxScale : _unbuiltHitBoxScale);
    if (!built) hitBox->object().setLocalPosition(_unbuiltHitBoxPosition);
}

void GE_BaseTower::initPreviewMode() {
    if (_wpn)
        for (auto* renderer : _wpn->object().findAllInChildren<engine::MeshRenderer>())
            renderer->setSharedMaterial(BRAXOAssets::instance->mat_transWhite);
    // Level 0 makes hasInstallation false, which keeps a preview from aiming and from taking
    // damage.
    if (int* level = _towerLevels.find(towerIDName)) *level = 0;
    showAsBuilt(false);
}
