#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/map/battle_camera.hpp"
#include "battle/map/ground_canvas.hpp"
#include "battle/map/ground_types.hpp"
#include "battle/map/selection_rings.hpp"
#include "framework/core_system.hpp"
#include "framework/object_pool.hpp"

class GE_BaseHero;
class GE_BaseTower;
class GE_BaseUnit;
class GE_DefenderMine;
class GE_DelayedDeployment;
class GE_DovaVoduHQ;
class GE_DynamicForce_BlastWave;
class GE_DynamicForce_ConstantField;
class GE_EditorWayPoint;
class GE_groundTargetWarningBlip;
class GE_HeroDataFile;
class GE_LandMine;
class GE_LevelArrangement;
class GE_LongRangeMissile;
class GE_SubSys_FXManager;
class GE_SubSys_MissionManager;
class GE_SubSys_UnitManager;
class GE_TowerPlacement;
class UIO_HUDMapMarker;
class WorldLook;
enum class ENUM_FieldType;
enum class ENUM_WaveType;
enum class towerArchType;

/// The battlefield: it loads a level, owns the three battle sub-systems, the camera and the ground, keeps the
/// mission's money, and decides when the mission is over. Its operations are in battle/map/, by topic.
class GE_GameMap final : public QVCoreSystem {
public:
    using GROUND_CONFIG_PROFILE = ::GROUND_CONFIG_PROFILE;
    using GROUND_TEXTURE = ::GROUND_TEXTURE;

    /// Set by `init`, near the end of loading.
    static inline Ref<GE_GameMap> instance;

    static void describe(engine::Fields<GE_GameMap>& fields);
    void init() override;
    void update() override;

    // Levels
    /// False, with an error that names the file, when the level or its mission cannot be played.
    bool loadMapAndMission(const std::string& mapName, const std::string& missionName);
    void startGame(QVBaseObject* obj);
    /// Ends a running soldier-down sequence.
    void closeGame() { _soldierDownSeq = 0.f; }
    void clearMap();
    GE_LevelArrangement* level() const;
    /// The origin, with a warning, for a name that the level lacks.
    Vec3 getPositionOfNamedNode(std::string_view inNodeName) const;
    GE_BaseTower* taggedTower(std::string_view tag) const;
    static void linkWPNodesInList(std::vector<GE_EditorWayPoint*>& ewpList, GE_EditorWayPoint* currentNode);

    // Money and results
    int buildMoney() const { return _buildMoney; }
    void giveBuildMoney(int inMoney);
    void giveKillMoney(int inMoney) { giveBuildMoney(inMoney); }
    void spendBuildMoney(int inVal);
    void spendAllBuildMoney() { spendBuildMoney(_buildMoney); }
    void giveXP(int inXP) { _pendingXP += inXP; }
    void TowerBuilt(towerArchType inTowerType);
    void TowerUpgraded() { _achievement_NoUpgrades = false; }
    /// Ends the mission once it is won or lost: rates it, pays for it and stores its record.
    void checkMissionParameters();
    void CalculateWinnings(bool won, int ratingDifference, int inRating);
    /// The slot key that is set once the level has been won.
    static std::string messagesSeenKey(int levelNum) { return "didShowMessagesOnLevel" + std::to_string(levelNum); }

    // Camera
    BattleCamera& camera() { return _camera; }
    void updateCamera(bool easeOverride) { _camera.update(easeOverride); }
    float zoom() const { return _camera.zoom(); }
    float mapZoom() const { return _camera.zoom(); }
    void setZoom(float zoom) { _camera.setZoom(zoom); }
    float getHitRadiusModiferFromZoomLevel() const { return (1.f - zoom()) * 0.7f + 1.f; }
    void shakeCamera(float inAmp) { _camera.shake(inAmp); }
    /// Does nothing: the camera's own step keeps the ground under a pinch.
    void approximateCameraCorrectionAfterZoomChange(float /*zoomDirection*/) {}
    void disablePan() { _camera.endPan(); }
    Vec2 getCamPosition() const;
    void targetCameraOnUnit(GE_BaseUnit* inUnit, float inFocusVal);
    void targetCameraOnObject(QVBaseObject* inObject, float inFocusVal) { _camera.focusOn(inObject, inFocusVal); }
    /// Writes the origin and returns false when there is no ground under the screen point.
    bool getGroundCoordinateFromScreenInput(Vec3 inInput, Vec3& wc) const;
    void setSelectionRingScale(float x, float y, float z) { _rings.ringScale = {x, y, z}; }

    bool handleDown(int tID, Vec3 tPosition) override;
    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    bool handleUp(int tID, Vec3 tPosition) override;
    bool handlePinchClose(float mag, float ratio, Vec3 centroid) override;
    bool handlePinchOpen(float mag, float ratio, Vec3 centroid) override;
    bool handleMouseWheel(float wDelta, Vec3 mousePosition) override;

    // Ground
    GroundCanvas& ground() { return _ground; }
    const std::vector<engine::TexturePtr>& getRTTGroundArray() const { return _ground.textures(); }
    void setDebrisForBake(GE_DynamicGroundRenderable* inObj, bool painted = true) {
        _ground.setDebrisForBake(*inObj, painted);
    }

    // Drop-ins
    /// Drops the squad on the level's drop points: the active team, or with `autoStart` the recommended classes.
    void spawnDovavodu(bool autoStart);
    void hideSpawnPlacements();
    static void initHeroBasics(GE_BaseHero* heroUnit, Vec3 inStartPosition);
    GE_DelayedDeployment* setTowerInstallationInMotion(GE_BaseTower* inTower, std::string_view inBuildName,
                                                       bool isUpgrade, bool isTransform, int inTransformPath);
    void handleCustomDeploy(std::string_view inTag);
    /// Those that a custom deploy may start, with the ones that have already landed.
    const std::vector<Ref<GE_DelayedDeployment>>& delayedTowerPlacements() const { return _delayedTowerPlacements; }

    // Mission scripting
    void handleEngineEvent(std::string_view inEventName, float inDuration);
    bool getWaitConditionMet(std::string_view inEventName);
    static bool isKnownWaitCondition(std::string_view name);
    /// A timer of -1 keeps the marker until `clearMarkers`.
    UIO_HUDMapMarker* createLabelledMapMarker(Vec3 inPosition, std::string_view inLabel, float inTimer,
                                              std::string_view inBoxSprite, float xOffset);
    void clearMarkers();

    // Heroes
    void setSoldierDown(GE_BaseHero* hero);
    void BigHeadMode();
    static void BigHeadMode(GE_BaseHero* hero);

    // Abilities. Those that need a target take the unit under the tap, else the nearest one, and give false or none
    // without one.
    bool shieldHCAllyLocation(Vec3 inLocation, Vec3 inScreenPosition, GE_BaseHero* inHero, int inRank,
                              float inLifespan);
    GE_DefenderMine* spawnDefenderMineAtLocation(Vec3 inLocation, GE_BaseHero* heroUnit, Vec3 inScreenPosition);
    bool ruinEnemyAtLocation(Vec3 inLocation, Vec3 inScreenPosition, float inDuration, float inDMG);
    bool markEnemy(Vec3 inLocation, Vec3 inScreenPosition, GE_BaseHero* inHero, float inLifespan);
    bool spawnLRMAtLocation(Vec3 inLocation, Vec3 inScreenPosition, GE_BaseHero* inHero, float lrmDMG);
    bool initiateSatCannon(Vec3 inLocation, GE_BaseHero* inHero, float inLifespan);
    void createRockethell(int numRockets);
    void spawnHellRocketAtTarget(GE_BaseUnit* inTarget);
    /// `inType` is "fire", "electro", "frag" or "deathpocalypse".
    void spawnBombStrikeAtLocation(Vec3 inLocation, std::string_view inType, int numBombs);
    /// Does nothing: a cluster bomb scatters its own bomblets.
    void spawnClusterBombsAtLocation(Vec3 /*inLocation*/, int /*inNumBombs*/) {}
    GE_groundTargetWarningBlip* createGroundWarningBlipAtLocation(Vec3 inPosition, bool inUseTimer);
    GE_LandMine* deployLandMine(Vec3 inLocation);
    GE_LandMine* deployFireMine(Vec3 inLocation);
    GE_DynamicForce_ConstantField* spawnConstantFieldAtLocation(Vec3 inLocation, GE_BaseUnit* inUnit,
                                                                ENUM_FieldType inType);
    GE_DynamicForce_BlastWave* spawnBlastWave(Vec3 inLocation, ENUM_WaveType inType);
    void genExplosiveGibs(Vec3 inPosition, int numGibs, float inDMG);
    void spawnAirSupportAtLocation(Vec3 inLocation, GE_BaseHero* heroUnit, float duration);

    Ref<engine::Camera> mapCamera;
    /// Mirrors `mapCamera` and draws the markers that float over the battle.
    Ref<engine::Camera> HUDOLCamera;
    Ref<engine::Light> mapLight;
    /// The light's intensity as the level set it.
    float lightIntensity = 0.55f;

    bool tutorialMode = false;
    /// While the fast-forward button is held, the map ignores touches.
    bool holdingFF = false;
    /// Game seconds since the start, for things that wave and flicker.
    float timeSig = 0.f;

    // The result of the mission, for the panels at its end.
    float MissionDuration = 0.f;
    bool wonLevel = false;
    int Rating = 0;
    int XpToGive = 0;
    int CoinsToGive = 0;
    int GemsToGive = 0;
    int WaveReached = 0;
    int BuildMoneyRemaining = 0;
    /// What each squad member was given, by squad slot; the experience panel only shows it.
    struct XpPayment {
        std::shared_ptr<GE_HeroDataFile> record;
        int amount;
        int row;
    };
    std::vector<XpPayment> ExperiencePaid;

private:
    std::unique_ptr<QVObjectPool> fieldPool(const engine::Template* prefab, int count);
    void applyLight(const WorldLook& look);

    // Loading
    void resetForNewLevel();
    bool placeLevel(const std::string& mapName);
    void setUpCamera();
    void setUpGroundLook();
    void readMarkers();
    void placeBuildPoint(SceneObject& marker);
    void prepareTaggedBuildPoint(const GE_TowerPlacement& placement, GE_BaseTower& tower, GE_DelayedDeployment& drop);
    void placeHQ();
    GE_DovaVoduHQ& dropInHQ();
    GE_BaseTower* mountHQTurret(GE_DovaVoduHQ& hq);
    void paintGround();
    bool loadMission(const std::string& missionName);

    // Drop-ins
    /// Only listed drop-ins can be started by a custom deploy; the HQ's is the one left off the list.
    enum class Listing { listed, unlisted };
    GE_DelayedDeployment& makeDeployment(GE_BaseUnit& unit, Vec3 position, Listing listing = Listing::listed);
    GE_DelayedDeployment& makeTowerDeployment(GE_BaseTower& tower);
    void deployHero(const std::shared_ptr<GE_HeroDataFile>& record, Vec3 dropPoint, int heroesBefore);
    static void standHeroAt(GE_BaseHero& hero, Vec3 position);

    // The end of a mission
    bool checkWin();
    bool checkLoss();
    void endMission();
    void payRewards(int previousStars);
    void payExperience();
    void reportAchievements();

    // Each frame
    void flickerDragHint();
    void killOffSurvivors();
    void helpDamagedHQ();
    void runSoldierDown();
    void showerGibs();
    void revealLessonMarkers();
    void countUnlockTap(Vec3 screenPoint);

    // Mission scripting
    struct Script;

    // Abilities
    GE_BaseUnit* pickEnemy(Vec3 location, Vec3 screenPosition) const;
    GE_BaseUnit* pickAlly(Vec3 location, Vec3 screenPosition) const;

    // Set in the scene
    Ref<SceneObject> groundCollider;
    Ref<SceneObject> groundDecals;
    const engine::Shader* groundShader = nullptr;
    engine::MaterialPtr shadowMaterial;
    Ref<WorldLook> steamcrustLook;
    Ref<WorldLook> horrorLook;
    Ref<WorldLook> roboLook;

    bool initialised = false;
    Ref<GE_SubSys_UnitManager> _unitManager;
    Ref<GE_SubSys_FXManager> _fxManager;
    Ref<GE_SubSys_MissionManager> _missionManager;
    BattleCamera _camera;
    GroundCanvas _ground;
    SelectionRings _rings;
    std::unique_ptr<QVObjectPool> _objPool_disruptionFields;
    std::unique_ptr<QVObjectPool> _objPool_quantumFields;
    std::unique_ptr<QVObjectPool> _objPool_cloakingFields;

    Ref<GE_LevelArrangement> _lvl;
    Vec3 _hqPosition{0.f};
    std::map<std::string, Vec3, std::less<>> _namedPositionNodes;
    std::map<std::string, Ref<GE_BaseTower>, std::less<>> _identifiableTowers;
    std::vector<Ref<GE_DelayedDeployment>> _delayedTowerPlacements;
    std::vector<std::string> _handHoldDeployments;
    std::vector<Ref<UIO_HUDMapMarker>> _mapMarkers;
    /// A lesson's markers, hidden until the camera has come to rest where the lesson framed it.
    std::vector<Ref<UIO_HUDMapMarker>> _lessonMarkersAwaitingCamera;
    Ref<QVBaseObject> _panDragHint;

    int _buildMoney = 0;
    float _buildMoneyMultiplyer = 1.f;
    /// Counted, but a mission's XP comes from its level and stars alone.
    int _pendingXP = 0;
    bool rewardGivenThisLevel = false;
    bool _achievement_TowerBuilt = false;
    bool _achievement_OnlyRockets = false;
    bool _achievement_NoUpgrades = false;

    /// A boss is down, and the remaining enemies die one a second.
    bool _enemyApocalypseMode = false;
    float _enemyApocalypseTimer = 0.f;
    /// Real seconds left of the slow motion after a hero's death.
    float _soldierDownSeq = 0.f;
    /// The record, because the hero itself is gone by the time the sequence ends.
    std::shared_ptr<GE_HeroDataFile> _deadHeroRecord;

    /// The spot in the tutorial that unlocks every level when it is tapped often enough.
    static constexpr Vec3 _levelCheatLoc{-54.f, 0.f, 251.f};
    int _levelUnlockCheatNum = 0;
    /// Seconds left of the shower of gibs that confirms it.
    float _levelCheatGibNum = 0.f;
};
