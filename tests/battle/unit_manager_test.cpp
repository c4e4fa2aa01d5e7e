/*
 * Puts the unit manager through spawning, searching for towers, judging move targets, splash
 * damage, and turning taps on the screen into selections, orders and abilities. Taps are aimed at
 * points in the world, so the fixture first brings the camera to rest at a fixed place. Many
 * distances lie just inside or just outside a limit, and changing a radius in the game means
 * working them out again. The last test uses the steering ray fan directly.
 */
#include "battle/steering.hpp"
#include "battle_fixture.hpp"
#include "data/assets.hpp"
#include "enemies/enemy.hpp"
#include "engine/scene/scene.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "units/towers/tower.hpp"

using enum ENUM_HeroClass;
using testing::ElementsAre;

class UnitManager : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A shake or a camera still gliding to its target would shift the point on the screen that
        // belongs to a place in the world, and taps would miss. The base SetUp has to run first,
        // because map() is used here.
        map().shakeCamera(0.f);
        map().camera().setTarget({0.f, 0.f, -1000.f});
        map().updateCamera(true);
    }
    // Raised 30 above the foot, so that a tap meets the body and not the ground.
    static Vec3 chestOf(const GE_BaseUnit& unit) { return unit.position() + Vec3(0.f, 30.f, 0.f); }
};

TEST_F(UnitManager, AFailedSpawnLeavesNothingBehind) {
    expectError("spawnEnemy - couldn't cast tower_installPoint as GE_BaseEnemy");
    // The object count reveals a half-made object that enemyCount() would miss, because it never
    // became an enemy.
    const int objects = engine::scene().objectCount();
    EXPECT_EQ(units().spawnEnemyFromPrefab(BRAXOAssets::instance->tower_installPoint, 0), nullptr);
    EXPECT_EQ(units().spawnEnemyFromPrefab(BRAXOAssets::instance->getEnemyTransformByLookup("deathCod"), 5), nullptr);
    EXPECT_EQ(engine::scene().objectCount(), objects);
    EXPECT_EQ(enemyCount(), 0);
}

TEST_F(UnitManager, FindsTheNearestTowerByThePointBehindItsFoot) {
    GE_BaseTower& first = tower(towerArchType::gatling, {-100.f, 0.f, -50.f});
    GE_BaseTower& second = tower(towerArchType::gatling, {100.f, 0.f, -50.f});
    // Measured from the foot both towers would be about 112 away. Measured from the point 50
    // further along z they are exactly 100 away, which a limit of 100 excludes and 101 includes.
    EXPECT_EQ(units().getClosestTowerToLocationWithMaxRadius({}, 100.f, nullptr), nullptr);
    EXPECT_EQ(units().getClosestTowerToLocationWithMaxRadius({}, 101.f, nullptr), &first);
    // The third argument is left out of the search. With both towers equally far, the one built
    // first is preferred.
    EXPECT_EQ(units().getClosestTowerToLocationWithMaxRadius({}, 101.f, &first), &second);
    first.object().setActive(false);
    EXPECT_EQ(units().getClosestTowerToLocationWithMaxRadius({}, 101.f, nullptr), &second);
}

TEST_F(UnitManager, AMoveTargetMustBeOpenUnclaimedGround) {
    tower(towerArchType::gatling, {300.f, 0.f, 0.f});
    const GE_BaseHero& standing = hero(engineer, {-300.f, 0.f, 0.f});
    wall({0.f, 0.f, 300.f}, Vec3(100.f));
    // In turn: 29 from the tower, 29 from the hero, inside the wall, and far off the map. At 31
    // from the tower the ground is free again.
    for (const Vec3 taken :
         {Vec3(329.f, 0.f, 0.f), Vec3(-329.f, 0.f, 0.f), Vec3(0.f, 0.f, 300.f), Vec3(9000.f, 0.f, 0.f)}) {
        EXPECT_FALSE(units().validateTargetMovePosition(taken, nullptr)) << taken.x;
    }
    EXPECT_TRUE(units().validateTargetMovePosition({331.f, 0.f, 0.f}, nullptr));
    // The hero's own place does not block him, so the spot refused above is open to him.
    EXPECT_TRUE(units().validateTargetMovePosition({-329.f, 0.f, 0.f}, &standing));
}

TEST_F(UnitManager, SplashFallsOffDifferentlyForEachSideAndIgnoresHeight) {
    GE_BaseEnemy& walker = dummy({50.f, 0.f, 0.f});
    GE_BaseEnemy& flyer = dummy({0.f, 400.f, 0.f});
    GE_BaseEnemy& onTheEdge = dummy({0.f, 0.f, 100.f});
    flyer.airBourne = true;
    // The first call reaches only ground units and the second only those in the air. Halfway out
    // the walker still takes 700 of 800, and an enemy exactly at the radius takes nothing.
    units().dealEnemySplashDamageAtLocation({}, 800.f, 0.f, 0.f, 100.f, nullptr, true, false);
    units().dealEnemySplashDamageAtLocation({}, 0.f, 0.f, 80.f, 100.f, nullptr, false, true);
    EXPECT_FLOAT_EQ(dummyHealth - walker.getHealth(), 700.f);
    // The flyer hangs 400 up with a radius of 100 and still takes the full 80, since only the
    // distance along the ground counts.
    EXPECT_FLOAT_EQ(dummyHealth - flyer.getHealth(), 80.f);
    EXPECT_EQ(onTheEdge.getHealth(), dummyHealth);

    GE_BaseTower& built = tower(towerArchType::gatling, {-50.f, 0.f, 0.f});
    // Sets the tower's factor for physical damage to 1, so its own resistance does not blur the
    // number. Halfway out it loses 90 of 160, a smaller share than the enemy lost.
    built.setDamageTaken(dmgType::physical, 1.f);
    units().dealDovaVoduSplashDamageAtLocation({}, 160.f, 0.f, 0.f, 100.f, nullptr, true, true);
    EXPECT_FLOAT_EQ(healthLost(built), 90.f);
}

TEST_F(UnitManager, TapsSelectUnitsAndOrderASelectedHero) {
    GE_BaseHero& soldier = hero(engineer, {-200.f, 0.f, 0.f});
    GE_BaseTower& built = tower(towerArchType::gatling, {200.f, 0.f, 0.f});
    const Vec3 field{0.f, 0.f, -200.f};

    tapMap(chestOf(soldier));
    EXPECT_TRUE(soldier.isSelected);
    // With a hero selected, a tap on open ground is a move order and keeps him selected. With a
    // tower selected, the same kind of tap clears the selection.
    tapMap(field);
    EXPECT_TRUE(waitUntil([&] { return distance(soldier.position(), field) < 25.f; }, 5.f));
    EXPECT_TRUE(soldier.isSelected);

    tapMap(chestOf(built));
    EXPECT_THAT(units().getSelectedUnits(), ElementsAre(&built));
    tapMap({-300.f, 0.f, 200.f});
    EXPECT_TRUE(units().getSelectedUnits().empty());

    GE_BaseEnemy& enemy = dummy({0.f, 0.f, 300.f});
    tapMap(chestOf(enemy));
    EXPECT_EQ(units().getSelectedEnemy(), &enemy);
    // A destroyed unit has to leave the selection, or the list would keep pointing at it.
    enemy.destruct();
    EXPECT_TRUE(units().getSelectedUnits().empty());
}

TEST_F(UnitManager, EveryEnemyCanBeTappedOnItsBodyAndNotBesideIt) {
    for (const auto& [name, prefab] : BRAXOAssets::instance->enemyPrefabs) {
        GE_BaseEnemy& target = enemy(name, Vec3(0.f));
        // Some enemies come up from below the ground and cannot be tapped until their hit point is
        // above it.
        ASSERT_TRUE(waitUntil([&] { return target.hitPoint().y > 0.f; })) << name << " stays underground";
        EXPECT_EQ(units().findEnemyByScreenPosition(onScreen(target.hitPoint())), &target) << name;
        EXPECT_EQ(units().findEnemyByScreenPosition(onScreen({0.f, 0.f, -700.f})), nullptr) << name;
        target.destruct();
        // Lets the removal take effect before the next enemy appears on the same spot.
        step();
    }
}

TEST_F(UnitManager, SeveralHeroesSpreadRoundThePointTheyAreSentTo) {
    GE_BaseHero& first = hero(engineer, {-200.f, 0.f, 0.f});
    GE_BaseHero& second = hero(assault, {200.f, 0.f, 0.f});
    units().selectAllHeroes();
    tapMap({0.f, 0.f, -200.f});
    step(2);
    // Places on the ring are not handed out by nearness: the hero at x -200 gets the one at x 38.
    EXPECT_LT(distance(first.targetPosition(), Vec3(38.f, 0.f, -200.f)), 2.f);
    EXPECT_LT(distance(second.targetPosition(), Vec3(-38.f, 0.f, -200.f)), 2.f);
}

TEST_F(UnitManager, ARingFollowsItsUnitEvenBehindOneThatShowsNone) {
    GE_BaseHero& plain = hero(engineer, {-200.f, 0.f, 0.f});
    GE_BaseHero& ringed = hero(assault, {200.f, 0.f, 0.f});
    // The unit without a ring is created first, so a ring matched to its unit by position in the
    // list would end up under the wrong hero.
    plain.showSelectionRing = false;
    ringed.showSelectionRing = true;
    units().selectAllHeroes();
    step();
    const Ref ring = engine::scene().findNamed("ui_selectionRingUnit");
    ASSERT_TRUE(ring);
    EXPECT_THAT(ring->position(), IsNear(Vec3(200.f, 0.2f, 0.f)));
    units().deselectUnits();
    step();
    // The reference turns empty when the object it names is destroyed, so this proves that the
    // ring is gone and not just hidden.
    EXPECT_FALSE(ring);
}

TEST_F(UnitManager, APreparedAbilityTakesTheNextTapUnlessCancelledOrOrphaned) {
    GE_BaseHero& soldier = hero(engineer, {-200.f, 0.f, 0.f}, {.skills = {{"ultratower", 1}}});
    GE_BaseTower& built = tower(towerArchType::gatling, {200.f, 0.f, 0.f});
    const auto ability = soldier.getActiveAbilities().front();

    units().prepAbility(ability, false);
    // Preparing the same ability again cancels it.
    units().prepAbility(ability, false);
    EXPECT_FALSE(units().getPreppedAbility());

    units().prepAbility(ability, false);
    tapMap(chestOf(built));
    EXPECT_TRUE(built.getAffectorNamed("dmgBoost"));
    // The tap is used up by the ability and does not also select the tower.
    EXPECT_FALSE(built.isSelected);

    units().prepAbility(ability, true);
    // The ability's owner goes while it is still prepared, so the manager has to let go of it.
    soldier.destruct();
    EXPECT_FALSE(units().getPreppedAbility());
}

TEST_F(UnitManager, ARayFanStopsShortOfAnObstacleAndPrefersTheWayNearestTheGoal) {
    wall({45.f, 0.f, 0.f}, {10.f, 200.f, 10.f});
    GE_PathfindingRayFan fan;
    fan.parentUnit = &hero(engineer);
    const auto& nodes = fan.castRays({}, {300.f, 0.f, 0.f}, {300.f, 0.f, 60.f}, 5);

    EXPECT_TRUE(nodes.front().madeItToEndOfCast);
    // The goal lies about 0.197 radians off the x axis, and the ray at 0.2303 comes first in the
    // list.
    EXPECT_THAT(nodes.front().endPoint, IsNear(Vec3(300.f * std::cos(0.2303f), 0.f, 300.f * std::sin(0.2303f))));
    // The wall is 10 thick around x 45, so its near face is at 40 and the ray ends 4 short of it.
    // Blocked rays are at the back of the list.
    EXPECT_THAT(nodes[3].endPoint, IsNear(Vec3(36.f, 0.f, 0.f)));
    EXPECT_THAT(nodes[4].endPoint, IsNear(Vec3(36.f, 0.f, 0.f)));
}
