/*
 * Pins down what a mission pays and how it ends. The first test calls the winnings functions with
 * chosen numbers, while most of the others play a battle with a single enemy to its end. There
 * reachLastEnemy sets the scene, removeLastEnemy clears the field and the next step() settles the
 * outcome, so whatever a test changes between the last two still counts. State, purse, saved
 * heroes and achievements are read after that step.
 */
#include "battle/winnings.hpp"
#include "battle_fixture.hpp"
#include "data/game_data.hpp"
#include "data/hero_record.hpp"
#include "enemies/enemy.hpp"
#include "framework/local_storage.hpp"
#include "heroes/hero.hpp"
#include "services/achievements.hpp"
#include "units/hq.hpp"

using State = GE_Main::gameState;
using Rewards = EngineTest;

TEST_F(Rewards, FollowTheLevelTheStarsAndTheWavesReached) {
    EXPECT_EQ(campaignWinnings({.level = 0, .won = true, .stars = 3, .newStars = 3}), (Winnings{1550, 5775, 0}));
    EXPECT_EQ(campaignWinnings({.level = 2, .won = true, .stars = 3, .newStars = 3}), (Winnings{1900, 11050, 1}));
    // Without a win the reward follows the waves completed: five of ten pay something, one of ten
    // pays nothing.
    EXPECT_EQ(campaignWinnings({.level = 1, .wavesCompleted = 5, .totalWaves = 10}), (Winnings{360, 1522, 0}));
    EXPECT_EQ(campaignWinnings({.level = 1, .wavesCompleted = 1, .totalWaves = 10}), Winnings{});
    EXPECT_EQ(campaignWinnings({.level = 2, .won = true, .stars = 1, .professorRanks = {5, 5}}).xp, 1322);

    EXPECT_EQ(endlessWinnings(0, 0), Winnings{});
    EXPECT_EQ(endlessWinnings(0, 10), (Winnings{2300, 22500, 1}));
    EXPECT_EQ(endlessWinnings(3, 25), (Winnings{7175, 96375, 9}));
    // By wave 99 the reward has stopped growing, so 150 waves pay no more.
    EXPECT_EQ(endlessWinnings(3, 150), endlessWinnings(3, 99));

    // The limits belong to the lower rating: exactly 0.5 gives one star and exactly 0.9 gives two.
    // Only the first entry names std::pair, and the others take their type from it.
    for (const auto& [health, stars] : {std::pair{0.5f, 1}, {0.51f, 2}, {0.9f, 2}, {0.91f, 3}}) EXPECT_EQ(starsForHQHealth(health), stars) << health;
}

class MissionEnd : public BattleTest {
protected:
    /// Until the only wave's only enemy is on the field and the HQ has landed.
    void reachLastEnemy() {
        loadWaves(wave(spawn({}), 2.f));
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(waitUntil([] { return mission().hasSpawnedAllEnemies(); }));
    }
    // Needs an enemy on the field, because front() of an empty list is undefined. Call it after
    // reachLastEnemy.
    static void removeLastEnemy() { units().getEnemies().front()->destruct(); }
    static bool earned(AchievementManager::Achievements type) { return !AchievementManager::instance->achievements.at(type)->locked(); }
};

TEST_F(MissionEnd, AWinPaysOnceAndKeepsTheBestRecord) {
    reachLastEnemy();
    // The multiplier is a bonus on top of the full reward: 0.5 turns 100 coins into 150.
    hero(ENUM_HeroClass::engineer).coinMultiplier = 0.5f;
    const int purse = GE_GameData::getNumHeroCoins();
    removeLastEnemy();
    step();
    EXPECT_EQ(game().state(), State::mission_pass);
    EXPECT_EQ(GE_GameData::getNumHeroCoins(), purse + map().CoinsToGive * 3 / 2);

    // Pausing, resuming and stepping on after the win must not pay the reward a second time.
    game().pauseGame();
    game().resumeGame();
    step(3);
    EXPECT_EQ(GE_GameData::getNumHeroCoins(), purse + map().CoinsToGive * 3 / 2);

    reachLastEnemy();
    // A nearly ruined HQ makes the second win worth one star, while the record keeps the three
    // stars of the first.
    units().getHQ()->setCurrentHealth(1);
    removeLastEnemy();
    step();
    EXPECT_EQ(map().Rating, 1);
    EXPECT_EQ(GE_GameData::getCampaignLevelRecord("arena"), 3);
}

// Paid in the frame of the win, so that a game that ends while the panels are up keeps it; the panel only shows it.
TEST_F(MissionEnd, EachSurvivorsXpIsSavedWithTheCoinsWhateverHisSlot) {
    reachLastEnemy();
    const auto fallen = recruit(ENUM_HeroClass::engineer, {});
    const auto plain = recruit(ENUM_HeroClass::assault, {});
    const auto gifted = recruit(ENUM_HeroClass::recon, {});
    // The hero who dies joins first and takes the first place in the team, so a payment that went
    // by position instead of by hero would show.
    for (const auto& record : {fallen, plain, gifted}) GE_GameData::addHeroToTeam(record);
    fallen->KillHero(true);
    deploy(plain).xpMultiplier = 0.f;
    deploy(gifted, {100.f, 0.f, 0.f}).xpMultiplier = 0.5f;
    removeLastEnemy();
    step();

    const int xp = map().XpToGive;
    // With a reward of zero each expected value below would be zero, and the test would prove
    // nothing.
    ASSERT_GT(xp, 0);
    // The dead hero gets nothing, and fractions are cut off: for 101 xp the hero with the 0.5
    // bonus gets 151, not 152.
    const std::array paid{0, xp, engine::truncToInt(1.5f * static_cast<float>(xp))};
    // Loads the slot again, so the values come from storage and not from memory. The old records
    // serve only for their team index.
    const auto saved = [&] {
        std::array<int, 3> xps{};
        GE_GameData::loadSlot(QVLocalStorage::getCurrentSaveSlot());
        for (int index = 0; const auto& record : {fallen, plain, gifted})
            xps[static_cast<std::size_t>(index++)] = GE_GameData::getHeroByTeamIndex(record->teamIndex)->xp;
        return xps;
    };
    EXPECT_EQ(saved(), paid);
    play("until text \"MISSION COMPLETE\" 6\nkey back\nuntil text KIA 2\nwait 3");
    EXPECT_EQ(saved(), paid) << "the panel gives nothing more";
}

TEST_F(MissionEnd, AnHQThatFallsWithTheLastEnemyIsALoss) {
    reachLastEnemy();
    removeLastEnemy();
    // The HQ falls after the enemy but before the step that decides, so both endings are due at
    // once and the loss has to win.
    units().getHQ()->dealDamage(1e9f, dmgType::fire, nullptr);
    step();
    EXPECT_EQ(game().state(), State::mission_fail);
    EXPECT_EQ(map().Rating, 0);

    game().restartLevel();
    map().checkMissionParameters();
    EXPECT_EQ(game().state(), State::mission_running) << "the ruin of the last attempt does not count";
}

TEST_F(MissionEnd, TowerAchievementsFollowWhatWasBuilt) {
    using enum AchievementManager::Achievements;
    // Achievements stay earned from one call to the next, so the calls run from the battle that
    // earns none to the one that earns the last.
    const auto winWith = [&](std::vector<towerArchType> built, bool upgraded) {
        reachLastEnemy();
        for (const auto type : built) map().TowerBuilt(type);
        if (upgraded) map().TowerUpgraded();
        removeLastEnemy();
        step();
        return std::array{earned(OnlyRockets), earned(NoUpgrades), earned(NoTowers)};
    };
    EXPECT_EQ(winWith({towerArchType::rocket, towerArchType::gatling, towerArchType::rocket}, true), (std::array{false, false, false}));
    // The AABattery beside the rocket does not spoil OnlyRockets, although a gatling does.
    EXPECT_EQ(winWith({towerArchType::rocket, towerArchType::AABattery}, false), (std::array{true, true, false}));
    // Only NoTowers is looked at, since the other two were already earned by the battle before.
    EXPECT_TRUE(winWith({}, false)[2]);
}

TEST_F(MissionEnd, BuildMoneyNeverGoesBelowNothing) {
    expectError("value is negative");
    expectError("money went negative");
    loadWaves(wave(spawn({}), 99.f));
    map().spendBuildMoney(-50);
    EXPECT_EQ(map().buildMoney(), 100);
    // Spending 120 out of 100 leaves 0 and not -20; the negative amount before it left the purse
    // as it was.
    map().spendBuildMoney(120);
    EXPECT_EQ(map().buildMoney(), 0);
}

TEST_F(MissionEnd, AHerosDeathSlowsTheGameAndThenStopsItForThePanel) {
    hero(ENUM_HeroClass::engineer).dealDamage(1e9f, dmgType::physical, nullptr);
    wait(1.f);
    // The reading halfway tells a gradual slowdown from an immediate stop.
    EXPECT_NEAR(game().engineTimeScaleMultiplier, 0.25f, 0.051f);
    wait(2.f);
    EXPECT_EQ(game().engineTimeScaleMultiplier, 0.f);
}
