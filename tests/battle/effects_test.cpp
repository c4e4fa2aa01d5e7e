/*
 * Sets off battle effects through the FX manager and the map in a running arena, then judges them
 * by what is live in the scene or by the value the call returned. Shrapnel, fireballs and shells
 * are counted by component type, and line trails by the triangles of their meshes. The checks
 * inside a test build on one another, because objects left by earlier calls still take up pool
 * room and still enter the counts.
 */
#include "battle/fx_manager.hpp"
#include "battle_fixture.hpp"
#include "data/assets.hpp"
#include "enemies/effects/explosions.hpp"
#include "enemies/effects/shrapnel.hpp"
#include "enemies/enemy.hpp"
#include "enemies/forces/blast_wave.hpp"
#include "enemies/forces/constant_field.hpp"
#include "enemies/gib_type.hpp"
#include "enemies/projectiles/mortar_shell.hpp"
#include "engine/scene/scene.hpp"
#include "framework/dynamic_mesh.hpp"
#include "units/towers/tower.hpp"

class Effects : public BattleTest {
protected:
    static GE_SubSys_FXManager& fx() { return *GE_SubSys_FXManager::instance; }
    template <class T>
    static int live() {
        return static_cast<int>(engine::scene().findAll<T>().size());
    }
    // Returns the growth in live pieces, not the total, so pieces of earlier bursts that are still
    // in the air do not distort the result.
    static int burst(int pieces) {
        const int before = live<GE_ExplodedShrap>();
        fx().createShrapExplosionAt({0.f, 50.f, 0.f}, pieces, 1.f, ENUM_gibType::fish, {}, false, false, false, false);
        return live<GE_ExplodedShrap>() - before;
    }
    // Sums over the whole scene, so a dynamic mesh from elsewhere would count as part of the
    // trail.
    static int lineTriangles() {
        int count = 0;
        for (const auto* mesh : engine::scene().findAll<QVDynamicMesh>()) count += mesh->triangleCount();
        return count;
    }
    static constexpr Vec3 offScreen{-100.f, -100.f, 0.f};
};

TEST_F(Effects, ShrapnelIsHeldBackByGorePerformanceLoadAndAnEmptyingPool) {
    GE_Main::SetGibsAmount(0);
    EXPECT_EQ(burst(10), 0);
    EXPECT_EQ(fx().shrapLoad(), 0.f);
    GE_Main::SetGibsAmount(3);
    EXPECT_EQ(burst(15), 30);

    GE_Main::currentPerformanceSetting = GE_Main::performanceSetting::low;
    EXPECT_EQ(burst(10), 3);
    GE_Main::SetGibsAmount(2);
    EXPECT_EQ(burst(10), 1);

    GE_Main::currentPerformanceSetting = GE_Main::performanceSetting::extreme;
    GE_Main::SetGibsAmount(3);
    // No frame passes between the bursts, so their pieces add up: 30 + 3 + 1 + 86 = 120 are live
    // after this one.
    EXPECT_EQ(burst(43), 86);
    EXPECT_EQ(burst(10), 10) << "the pool is two fifths full";
    // With 120 + 10 pieces out, a request for 1000 yields 70, which brings the live total to 200.
    EXPECT_EQ(burst(1000), 70);
    EXPECT_TRUE(waitUntil([] { return live<GE_ExplodedShrap>() == 0; }, 12.f));
}

TEST_F(Effects, ALowExplosionSitsOnTheGroundAndAnEmptyPoolShowsNothing) {
    const auto explode = [](float height) { fx().createExplosionAtLocation({0.f, height, 0.f}, 1.f, nullptr, BRAXOAssets::instance->fx_particleExplosionFire); };
    // The two heights straddle the limit: a blast at 19 is put down to 0, while one at 20 keeps
    // its height.
    explode(19.f);
    explode(20.f);
    const auto fireballs = engine::scene().findAll<GE_FX_ExplosionHemisphere>();
    ASSERT_EQ(fireballs.size(), 2u);
    EXPECT_EQ(fireballs[0]->y(), 0.f);
    EXPECT_EQ(fireballs[1]->y(), 20.f);

    // With the two above, 62 explosions have been asked for, and 51 particles exist.
    for (int i = 0; i < 60; ++i) explode(0.f);
    EXPECT_EQ(live<GE_FX_ExplosionParticle>(), 51);
}

TEST_F(Effects, ALineTrailGrowsOnlyWhileItsObjectMovesAndIsActive) {
    wait(1.f);
    SceneObject& rocket = SceneObject::create("rocket");
    fx().attachedLineTrailToObject(rocket, engine::colors::red);
    const auto fly = [&](float distance) {
        rocket.move({distance, 0.f, 0.f});
        step();
        return lineTriangles();
    };
    EXPECT_EQ(fly(5.f), 0);
    EXPECT_EQ(fly(1.f), 4);
    // The object is off for one frame and then jumps 50 units, yet the trail must not bridge the
    // gap, so the count stays at 4.
    rocket.setActive(false);
    fly(0.f);
    rocket.setActive(true);
    EXPECT_EQ(fly(50.f), 4);
}

TEST_F(Effects, TargetedAbilitiesReachOnlyWhatIsNearAndBuilt) {
    // At x = 249 the enemy is 251 from the first mark and 249 from the second. The cannon's aims
    // are 201 and 199 away.
    GE_BaseEnemy& enemy = dummy({249.f, 0.f, 0.f});
    EXPECT_FALSE(map().markEnemy({-2.f, 0.f, 0.f}, offScreen, nullptr, 5.f));
    EXPECT_TRUE(map().markEnemy({}, offScreen, nullptr, 5.f));
    EXPECT_TRUE(enemy.isMarked());
    EXPECT_FALSE(map().initiateSatCannon({48.f, 0.f, 0.f}, nullptr, 1.f));
    EXPECT_TRUE(map().initiateSatCannon({50.f, 0.f, 0.f}, nullptr, 1.f));

    GE_BaseTower& built = tower(towerArchType::gatling, {-100.f, 0.f, 0.f});
    units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
    EXPECT_FALSE(map().shieldHCAllyLocation({}, offScreen, nullptr, 1, 5.f)) << "the nearest is an empty build point";
    EXPECT_TRUE(map().shieldHCAllyLocation({-60.f, 0.f, 0.f}, offScreen, nullptr, 1, 5.f));
    EXPECT_TRUE(built.hasShield());
}

TEST_F(Effects, BadOrExhaustedKindsMakeNothing) {
    expectError("bad bomb type: water");
    expectError("bad wave type: teleport");
    expectError("couldn't make GE_DynamicForce_ConstantField type: quantum");
    map().spawnBombStrikeAtLocation({}, "water", 3);
    EXPECT_EQ(live<GE_MortarShell>(), 0);
    EXPECT_EQ(map().spawnBlastWave({}, ENUM_WaveType::teleport), nullptr);
    // Three fields of this kind can exist together; the fourth request returns null and gives the
    // error expected above.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(map().spawnConstantFieldAtLocation({}, nullptr, ENUM_FieldType::quantum) != nullptr, i < 3);
}
