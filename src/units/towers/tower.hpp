#pragma once
#include <optional>

#include "engine/core/ordered_map.hpp"
#include "units/unit.hpp"

class GE_DefenderMine;
class GE_DelayedDeployment;

/// A build point and whatever stands on it. The same object lasts for the whole mission: building, upgrading and
/// specialising replace its turret, and selling removes it. A tower is never killed; it breaks down until repaired.
/// Its turret is its weapon, and its sibling in the scene.
class GE_BaseTower final : public GE_BaseUnit {
public:
    static void describe(engine::Fields<GE_BaseTower>& fields);
    void init() override;
    void update() override;

    bool isTower() const override { return true; }
    const std::string& UnitName() const override;
    bool displayUnitInfo() const override { return !previewMode; }
    GE_BaseWeapon* getWPN() const override { return weapon(); }
    void installDefaultWeapon() override {}

    // Building. A level override outside 1 to 3 leaves the stored level alone. Installing returns the build price.
    float installTurret(towerArchType type, bool inPreviewMode, int overrideLevelNum);
    float installTurretByName(std::string_view name, bool inPreviewMode, int overrideLevelNum);
    void upgrade(std::string_view upgradeID, int overrideLevelNum);
    void setUpgradeNum();
    /// Makes the tower count as that type, at level 1 unless it has owned it before. A name outranks a type.
    void setTowerIdentity(std::optional<towerArchType> type, std::string_view towerName);
    std::string getTransormationIDByPathNum(int path) const;
    void transformTowerType(int path);
    void initPreviewMode();
    /// The caller pays the player.
    void sell();

    bool hasInstallation() const { return getCurrentLevel() > 0; }
    int getCurrentLevel() const { return getCurrentLevelByType(towerIDName); }
    int getCurrentLevelByType(std::string_view type) const;
    bool hasSpecialization() const;
    bool atMaxLevel() const;

    // Prices, all whole numbers
    static float getBuildCostForTowerName(std::string_view name);
    float getBuildCost() const { return getBuildCostForTowerName(towerIDName); }
    /// Of the next level for slot -1, or of transformation path 0, 1 or 2.
    float getUpgradeCost(int typeSlot) const;
    float getSellValue() const;
    float getRepairCost() const;
    float GetTowerHealth() const;
    float GetTowerDmg() const;

    // Damage and repair
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;
    void killUnit(GE_BaseUnit* killedBy) override;
    void heal(float fraction) override;
    /// Unless `instant`, a broken tower must be worked on for two seconds before any health returns.
    void repair(float fraction, bool instant);
    void chainRepair(int chainLevel, float repairSpeed);
    bool isDisabled() const { return _towerDisabled; }
    void setDefenderMine(GE_DefenderMine* mine);

    // Targets
    void switchTargettingType(towerTargettingType type) { targetType = type; }
    bool isValidAggressionTarget() const override;
    void updateTotalTargets() override;
    void updateNearTargets() override;
    void findAggressionTarget() override;
    bool canAttack() override;
    void attackTarget(GE_BaseUnit* target) override;
    void setAttackDisplay(bool rewind) override;

    // Display
    void createShadow() override;
    void createHealthBar() override;
    void updateHealthBar() override;
    /// The turret flashes instead.
    void findAndLinkHitStateMaterials(engine::MaterialPtr) override {}
    Vec3 GetAffectorIconHeight() const override;

    Ref<SceneObject> markerObj;
    Ref<SceneObject> baseObj;
    Ref<SceneObject> turretloc;

    towerArchType towerType = towerArchType::installPoint;
    /// The key in the tower table. It names a new type from the moment that is ordered; empty when nothing is built.
    std::string towerIDName;
    std::string buildName;
    std::string buildDescription;
    Ref<GE_DelayedDeployment> pendingDeployment;
    bool isHQTower = false;
    bool previewMode = false;
    towerTargettingType targetType = towerTargettingType::enemies;
    /// The tower looks for friends, and must leave itself out.
    bool selfTargetCheck = false;
    bool isInRepairChain = false;
    Vec3 repairOffset{0.f};

private:
    float tableValue(std::string_view key) const;
    /// The table's `key` plus its increment times `steps`.
    float tableValue(std::string_view key, int steps) const;
    std::string transformLink(int path) const;

    void adoptOrderedIdentity(towerArchType type);
    void removeTurret();
    void applyTypeSettings(towerArchType type);
    void applyTableValues();
    void mountTurret(const engine::Template& prefab, std::optional<float> previousYaw);
    void tuneTurret(GE_BaseWeapon& turret);
    void showAsBuilt(bool built);
    void growMarker();

    bool isWorking() const;
    void forgetTargets();

    void updateBreakdown();
    void smokeAndSpark();
    void droop();
    GE_BaseTower* nextInRepairChain() const;

    /// 0 for a type that this build point does not own.
    engine::OrderedMap<std::string, int> _towerLevels;
    Vec3 _unbuiltHitBoxScale{1.f};
    Vec3 _unbuiltHitBoxPosition{1.f};
    bool _completeMarkeRreveal = false;
    Ref<GE_DefenderMine> _defenderMine;

    bool _distributeRoundsThoughMultipleTargets = false;

    bool _towerDisabled = false;
    float _disabledTimer = 0.f;
    float _disableRepairBuffer = 0.f;
    /// How far the turret has tipped over, 0 to 1.
    float _disableRXDrop = 0.f;
    float _disableRXDropSpeed = 0.f;
    /// The frames left of the present spark, and its two ends.
    float _disabledBolts = 0.f;
    Vec3 _dbpA{0.f};
    Vec3 _dbpB{0.f};
};
