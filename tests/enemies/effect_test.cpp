/*
 * Measures how long battle effects last, whom they hurt and whether they clean up after
 * themselves. Many tests spawn an effect through the map or the effect manager and count frames
 * until no object of its type is left, so the expected numbers depend on the length of the
 * fixture's default step. SetUp lets the landing dust run out first, since it would distort later
 * counts of objects and of its own effect type. Where reuse matters, the same effect is run again
 * and must behave as it did the first time.
 */
#include "battle/fx_manager.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "enemies/effects/explosions.hpp"
#include "enemies/effects/fading.hpp"
#include "enemies/effects/loot.hpp"
#include "enemies/effects/shrapnel.hpp"
#include "enemies/enemy.hpp"
#include "enemies/forces/blast_wave.hpp"
#include "enemies/forces/constant_field.hpp"
#include "enemies/forces/sat_cannon.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "support/arena_test.hpp"
#include "units/battle_access.hpp"

namespace {

class EffectTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The dust of the HQ's landing.
        framesUntilNo<GE_FX_GenericTimedAutoDestruct>();
    }

    template <class Effect>
    static std::vector<Effect*> all() {
        return engine::scene().findAll<Effect>();
    }

    // Stops at 1000 frames, so an effect that never ends gives a wrong number instead of hanging
    // the test. It returns 0 if there is nothing to wait for, so a check for an upper limit alone
    // does not prove that the effect existed.
    template <class Effect>
    int framesUntilNo() {
        int frames = 0;
        for (; !all<Effect>().empty() && frames < 1000; ++frames) step();
        return frames;
    }

    // Three frames run under the new scale before the caller spawns anything.
    void setTimeScale(float scale) {
        GE_Main::instance->debugTimeScaleMultiplier = scale;
        step(3);
    }
};

TEST_F(EffectTest, AWaveActsOnceOnThoseWhoWereThereWithinItsReach) {
    const GE_BaseUnit& inside = dummy({800.f, 0.f, 0.f});
    const GE_BaseUnit& outside = dummy({950.f, 0.f, 0.f});
    GE_DynamicForce_BlastWave& wave = *GE_GameMap::instance->spawnBlastWave({}, ENUM_WaveType::shock);
    // The values are set on the live wave after it was spawned, but before the first frame moves
    // it.
    wave.energyDMG = 100.f;
    wave.effectDuration = 5.f;
    // The latecomer stands at the centre of the wave but appears after it, and has to be spared:
    // the wave acts on those present when it was spawned.
    const GE_BaseUnit& latecomer = dummy({});
    EXPECT_NEAR(framesUntilNo<GE_DynamicForce_BlastWave>(), 64, 1);
    EXPECT_EQ(healthLost(inside), 100.f);
    EXPECT_TRUE(inside.hasSlowEffect());
    // One sum checks both units, the one out of reach and the one that came too late.
    EXPECT_EQ(healthLost(outside) + healthLost(latecomer), 0.f);
}

TEST_F(EffectTest, AQuantumFieldBurnsByTimeUntilItHasFaded) {
    const GE_BaseUnit& inside = dummy({300.f, 0.f, 0.f});
    const GE_BaseUnit& outside = dummy({350.f, 0.f, 0.f});
    auto& field = *GE_GameMap::instance->spawnConstantFieldAtLocation({}, nullptr, ENUM_FieldType::quantum);
    field.fieldRank = 3;
    // Thirty steps of a thirtieth make one second, so the 10,200 below is the damage per second at
    // rank 3. The dummy at 300 is within the field, the one at 350 outside.
    step(30, 1.f / 30.f);
    EXPECT_NEAR(healthLost(inside), 10200.f, 5.f);
    wait(2.f);
    // Ending the life span does not remove the field at once: it takes about 200 more frames to
    // fade.
    field.lifeSpan = 0.f;
    EXPECT_NEAR(framesUntilNo<GE_DynamicForce_ConstantField>(), 200, 2);
    EXPECT_EQ(healthLost(outside), 0.f);
}

TEST_F(EffectTest, TheSatelliteStrikesUntilItsTimeIsUpAndItsBeamFadesAtAnySpeed) {
    const GE_BaseUnit& target = dummy({});
    setTimeScale(2.f);
    ASSERT_TRUE(GE_GameMap::instance->initiateSatCannon({}, nullptr, 3.f));
    const auto* beam =
        all<GE_DynamicForce_SatCannon>().front()->object().findNamed("trailLine")->get<engine::MeshRenderer>();
    // The wait ends on the frame of the first strike, so the loss below is that of a single
    // strike, 7,400.
    ASSERT_TRUE(waitUntil([&] { return healthLost(target) > 0.f; }));
    EXPECT_EQ(healthLost(target), 7400.f);
    const float atLanding = beam->sharedMaterial()->color.a;
    step(4);
    // The beam must lose more than 30 percent of its opacity within four frames of the strike,
    // here at double speed.
    EXPECT_LT(beam->sharedMaterial()->color.a, atLanding * 0.7f);
    EXPECT_LT(framesUntilNo<GE_DynamicForce_SatCannon>(), 90);
    // Dividing by the damage of one strike gives the number of strikes, seven to nine.
    EXPECT_NEAR(healthLost(target) / 7400.f, 8.f, 1.f);
}

TEST_F(EffectTest, AnEnergyLineLastsAsLongInSlowMotionAndOnReuse) {
    // At half speed the line needs twice the frames, 36 instead of 18, for the same game time. The
    // third case repeats the first, to show that a line used again starts afresh.
    for (const auto& [timeScale, frames] : {std::pair{1.f, 18}, {0.5f, 36}, {1.f, 18}}) {
        setTimeScale(timeScale);
        fxManager().setEnergyDischargeLine({}, {0.f, 0.f, 300.f}, 1.f);
        EXPECT_NEAR(framesUntilNo<GE_FX_EnergyDischargeLine>(), frames, 2);
    }
}

TEST_F(EffectTest, ExplosionsCleanUpAndNeverWearOutTheirPoolOrMaterial) {
    const int objects = engine::scene().objectCount();
    // This is a copy of the colour. The explosions share the asset's material, so a fade that
    // wrote to the asset itself would show in the comparison below.
    const Color flame = BRAXOAssets::instance->mat_fire->color;
    // The second round must again show all 50 explosions at once and last as long as the first.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 50; ++i) explodeAt({}, 2.f, ExplosionLook::fire);
        step();
        ASSERT_EQ(all<GE_FX_ExplosionHemisphere>().size(), 50u);
        EXPECT_NEAR(framesUntilNo<GE_FX_ExplosionHemisphere>(), 60, 2);
    }
    EXPECT_EQ(BRAXOAssets::instance->mat_fire->color, flame);
    // Other remains of the explosions outlast the hemispheres, so the object count is compared
    // after they have had time to go.
    wait(3.5f);
    EXPECT_EQ(engine::scene().objectCount(), objects);
}

TEST_F(EffectTest, GibsComeToRestNearbyAndExplosiveOnesGoOffOnLanding) {
    const GE_BaseUnit& bystander = dummy({});
    fxManager().createShrapExplosionAt({0.f, 50.f, 0.f}, 10, 0.75f, ENUM_gibType::crab, {}, false, false, false, false);
    wait(4.f);
    // With no gibs left the loop below would check nothing and still pass.
    ASSERT_FALSE(all<GE_ExplodedShrap>().empty());
    for (const GE_ExplodedShrap* gib : all<GE_ExplodedShrap>()) {
        EXPECT_LT(length(gib->position()), 450.f);
        EXPECT_NEAR(gib->y(), 5.f, 8.f);
    }
    EXPECT_LT(framesUntilNo<GE_ExplodedShrap>(), 500);
    EXPECT_EQ(healthLost(bystander), 0.f);

    // They come down in a wide ring.
    std::vector<GE_BaseUnit*> ring;
    // The angles run from 0 to 5.6 in steps of 0.8 radians, which puts eight dummies on a circle
    // of radius 220.
    for (float angle = 0.f; angle < 6.2f; angle += 0.8f)
        ring.push_back(&dummy(Vec3(std::cos(angle), 0.f, std::sin(angle)) * 220.f));
    GE_GameMap::instance->genExplosiveGibs({0.f, 50.f, 0.f}, 12, 100.f);
    EXPECT_LT(framesUntilNo<GE_ExplodedShrap>(), 280);
    // One hurt dummy is enough, as the test does not fix where each gib lands.
    EXPECT_TRUE(std::ranges::any_of(ring, [](const GE_BaseUnit* unit) { return healthLost(*unit) > 0.f; }));
}

TEST_F(EffectTest, DebrisFliesAgainAfterLyingAsAStain) {
    const auto burst = [] {
        fxManager().createShrapExplosionAt({0.f, 50.f, 0.f}, 100, 1.f, ENUM_gibType::fish, {}, false, false, false,
                                           false);
    };
    // Counts the gibs whose body is kinematic, which physics no longer moves. The temporary list
    // may be passed straight in, because count_if returns a number and no iterator into it.
    const auto lying = [] {
        return std::ranges::count_if(all<GE_ExplodedShrap>(),
                                     [](const GE_ExplodedShrap* gib) { return gib->rb->isKinematic; });
    };
    burst();
    wait(3.f);
    EXPECT_GT(lying(), 0);
    // Waits until the first burst has gone completely, so that the count after the second burst
    // covers new debris alone.
    framesUntilNo<GE_ExplodedShrap>();
    burst();
    // Debris from the second burst must be moving and wear mat_unit again, with nothing left of
    // its former state as a stain.
    step(2);
    EXPECT_EQ(lying(), 0);
    for (const auto* gib : all<GE_ExplodedShrap>())
        EXPECT_EQ(gib->object().get<engine::MeshRenderer>()->sharedMaterial()->name, "mat_unit");
}

TEST_F(EffectTest, LootShrinksAwayUnlessItIsCollected) {
    const auto drop = [] {
        return GE_GameMap::instance->createTypedObjectFromPrefab<GE_CashLoot>(BRAXOAssets::instance->lootCoin);
    };
    // Collecting the coin leaves a short timed effect behind, whose frames are counted next.
    drop()->collect();
    EXPECT_NEAR(framesUntilNo<GE_FX_GenericTimedAutoDestruct>(), 25, 2);
    drop()->object().setPosition({0.f, 20.f, 0.f});
    // The second coin is left alone: it lies for twenty seconds and then shrinks away within about
    // 22 frames.
    wait(20.f);
    EXPECT_NEAR(framesUntilNo<GE_CashLoot>(), 22, 2);
}

TEST_F(EffectTest, AFireballCoolsToSmokeAndGoes) {
    QVBaseObject* blob = GE_GameMap::instance->createObjectFromPrefab(engine::templates::find("fx_fireBlob"));
    const auto& skin = *blob->object().get<engine::MeshRenderer>();
    wait(1.f);
    // Compares pointers: the blob must wear the shared smoke material itself, not a copy of it.
    EXPECT_EQ(skin.sharedMaterial(), BRAXOAssets::instance->mat_fx_colorgeo_NORM);
    EXPECT_NEAR(framesUntilNo<GE_FX_FireBlob>(), 20, 2);
}

}  // namespace
