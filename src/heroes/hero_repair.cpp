#include "battle/fx_manager.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "enemies/projectiles/land_mine.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/core_system.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill_values.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/repair_gun.hpp"

namespace {

/// Keeps the nearest of the candidates offered to it within a radius; the earlier wins a tie.
template <class T>
class Nearest {
public:
    Nearest(Vec3 centre, float radius) : _centre(centre), _sqrDistance(radius * radius) {}

    void offer(T& candidate) {
        const float sqrDistance = engine::sqrDistance(candidate.position(), _centre);
        if (sqrDistance >= _sqrDistance) return;
        _sqrDistance = sqrDistance;
        _best = &candidate;
    }
    T* best() const { return _best; }

private:
    Vec3 _centre;
    float _sqrDistance;
    T* _best = nullptr;
};

bool needsCharge(const GE_LandMine& mine) {
    return mine.superchargeLevel < mine.superchargeMax;
}

void drawBeam(Vec3 from, Vec3 to, Color colour) {
    constexpr float greatestWidth = 7.f;
    const float width = greatestWidth * engine::random().value();
    const Color start = colour * engine::random().value();
    const Color end = colour * engine::random().value();
    GE_SubSys_FXManager::instance->addGradientGeometryLine(GE_SubSys_FXManager::blendMode::addMode, from, to, width,
                                                           start, end, 1.f, 0.f, false);
}

engine::MeshRenderer& rendererOf(const GE_RepairGun& gun) {
    return *Ref(gun.object().findInChildren<engine::MeshRenderer>());
}

}  // namespace

void GE_BaseHero::regenerate() {
    constexpr float delay = 15.f;
    constexpr float sharePerFrame = 0.0005f;
    _healTimer += QVTime::deltaTime;
    if (_healTimer > delay) heal(_healSpeed * sharePerFrame);
}

void GE_BaseHero::addLandMineToList(GE_LandMine* mine) {
    _deployedLandMines.emplace_back(mine);
}

void GE_BaseHero::removeLandMineFromList(GE_LandMine* mine) {
    std::erase_if(_deployedLandMines, [&](const GE_LandMine* deployed) { return deployed == mine; });
}

void GE_BaseHero::createRepairGun() {
    _repairSound = QVSoundManager::instance->getSoundObjByName("repair_gun");
    _repairGun = dynamic_cast<GE_RepairGun*>(
        parentSystem()->createObjectFromPrefab(BRAXOAssets::instance->offHandTool_repairGun));
    rendererOf(*_repairGun).setEnabled(false);
    SceneObject& prop = _repairGun->object();
    prop.setParentKeepingLocal(handL);
    prop.setLocalPosition(Vec3(0.f));
    prop.setLocalScale(0.f);
}

void GE_BaseHero::updateRepairGun() {
    if (_aggressionTarget || isInUI) {
        _repairTarget = nullptr;
        _repairingTarget = false;
    } else {
        seekRepairTargets();
        _repairingTarget = _repairTarget || _repairTargetSpecial;
    }

    if (!_repairingTarget) {
        _repairingTargetAndEmittingRepairJuice = false;
        holsterRepairGun();
    }
    if (_repairingTargetAndEmittingRepairJuice) {
        emitRepairBeam();
    } else {
        stopRepairSound();
    }
}

void GE_BaseHero::seekRepairTargets() {
    constexpr float searchInterval = 1.f;

    // A tower that was sold under the beam.
    if (_repairTarget && !_repairTarget->hasWeapon()) _repairTarget = nullptr;
    if (!_repairTarget) {
        _repairTowerSeekTimer += QVTime::deltaTime;
        if (_repairTowerSeekTimer > searchInterval) {
            _repairTowerSeekTimer = 0.f;
            _repairTarget = nearestPatient();
        }
    }
    if (!_repairTarget && !_repairTargetSpecial && repairGunBlackhatLevel > 0.f)
        _repairTargetSpecial = nearestUnchargedMine();
}

GE_BaseUnit* GE_BaseHero::nearestPatient() const {
    Nearest<GE_BaseUnit> nearest(position(), _repairRadius);
    const auto offer = [&](const UnitList& units) {
        for (GE_BaseUnit* unit : units) {
            if (unit && unit != this && unit->getHealthP() < 1.f && unit->hasWeapon()) nearest.offer(*unit);
        }
    };
    offer(GE_SubSys_UnitManager::instance->getTowers());
    if (repairGunMedicLevel > 0.f) offer(GE_SubSys_UnitManager::instance->getHeroes());
    return nearest.best();
}

GE_LandMine* GE_BaseHero::nearestUnchargedMine() const {
    Nearest<GE_LandMine> nearest(position(), _repairRadius);
    for (GE_LandMine* mine : _deployedLandMines) {
        if (mine && needsCharge(*mine)) nearest.offer(*mine);
    }
    return nearest.best();
}

/// With two targets the gun works on both, and points at the mine.
Vec3 GE_BaseHero::repairPoint() const {
    return _repairTargetSpecial ? _repairTargetSpecial->position() : _repairTarget->hitPoint();
}

void GE_BaseHero::emitRepairBeam() {
    constexpr float volume = 0.2f;
    if (!isClone) {
        const bool healsHero = _repairTarget && _repairTarget->isHero();
        const Color colour = _repairTargetSpecial ? engine::colors::red
                             : healsHero          ? BRAXOAssets::gcol_healthGreen
                                                  : engine::colors::white;
        drawBeam(_repairGun->rayExit->position(), repairPoint(), colour);
    }
    if (_repairSound) QVSoundManager::instance->startAttachedLoop(this, _repairSound, volume);
    if (_repairTarget) mend(*_repairTarget);
    if (_repairTargetSpecial) chargeMine(*_repairTargetSpecial);
}

void GE_BaseHero::mend(GE_BaseUnit& patient) {
    if (auto* tower = dynamic_cast<GE_BaseTower*>(&patient)) {
        const float share = repairSpeed * QVTime::deltaP;
        tower->repair(share, false);
        if (repairGunChainLevel > 0.f) tower->chainRepair(repairGunChainLevel, share);
    } else if (!patient.isDead()) {
        patient.heal(tuning::medicHealPerFrame.at(repairGunMedicLevel) * QVTime::deltaP);
    }
    if (patient.getHealthP() >= 1.f) _repairTarget = nullptr;
}

void GE_BaseHero::chargeMine(GE_LandMine& mine) {
    if (needsCharge(mine)) {
        mine.supercharge(repairGunBlackhatLevel * QVTime::deltaP);
    } else {
        _repairTargetSpecial = nullptr;
    }
}

void GE_BaseHero::stopRepairSound() {
    if (_repairSound)
        std::erase_if(_repairSound->loopAttachments, [&](const QVBaseObject* holder) { return holder == this; });
}

void GE_BaseHero::aimRepairGun() {
    constexpr float tooCloseToAim = 25.f;
    if (!_repairTarget && !_repairTargetSpecial) return;

    const Vec3 point = repairPoint();
    Vec3 direction = point - _repairGun->position();
    if (engine::sqrLength(direction) <= tooCloseToAim * tooCloseToAim)
        direction = point - (position() + Vec3(0.f, point.y, 0.f));
    const Quat wanted = engine::lookRotation(direction);
    _currentWeaponRotation = engine::slerpRotation(_currentWeaponRotation, wanted, aimSpeed * QVTime::deltaP);
    _aimDiffAngle = engine::angleBetween(_currentWeaponRotation, wanted);

    const auto isOutOfReach = [&](const QVBaseObject* target) {
        return target && engine::sqrDistance(target->position(), position()) > _repairRadius * _repairRadius;
    };
    if (isOutOfReach(_repairTarget)) _repairTarget = nullptr;
    if (isOutOfReach(_repairTargetSpecial)) _repairTargetSpecial = nullptr;
}

void GE_BaseHero::drawRepairGun() {
    scaleRepairGunToward(1.f);
    rendererOf(*_repairGun).setEnabled(true);
}

void GE_BaseHero::holsterRepairGun() {
    constexpr float hiddenBelow = 0.1f;
    if (!_repairGun || !rendererOf(*_repairGun).enabled()) return;
    scaleRepairGunToward(0.f);
    if (_repairGun->object().localScale().x < hiddenBelow) rendererOf(*_repairGun).setEnabled(false);
}

void GE_BaseHero::scaleRepairGunToward(float scale) {
    constexpr float sharePerFrame = 0.05f;
    SceneObject& prop = _repairGun->object();
    prop.setLocalScale(engine::lerp(prop.localScale(), Vec3(scale), sharePerFrame));
}
