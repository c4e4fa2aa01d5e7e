#pragma once
#include <memory>
#include <vector>

#include "engine/core/random.hpp"
#include "framework/object_pool.hpp"
#include "framework/sub_system.hpp"

class GE_BaseUnit;
class GE_ExplodedShrap;
class GE_FX_EnergyDischargeLine;
class GE_FX_ExplosionEntrail;
class QVDynamicMesh;
enum class ENUM_bulletCasingType;
enum class ENUM_gibType;

/// Makes the short-lived effects of a battle. The frequent ones come from pools filled at the start, and they thin
/// out as those run low, so that a heavy fight costs effects rather than frames.
class GE_SubSys_FXManager final : public QVSubSystem {
public:
    enum class blendMode { normal, addMode };
    using Trail = std::shared_ptr<GE_FX_ExplosionEntrail>;

    static inline Ref<GE_SubSys_FXManager> instance;
    /// Lets dying enemies break into pieces of their own model.
    static inline bool useSelfSourcedGibs = false;

    void init(QVCoreSystem* inParentSystem) override;
    /// Empties the coloured lines.
    void reset() override;
    void update() override;

    QVObjectPool& getShieldPool() { return *_objPool_shields; }
    void decrementShrapLimiter();
    /// Grows with each burst of shrapnel and holds back the next ones.
    float shrapLoad() const { return _globalShrapLimiterVal; }

    /// Without a material the dome keeps its last one.
    void createExplosionAtLocation(Vec3 inPosition, float explosionScale, const engine::MaterialPtr& explosionMaterial,
                                   const engine::Template* particlePrefab);
    void createShrapExplosionAt(Vec3 inLocation, int inShrapNum, float inExplosiveForce, ENUM_gibType gibType,
                                Vec3 inForceBias, bool useSmokeEntrails, bool useTrailLines, bool useSmokeyPuffs,
                                bool isInvisProxy);
    void createBulletCasingAt(Vec3 inLocation, int inShrapNum, float shrapChance, ENUM_bulletCasingType gibType,
                              Vec3 inForceBias);
    void createSelfSourcedGibsFrom(GE_BaseUnit* inUnit, float inExplosiveForce, ENUM_gibType gibType, Vec3 inForceBias,
                                   bool useSmokeEntrails, bool useTrailLines, bool useSmokeyPuffs, bool isLargeList);

    /// Puts a piece of debris near the point, turned any way, drawing from `chance`: the game's own for a piece that
    /// the game reads, such as an explosive gib.
    static void scatterAround(SceneObject& piece, Vec3 point, engine::Random& chance = engine::showRandom());

    /// A trail with a lifespan. The three attached kinds last as long as their object is active.
    Trail spawnExplosionEntrail(SceneObject& attachedObj);
    Trail attachedSmokeEntrailToObject(SceneObject& obj);
    Trail attachedPuffEntrailToObject(SceneObject& obj);
    Trail attachedLineTrailToObject(SceneObject& obj, Color inTrailColor);
    /// The trail of a flying piece, with a random lifespan.
    Trail attachDebrisTrail(SceneObject& piece);

    /// `inLinger` is in frames. The line has colour A at `inTo` and colour B at `inFrom`.
    void addGradientGeometryLine(blendMode inBlendMode, Vec3 inFrom, Vec3 inTo, float inLineWidth, Color lineColorA,
                                 Color lineColorB, float inLinger, float inFadeBy, bool useFeatheredEdge);
    /// A linger or fade of 0 stands for the usual one.
    void createXZLightningRay(Vec3 inA, Vec3 inB, Color inColor, int inNumRays, int inSegNum, float inSegVariance,
                              float inAngleVariance, float customLinger, float customFade);
    /// None when the pool is empty.
    GE_FX_EnergyDischargeLine* setEnergyDischargeLine(Vec3 sourcePosition, Vec3 targetPosition, float scaleXMultiplier);

    QVBaseObject* createSplatterAtLocation(Vec3 inPosition, float inScale);
    QVBaseObject* createAntiAirBurstAtLocation(Vec3 inPosition);
    QVBaseObject* createToonPuffAtLocation(Vec3 inPosition);
    void spawnLootCollectFX(Vec3 inPosition);
    QVBaseObject* spawnFromPrefab(const engine::Template* t, Vec3 inPosition);
    void createRandomBloodSplatterAtLocation(Vec3 inLocation);

private:
    using Pool = std::unique_ptr<QVObjectPool>;

    struct TrailStyle {
        bool smoke, line, puffs;
    };

    template <class Make>
    Pool fillPool(int count, Make make);
    Pool poolOf(int count, const engine::Template* prefab);
    Pool debrisPoolOf(int count, const std::vector<const engine::Template*>& prefabs);
    QVObjectPool& shrapnelPool(ENUM_gibType gibType);
    void attachStyledTrail(SceneObject& piece, TrailStyle style);
    GE_ExplodedShrap& breakOff(const engine::MeshRenderer& part, const GE_BaseUnit& unit, bool isLarge);

    /// False once the trail has ended.
    bool advanceTrail(GE_FX_ExplosionEntrail& trail);
    void leavePuffs(GE_FX_ExplosionEntrail& trail);
    void leaveSmoke(Vec3 position);

    std::vector<Trail> _explosionEntrails;
    float _globalShrapLimiterVal = 0.f;

    Pool _objPool_rocketTrails;
    Pool _objPool_energyDischargeLines;
    Pool _objPool_explosions_hemi;
    Pool _objPool_explosions_full;
    Pool _objPool_shields;
    Pool _objPool_shrap_fish;
    Pool _objPool_shrap_crab;
    Pool _objPool_shrap_horror;
    Pool _objPool_shrap_mechanical;
    Pool _objPool_shrap_pinata;
    Pool _objPool_shrap_impactBulletCasings;
    Pool _objPool_shrap_energyBulletCasings;

    Ref<QVBaseObject> _baseObj_dmesh_colorGeo_ADD;
    Ref<QVBaseObject> _baseObj_dmesh_colorGeo_NORM;
    Ref<QVDynamicMesh> _dmesh_colorGeo_ADD;
    Ref<QVDynamicMesh> _dmesh_colorGeo_NORM;
};
