#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/waypoints.hpp"
#include "engine/core/ordered_map.hpp"
#include "framework/sub_system.hpp"

class GE_BaseActiveAbility;
class GE_BaseEnemy;
class GE_BaseHCIVehicle;
class GE_BaseHero;
class GE_BaseTower;
class GE_BaseUnit;
class GE_DovaVoduHQ;

/// Knows every live combatant: spawns them, answers questions about them, and holds the selection and the paths.
class GE_SubSys_UnitManager final : public QVSubSystem {
public:
    using Units = std::vector<Ref<GE_BaseUnit>>;

    static inline Ref<GE_SubSys_UnitManager> instance;

    void init(QVCoreSystem* inParentSystem) override;
    /// Forgets the selection and the paths. Units leave the lists by being destructed.
    void reset() override;
    void update() override;

    // Spawning. A template of the wrong kind gives an error and none.
    /// None as well when the map lacks the path.
    GE_BaseEnemy* spawnEnemyFromPrefab(const engine::Template* prefab, int pathID);
    GE_BaseTower* spawnTowerFromPrefab(const engine::Template* prefab);
    GE_BaseHCIVehicle* spawnHCIVehicle(const engine::Template* prefab, Vec3 inLocation);
    GE_DovaVoduHQ* spawnHQ(const engine::Template* prefab);
    GE_BaseHero* spawnHeroFromPrefab(const engine::Template* prefab);
    GE_BaseHero* spawnVillainFromPrefab(const engine::Template* prefab);
    /// A clone is in no list, so nothing targets or selects it.
    GE_BaseHero* createScientistCloneOf(GE_BaseHero* inHero, bool hasCloneExpiry, float durationModifier);
    void removeObject(QVBaseObject* obj);

    // The live lists. Damage can add to them and shorten them, so a walk that deals any goes by index or over a copy.
    /// Sorted now and then so that those nearest the HQ come first.
    const Units& getEnemies() const { return _enemies; }
    const Units& getVillains() const { return _villains; }
    const Units& getHeroes() const { return _heroes; }
    /// Empty build points and the HQ's turret included.
    const Units& getTowers() const { return _towers; }
    const Units& getHCIVehicles() const { return _hciVehicles; }
    GE_DovaVoduHQ* getHQ() const;
    GE_BaseHero* getHero(int heroSlot) const;

    GE_BaseTower* getClosestTowerToLocationWithMaxRadius(Vec3 inLocation, float inRadius,
                                                         const GE_BaseUnit* inExcludedUnit) const;
    GE_BaseUnit* getClosestHCAllyToLocationWithMaxRadius(Vec3 inLocation, float inRadius,
                                                         const GE_BaseUnit* inExcludedUnit) const;
    GE_BaseUnit* getClosestEnemyToLocationWithMaxRadius(Vec3 inLocation, float inRadius) const;
    GE_BaseUnit* findEntityByScreenPosition(Vec3 inPosition, engine::LayerMask hitMask) const;
    GE_BaseUnit* findUnitAtScreenPosition(Vec3 inPosition) const;
    GE_BaseUnit* findEnemyByScreenPosition(Vec3 inPosition) const;
    /// Whether the point is open ground that no tower stands on and no other hero is heading for.
    bool validateTargetMovePosition(Vec3 inPosition, const GE_BaseUnit* exludeUnit) const;

    /// Full damage at the centre, half at the edge. Villains are not hit.
    void dealEnemySplashDamageAtLocation(Vec3 inLocation, float dmgPhysical, float dmgEnergy, float dmgFire,
                                         float outerRange, GE_BaseUnit* sourceUnit, bool affectGroundUnits,
                                         bool affectAirUnits);
    /// Hurts the player's side, falling off to nothing at the edge.
    void dealDovaVoduSplashDamageAtLocation(Vec3 inLocation, float dmgPhysical, float dmgEnergy, float dmgFire,
                                            float outerRange, GE_BaseUnit* sourceUnit, bool affectGroundUnits,
                                            bool affectAirUnits);

    // Paths
    void addWaypoint(const GE_EditorWayPoint& inWP);
    bool checkPathExists(int inPath) const { return _mapPaths.contains(inPath); }
    std::vector<WaypointPath> getMapPaths() const;
    WaypointPath getWaypointsForPathID(int inPath) const;

    // Selection
    void selectUnit(GE_BaseUnit* inUnit, bool centerCamera);
    void deselectUnits();
    void selectAllHeroes();
    void selectHQ();
    const Units& getSelectedUnits() const { return _selectedUnits; }
    GE_BaseUnit* getSelectedEnemy() const;
    bool unitIsContainedInSelectedUnitsArray(const GE_BaseUnit* matchedUnit) const;

    /// Makes the ability wait for a tap on its target; a second call with the same one cancels it.
    void prepAbility(std::shared_ptr<GE_BaseActiveAbility> ability, bool preview);
    void clearPreppedAbility();
    /// The armed ability, which no longer waits for a place.
    std::shared_ptr<GE_BaseActiveAbility> takePreppedAbility() { return std::exchange(_preppedHeroAbility, nullptr); }
    const std::shared_ptr<GE_BaseActiveAbility>& getPreppedAbility() const { return _preppedHeroAbility; }

    bool handleDown(int tID, Vec3 tPosition) override;
    bool handleUp(int tID, Vec3 tPosition) override;
    bool handleHover(int tID, Vec3 tPosition) override;

    // For the developer console
    void killEnemies();
    void killUnitByName(std::string_view inName);
    void hellabaddass();

private:
    template <class Kind>
    Kind* spawn(const engine::Template* prefab, std::string_view operation, std::string_view kindName);
    GE_BaseHero* spawnHero(const engine::Template* prefab, std::string_view operation, Units& side);
    void sortEnemiesWhenDue();

    bool selectAllyAt(Vec3 screenPoint);
    void selectEnemyAt(Vec3 screenPoint);
    void selectOnly(GE_BaseUnit* unit, bool centerCamera);
    Vec3 aimedScreenPoint(Vec3 upPosition) const;
    GE_BaseHero* firstSelectedHero() const;
    void orderSelectionTo(Vec3 groundPoint);
    void reportIllegalPointerTarget();
    void handleRightClick();
    void handleHotkeys();

    Units _enemies;
    Units _villains;
    Units _heroes;
    Units _towers;
    Units _hciVehicles;
    Ref<GE_DovaVoduHQ> _hq;
    float _enemySortTimer = 0.f;

    engine::OrderedMap<int, std::shared_ptr<std::vector<GE_PathWayPoint>>> _mapPaths;
    int wpNodeIndex = 0;

    Units _selectedUnits;
    Ref<GE_BaseUnit> _selectedEnemy;
    Ref<GE_BaseUnit> _downUnit;
    /// The finger came down on the message panel: its tap ends there, though its drag still moves the camera.
    bool _downOnMessage = false;
    /// Where the finger came down, the ground under it then, and the view it was seen in.
    Vec3 _downPosition{0.f};
    std::optional<Vec3> _downGround;
    engine::Mat4 _downView{1.f};
    std::shared_ptr<GE_BaseActiveAbility> _preppedHeroAbility;
};
