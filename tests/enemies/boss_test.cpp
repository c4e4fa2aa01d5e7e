/*
 * Plays whole boss fights in simulated time: sharks that circle the map, and the kraken, whose
 * head and tentacles are separate units with states of their own. A test spawns a boss, runs
 * frames until a condition holds or a time limit passes, and strikes it through hit() with a fixed
 * amount of damage. Towers with a million health stand in as targets, and health missing from them
 * shows that the boss attacks. A fight is won when the game state turns to mission_pass.
 */
#include <set>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "enemies/bosses/kraken_head.hpp"
#include "enemies/bosses/kraken_tentacle.hpp"
#include "enemies/bosses/shark.hpp"
#include "engine/resources/template.hpp"
#include "engine/scene/scene.hpp"
#include "support/arena_test.hpp"
#include "units/towers/tower.hpp"

namespace {

using HeadState = GE_KrakenHead::ENUM_krakenState;
using TentacleState = GE_KrakenTentacle::ENUM_krakenTentacleState;

class BossTest : public ArenaTest {
protected:
    static void hit(GE_BaseUnit& boss, float damage) { boss.dealDamage(damage, dmgType::special, nullptr); }
    static bool isWon() { return GE_Main::instance->state() == GE_Main::gameState::mission_pass; }
    // Searches the scene anew on each call. Tentacles vanish while frames run, so pointers from an
    // earlier call must not be used after a wait.
    static std::vector<GE_KrakenTentacle*> tentacles() { return engine::scene().findAll<GE_KrakenTentacle>(); }

    static GE_BaseTower& punchingBag(Vec3 place) {
        GE_BaseTower& bag = tower(towerArchType::healthGun, place);
        bag.setUnitHealth(1'000'000);
        return bag;
    }
};

TEST_F(BossTest, TheSharkCirclesTheWholeMapAndAttacksOnItsWay) {
    const GE_BaseUnit& bag = punchingBag({-500.f, 0.f, 300.f});
    const GE_BaseUnit& shark = enemy("sharkBoss");
    std::vector<int> quadrants;
    EXPECT_TRUE(waitUntil(
        [&] {
            // The quadrants are numbered 1 to 4 by the signs of x and z, so a shark that keeps
            // circling one way gives consecutive numbers, with 1 after 4.
            const int quadrant = shark.z() > 0.f ? (shark.x() > 0.f ? 1 : 2) : (shark.x() < 0.f ? 3 : 4);
            // A quadrant is noted when it changes, not on every frame. Seven entries make one full
            // lap, from 4 back to 4, and half of the next.
            if (quadrants.empty() || quadrants.back() != quadrant) quadrants.push_back(quadrant);
            return quadrants.size() == 7;
        },
        120.f));
    EXPECT_EQ(quadrants, (std::vector{4, 1, 2, 3, 4, 1, 2}));
    EXPECT_GT(healthLost(bag), 0.f);
}

TEST_F(BossTest, TheBattleEndsWithTheLastSharkWhetherOrNotItDissolves) {
    GE_BaseUnit& dissolving = enemy("sharkBoss");
    // The new template takes everything from sharkBoss except the dissolve, so the two sharks
    // differ in the way they die.
    GE_BaseUnit& abrupt = *GE_SubSys_UnitManager::instance->spawnEnemyFromPrefab(engine::templates::define(R"(
        <template name="abruptShark" extends="sharkBoss"><GE_SharkBoss useDissolveEffectOnDeath="false"/></template>)"),
                                                                                 0);
    dummy({});
    hit(dissolving, 1e9f);
    // Five seconds after the first shark's death the battle must still be on, because the second
    // one lives.
    wait(5.f);
    EXPECT_FALSE(isWon());
    hit(abrupt, 1e9f);
    EXPECT_TRUE(waitUntil(isWon));
}

TEST_F(BossTest, EveryBossFightsPaysOnceAndEndsItsBattle) {
    for (const char* name : {"sharkBoss", "zombieSharkBoss", "krakenHead"}) {
        SCOPED_TRACE(name);
        clearArena();
        const GE_BaseUnit& bag = punchingBag({300.f, 0.f, 200.f});
        // The Ref turns false once the boss is gone, so it can be tested after the death, when a
        // plain reference would dangle.
        const Ref<GE_BaseEnemy> boss = &enemy(name);
        EXPECT_TRUE(waitUntil([&] { return healthLost(bag) > 0.f; }, 60.f));

        const int due = GE_GameMap::instance->buildMoney() + boss->killMoney;
        hit(*boss, 1e9f);
        // The second blow lands on a boss that is already dying and must not earn killMoney again.
        hit(*boss, 1e9f);
        EXPECT_TRUE(waitUntil(isWon));
        EXPECT_FALSE(boss);
        EXPECT_EQ(GE_GameMap::instance->buildMoney(), due);
    }
}

TEST_F(BossTest, TheKrakenSurfacesRisesDivesAndMoves) {
    const GE_BaseUnit& bag = punchingBag({0.f, 0.f, 0.f});
    // The cast to a reference throws if the template yields another class, so the test stops here
    // instead of using a wrong pointer.
    auto& head = dynamic_cast<GE_KrakenHead&>(enemy("krakenHead"));
    EXPECT_FALSE(head.isValidAggressionTarget());
    wait(1.f);
    ASSERT_EQ(head.currentState, HeadState::partial);
    EXPECT_LT(length(head.position()), 400.f);

    // While the head has only partly surfaced it takes half of the damage: 12,000 costs it 6,000.
    hit(head, 12000.f);
    EXPECT_EQ(healthLost(head), 6000.f);
    hit(head, 40000.f);
    EXPECT_EQ(head.currentState, HeadState::full);
    EXPECT_TRUE(waitUntil([&] { return healthLost(bag) > 0.f; }, 12.f));

    hit(head, 1000.f);
    EXPECT_EQ(head.currentState, HeadState::hiding);
    // After the first 6,000, the two later blows of 41,000 together cost 40,100, so the one of
    // 40,000 was not halved like the first.
    EXPECT_EQ(healthLost(head), 46100.f);
    wait(10.f);
    EXPECT_EQ(head.currentState, HeadState::partial);
    // No blow falls during this wait: the head also rises fully on its own.
    wait(21.f);
    EXPECT_EQ(head.currentState, HeadState::full);
}

TEST_F(BossTest, TentaclesComeAndGoCannotBeHurtAndDieWithTheirHead) {
    const GE_BaseUnit& bag = punchingBag({0.f, 0.f, 0.f});
    GE_BaseUnit& head = enemy("krakenHead");
    // The head keeps its aim at air targets but loses the other kind, so the damage to the bag
    // awaited below is the work of the tentacles.
    head.setTargetKinds(head.hitsAir(), false);
    ASSERT_TRUE(waitUntil([] { return !tentacles().empty(); }));
    const Ref<GE_KrakenTentacle> first = tentacles().front();
    ASSERT_TRUE(waitUntil([&] { return healthLost(bag) > 0.f; }));
    EXPECT_EQ(first->currentState, TentacleState::attack);
    // The blow costs no health but still drives the tentacle into hiding, after which it
    // disappears.
    hit(*first, 20000.f);
    EXPECT_EQ(first->currentState, TentacleState::hiding);
    EXPECT_EQ(healthLost(*first), 0.f);
    EXPECT_TRUE(waitUntil([&] { return !first; }, 7.f));

    // Forty looks, seven seconds apart, cover many comings and goings. insert() reports false if
    // two tentacles share a spawn point, and no more than three may be out at once.
    for (int check = 0; check < 40; ++check) {
        wait(7.f);
        std::set<std::string> points;
        for (const GE_KrakenTentacle* tentacle : tentacles())
            EXPECT_TRUE(points.insert(tentacle->currentSpawnPoint).second);
        EXPECT_LE(points.size(), 3u);
    }
    // Without a tentacle present now, the last check would pass without showing that they die with
    // the head.
    ASSERT_FALSE(tentacles().empty());
    hit(head, 1e9f);
    EXPECT_TRUE(waitUntil(isWon));
    EXPECT_TRUE(tentacles().empty());
}

}  // namespace
