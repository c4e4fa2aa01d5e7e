/*
 * Flies single projectiles through a running arena and judges them by the health their targets
 * lose. Most tests place targets, launch a named prefab, step the game until the projectile is
 * gone, then compare losses. Projectiles and mines are held through Ref, which turns false once
 * the object no longer exists, so a test can wait for that or assert on it. The mine and the bomb
 * strike come from the game map instead and are timed with plain waits.
 */
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "enemies/enemy.hpp"
#include "enemies/projectiles/land_mine.hpp"
#include "enemies/projectiles/warning_blip.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "hud/gameplay_screen.hpp"
#include "support/arena_test.hpp"
#include "support/vector_matchers.hpp"
#include "units/combat_math.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"

namespace {

class ProjectileTest : public ArenaTest {
protected:
    static constexpr Vec3 muzzle{0.f, 70.f, 0.f};

    /// Along +z, with 100 energy damage.
    static Ref<GE_BaseProjectile> launch(std::string_view name, GE_BaseUnit& target, Vec3 from = muzzle) {
        auto* shot =
            GE_GameMap::instance->createTypedObjectFromPrefab<GE_BaseProjectile>(engine::templates::find(name));
        shot->launch(from, aroundUp(0.f), &target, 1.f, 1.f, nullptr, Vec3(0.f));
        // Set after launch(), so that these numbers hold whatever launch() put there: a full hit
        // is worth 100, and the thresholds in the tests are parts of that.
        shot->dmgPhysical = shot->dmgFire = 0.f;
        shot->dmgEnergy = 100.f;
        return shot;
    }

    /// Where it was last seen.
    Vec3 follow(Ref<GE_BaseProjectile> shot) {
        // The shot must still exist on entry, since its position is read before the first check.
        Vec3 place = shot->position();
        EXPECT_TRUE(waitUntil(
            [&] {
                // Refreshed only while the shot lives, so the last value survives its end. If the
                // time runs out the test fails, but the place is still returned.
                if (shot) place = shot->position();
                return !shot;
            },
            8.f));
        return onGround(place);
    }
};

TEST_F(ProjectileTest, EverythingThatFliesFindsATargetInAnyDirection) {
    for (const char* name :
         {"projectile_rocket", "projectile_rocketHeavy", "projectile_needle", "projectile_styxRocket",
          "projectile_airToGround", "projectile_disruptorBall", "projectile_pellet"}) {
        // Straight ahead, off to the side and diagonally behind, as each shot starts out along +z.
        for (const Vec3 place : {Vec3(0, 0, 600), Vec3(130, 0, 0), Vec3(-300, 0, -300)}) {
            GE_BaseUnit& target = dummy(place);
            follow(launch(name, target));
            EXPECT_GT(healthLost(target), 60.f) << name << " at " << place.x;
            // Removed so that the next shot meets only its own target.
            target.destruct();
        }
    }
    EXPECT_TRUE(engine::scene().findAll<GE_groundTargetWarningBlip>().empty());
}

TEST_F(ProjectileTest, GrenadesLandNearTheirTargets) {
    for (const char* name : {"projectile_grenade", "projectile_clusterBomb", "projectile_clusterBomblet"}) {
        for (const float range : {200.f, 280.f, 360.f, 440.f, 520.f}) {
            GE_BaseUnit& target = dummy({range, 0.f, 0.f});
            follow(launch(name, target));
            EXPECT_GT(healthLost(target), 50.f) << name << " at " << range;
            target.destruct();
        }
    }
}

TEST_F(ProjectileTest, WhatEnemiesLaunchHurtsOnlyTheCompany) {
    GE_BaseTower& target = tower(towerArchType::healthGun, {330.f, 0.f, 0.f});
    const GE_BaseUnit& fellow = dummy({330.f, 0.f, 30.f});
    for (const char* name :
         {"projectile_enemyRocket", "projectile_enemyGrenade", "projectile_enemyMeat", "projectile_eyeball"}) {
        // Healed between shots, so that damage from an earlier projectile does not count towards
        // the 20 that this one must do.
        target.heal(1.f);
        follow(launch(name, target));
        EXPECT_GT(healthLost(target), 20.f) << name;
    }
    // The fellow stands 30 from the tower through all four bursts, and must not lose anything to
    // any of them.
    EXPECT_EQ(healthLost(fellow), 0.f);
}

TEST_F(ProjectileTest, ARocketWhoseTargetVanishesAtOnceFliesToWhereItStood) {
    const Vec3 place{500.f, 0.f, 400.f};
    for (const char* name : {"projectile_rocket", "projectile_LRM"}) {
        GE_BaseUnit& flyer = dummy(place);
        GE_BaseUnit& wingman = dummy(place);
        flyer.airBourne = wingman.airBourne = true;
        const GE_BaseUnit& walker = dummy(place);
        const Ref<GE_BaseProjectile> shot = launch(name, flyer, {500.f, 70.f, 0.f});
        // Held still until the target is gone, so that the rocket has to fly the whole way without
        // it.
        shot->setEnabled(false);
        flyer.destruct();
        step();
        shot->setEnabled(true);
        EXPECT_THAT(follow(shot), IsNear(place, 100.f)) << name;
        // The wingman and the walker share the spot. Only the airborne one may be hurt, so the
        // rocket still bursts as one aimed at a flyer.
        EXPECT_GT(healthLost(wingman), 0.f);
        EXPECT_EQ(healthLost(walker), 0.f);
    }
}

TEST_F(ProjectileTest, AMissileMarksItsTargetWhileThatLives) {
    GE_BaseUnit& target = dummy({});
    // Starts far off, so that the missile is still on its way when the marker is looked up and
    // when the target dies.
    launch("projectile_LRM", target, {0.f, 2500.f, -2000.f});
    step(3);
    const Ref<SceneObject> marker = UI_Screen_Gameplay::instance->object().findNamed("mapHUD_enemySeekerMarker");
    ASSERT_TRUE(marker);
    EXPECT_GT(marker->get<engine::MeshRenderer>()->sharedMesh()->colors().at(0).a, 0.5f);
    target.destruct();
    step(2);
    EXPECT_FALSE(marker);
}

TEST_F(ProjectileTest, AStyxRocketSplitsOnlyWhenThereAreOtherEnemies) {
    GE_BaseUnit& unlisted = dummy({0.f, 0.f, 300.f});
    // Out of the manager's list the unit can still be aimed at, but does not count as an enemy to
    // split for.
    GE_SubSys_UnitManager::instance->removeObject(&unlisted);
    follow(launch("projectile_styxRocket", unlisted));
    EXPECT_TRUE(engine::scene().findAll<GE_BaseProjectile>().empty());

    dummy({600.f, 0.f, 0.f});
    follow(launch("projectile_styxRocket", unlisted));
    const auto children = engine::scene().findAll<GE_BaseProjectile>();
    ASSERT_EQ(children.size(), 5u);
    // The 100 damage is shared among the five children: 100 / 5 = 20.
    EXPECT_FLOAT_EQ(children.front()->dmgEnergy, 20.f);
}

TEST_F(ProjectileTest, BallsAndPelletsWaitOutAPause) {
    GE_BaseUnit& target = dummy({300.f, 0.f, 0.f});
    stepPaused(2);
    const Ref<GE_BaseProjectile> ball = launch("projectile_disruptorBall", target);
    const Ref<GE_BaseProjectile> pellet = launch("projectile_pellet", target);
    step(60);
    EXPECT_EQ(healthLost(target), 0.f);
    EXPECT_THAT(ball->position(), IsNear(muzzle));
    EXPECT_THAT(pellet->position(), IsNear(muzzle));
}

TEST_F(ProjectileTest, ABallAimedAtTheCompanyDoesWithoutAnHQ) {
    engine::templates::define(R"(
        <template name="hostileBall" extends="projectile_disruptorBall"><GE_DisruptorBall targetFaction="dovavodu"/></template>)");
    GE_SubSys_UnitManager::instance->getHQ()->destruct();
    step();
    GE_BaseUnit& target = tower(towerArchType::healthGun, {300.f, 0.f, 0.f});
    follow(launch("hostileBall", target));
    EXPECT_GT(healthLost(target), 0.f);
}

TEST_F(ProjectileTest, AMineIgnoresFlyersAndAChargeDoublesItsSplash) {
    const Ref<GE_LandMine> mine = GE_GameMap::instance->deployFireMine({});
    mine->dmgFire = 1000.f;
    GE_BaseUnit& flyer = dummy({});
    flyer.airBourne = true;
    for (int frame = 0; frame < 700; ++frame) mine->supercharge(0.f);
    wait(1.f);
    // A flyer has been right above the mine all this time without setting it off; the walker
    // placed next does so within two steps.
    ASSERT_TRUE(mine);
    const GE_BaseUnit& walker = dummy({});
    step(2);
    EXPECT_FALSE(mine);
    EXPECT_EQ(healthLost(walker), 2500.f);
    EXPECT_EQ(healthLost(flyer), 0.f);
}

TEST_F(ProjectileTest, ABombBurstsAmongFlyersOrElseOnTheGround) {
    const GE_BaseUnit& walker = dummy({});
    GE_BaseUnit& flyer = dummy({});
    flyer.airBourne = true;
    GE_GameMap::instance->spawnBombStrikeAtLocation({}, "fire", 1);
    wait(3.f);
    EXPECT_GT(healthLost(flyer), 0.f);
    // With a flyer there the burst must spare the ground entirely. This also leaves the walker
    // unhurt, so any loss after the second strike is due to that one.
    EXPECT_EQ(healthLost(walker), 0.f);
    flyer.destruct();
    GE_GameMap::instance->spawnBombStrikeAtLocation({}, "fire", 1);
    wait(3.5f);
    EXPECT_GT(healthLost(walker), 0.f);
    EXPECT_TRUE(engine::scene().findAll<GE_groundTargetWarningBlip>().empty());
}

}  // namespace
