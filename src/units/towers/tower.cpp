/*
 * Keeps a build point running from its setup to its sale. _towerLevels holds a level for each type
 * in the tower table, and towerIDName picks the one that now stands, so the level checks and table
 * lookups depend on that pair. Choosing a type or raising its level only changes this record; the
 * turret, its values and the display follow when installTurret runs. Each update retargets,
 * handles a breakdown and animates what is shown.
 */
#include "units/towers/tower.hpp"

#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "framework/mesh_util.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_BaseTower);

void GE_BaseTower::describe(engine::Fields<GE_BaseTower>& fields) {
    fields.inherit<GE_BaseUnit>();
    fields.required("markerObj", &GE_BaseTower::markerObj);
    fields.required("baseObj", &GE_BaseTower::baseObj);
    fields.required("turretloc", &GE_BaseTower::turretloc);
}

void GE_BaseTower::init() {
    GE_BaseUnit::init();
    // The first world's ground is so pale that the marker needs brightening.
    if (GE_Main::instance->getWorldNum() == 1)
        QVMeshUtil::multiplyMeshColorOnObject(*markerObj, engine::colors::white * 1.5f);
    _seekTargetInterval = 0.25f;
    _nearTargetsUpdateInterval = 0.25f;
    _pickFirstAggressionTargetInSortedList = true;
    _healthBarOffset = {0.f, 1.f, -62.f};

    // Every type gets its key here, since later code changes the levels of existing keys and adds
    // none.
    for (const TowerRow* row : GE_GameData::getTowerRows()) _towerLevels.insert(row->type, 0);
    // Each install starts from these unbuilt values, so the hit box lifts do not add up over
    // several upgrades.
    _unbuiltHitBoxScale = _initialHitBoxScale;
    if (hitBox) _unbuiltHitBoxPosition = hitBox->object().localPosition();
    createShadow();
}

void GE_BaseTower::update() {
    GE_BaseUnit::update();
    if (isInUI) return;
    recheckTarget();
    // chainRepair sets this mark so that a chain does not visit a tower twice; clearing it on each
    // update opens the tower to the next chain.
    isInRepairChain = false;
    updateBreakdown();
    if (previewMode && !isSelected) removeTurret();
    if (!_completeMarkeRreveal && markerObj->activeSelf()) growMarker();
    if (_wpn) droop();
}

void GE_BaseTower::growMarker() {
    Vec3 scale = markerObj->localScale();
    ease(scale, Vec3(1.f), QVTime::delta10);
    // Past 0.99 the scale snaps to 1, and the flag stops further calls from update.
    _completeMarkeRreveal = scale.x > 0.99f;
    markerObj->setLocalScale(_completeMarkeRreveal ? Vec3(1.f) : scale);
}

const std::string& GE_BaseTower::UnitName() const {
    return _wpn ? _wpn->weaponName : unitName;
}

void GE_BaseTower::setTowerIdentity(std::optional<towerArchType> type, std::string_view towerName) {
    if (!towerName.empty())
        unitName = towerIDName = towerName;
    else if (type)
        unitName = towerIDName = engine::enumName(*type);
    // Raises 0 to 1 but leaves 3 at 3. A name without a key still becomes the identity, yet reads
    // as level 0.
    if (int* level = _towerLevels.find(towerIDName)) *level = std::max(*level, 1);
}

void GE_BaseTower::setUpgradeNum() {
    if (int* level = _towerLevels.find(towerIDName)) ++*level;
}

int GE_BaseTower::getCurrentLevelByType(std::string_view type) const {
    const int* level = _towerLevels.find(type);
    return level ? *level : 0;
}

bool GE_BaseTower::hasSpecialization() const {
    return std::ranges::any_of(GE_GameData::getTowerRows(), [this](const TowerRow* row) {
        return !row->baseTower && getCurrentLevelByType(row->type) > 0;
    });
}

bool GE_BaseTower::atMaxLevel() const {
    // An empty build point compares 0 with 0 and so counts as being at its maximum.
    return static_cast<float>(getCurrentLevel()) >= tableValue("maxLevel");
}

float GE_BaseTower::tableValue(std::string_view key) const {
    // A site without an installation has no row and reads as zeros.
    return towerIDName.empty() ? 0.f : GE_GameData::getFloatValForTower(towerIDName, key);
}

float GE_BaseTower::tableValue(std::string_view key, int steps) const {
    // With dmg at 100 and dmgInc at 20, two steps give 140.
    return tableValue(key) + tableValue(std::string(key) + "Inc") * static_cast<float>(steps);
}

std::string GE_BaseTower::transformLink(int path) const {
    constexpr std::array keys{"transformLinkA", "transformLinkB", "transformLinkC"};
    if (path < 0 || path >= std::ssize(keys) || towerIDName.empty()) return {};
    return GE_GameData::getStringValForTower(towerIDName, keys[static_cast<std::size_t>(path)]);
}

std::string GE_BaseTower::getTransormationIDByPathNum(int path) const {
    std::string link = transformLink(path);
    if (link.empty()) engine::log::warning("getTransormationIDByPathNum failed, no path for ID: {}", path);
    return link;
}

void GE_BaseTower::transformTowerType(int path) {
    // The -1 keeps the stored level, so a type owned before comes back at the level it had.
    if (const std::string link = transformLink(path); !link.empty()) installTurretByName(link, false, -1);
}

void GE_BaseTower::sell() {
    for (auto& [type, level] : _towerLevels) level = 0;
    showHealthBar(false);
    _unitAffectors.removeAll();
    removeTurret();
    showAsBuilt(false);
    forgetTargets();
    // applyTableValues carries the health fraction over to the next turret, so a sold site has to
    // be full again. This also ends a breakdown.
    heal(1.f);
    towerType = towerArchType::installPoint;
    towerIDName.clear();
    pendingDeployment = nullptr;
}

void GE_BaseTower::createShadow() {
    GE_BaseUnit::createShadow();
    showShadow(false);
}

Vec3 GE_BaseTower::GetAffectorIconHeight() const {
    if (towerType != towerArchType::omnicannon) return GE_BaseUnit::GetAffectorIconHeight();
    // At level 2 this gives 150 + 100 = 250.
    return {0.f, 150.f + 50.f * static_cast<float>(getCurrentLevel()), 0.f};
}
