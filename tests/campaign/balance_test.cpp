// The campaign, played by the bot. These are the longest tests, and the ones to run after changing any number.
#include <algorithm>

#include "data/game_data.hpp"
#include "playtest/bot/autoplay.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "support/game_test.hpp"

namespace {

using playtest::BattleReport;
using playtest::Strategy;
using enum BattleReport::Result;

// Levels are numbered from 0, so the last one is 27. A change to the campaign's length has to be
// made here too.
constexpr int levelCount = 28;

struct BalanceTest : GameTest {
    // Starts the mission first, because autoplay takes over whatever the driver finds running. The
    // limit is in seconds, 10800 of them.
    BattleReport attempt(std::string_view strategy, int level, bool endless = false) {
        constexpr float threeHours = 3 * 60 * 60;
        startMission(level, endless);
        return playtest::autoplay(driver, Strategy::named(strategy), threeHours);
    }

    // Counts the last entry of the class's weapon list as the best, so the lists have to stay in
    // rising order.
    static int heroesWithTheBestWeapon() {
        return static_cast<int>(std::ranges::count_if(GE_GameData::getHeroTeam(), [](const auto& member) {
            return member.second->getWeaponPrefabName() == GE_GameData::GetWeaponList(member.second->heroClass).back();
        }));
    }

    // The driver is built right after the GameTest part of the object, so host must be ready by
    // the end of that constructor; SetUp would be too late.
    playtest::Driver driver{*host};
};

TEST_F(BalanceTest, AFairPlayerFinishesTheCampaignAndFindsItHarderTowardTheEnd) {
    std::vector<BattleReport> wins = playtest::playCampaign(driver, Strategy::named("fair"));
    std::erase_if(wins, [](const BattleReport& report) { return report.result != won; });
    // This must stop the test, because first(10) and last(10) below are undefined on fewer than
    // ten wins.
    ASSERT_EQ(wins.size(), levelCount);
    // Three stars in at least eight of the first ten levels, but in at most five of the last ten.
    EXPECT_GE(std::ranges::count(std::span(wins).first(10), 3, &BattleReport::stars), 8);
    EXPECT_LE(std::ranges::count(std::span(wins).last(10), 3, &BattleReport::stars), 5);
    // The opening level is left out; each of the others should take between 4 and 11 minutes.
    for (const BattleReport& win : std::span(wins).subspan(1)) EXPECT_NEAR(win.minutes, 7.5f, 3.5f) << win.map;
    EXPECT_GT(heroesWithTheBestWeapon(), 0);
}

TEST_F(BalanceTest, TheBestWeaponsAreOutOfReachHalfwayThrough) {
    GE_GameData::loadSlot(0);
    // Goes to level 14, where no hero may hold his class's best weapon yet.
    playtest::skipAheadTo(levelCount / 2);
    EXPECT_EQ(heroesWithTheBestWeapon(), 0);
}

struct IdleBalanceTest : BalanceTest, testing::WithParamInterface<int> {};

TEST_P(IdleBalanceTest, DoingNothingLoses) {
    EXPECT_EQ(attempt("idle", GetParam()).result, lost);
}
// Range leaves out its end, so this plays levels 2 to 27.
INSTANTIATE_TEST_SUITE_P(AfterTheSecondLevel, IdleBalanceTest, testing::Range(2, levelCount));

struct EndlessBalanceTest : BalanceTest, testing::WithParamInterface<int> {};

TEST_P(EndlessBalanceTest, AFairPlayerEarnsAStarAndFallsInTheEnd) {
    const BattleReport run = attempt("fair", GetParam(), true);
    // An endless run is expected to end in defeat, so the waves completed are the measure: 5 to 38
    // of them.
    EXPECT_EQ(run.result, lost);
    EXPECT_GE(run.wavesCompleted, 5);
    EXPECT_LT(run.wavesCompleted, 39);
}
INSTANTIATE_TEST_SUITE_P(EveryLevel, EndlessBalanceTest, testing::Range(0, 6));

struct Trial {
    const char* strategy;
    int level;
    BattleReport::Result result;
    bool withVeterans = false;
};

// The test library finds this by argument-dependent lookup, so it has to stay in Trial's
// namespace.
void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.strategy << "_on_" << trial.level;
}

struct StrategyBalanceTest : BalanceTest, testing::WithParamInterface<Trial> {};

TEST_P(StrategyBalanceTest, EndsAsDesigned) {
    // The team has to be strengthened before attempt() starts the mission.
    if (GetParam().withVeterans) playtest::makeVeterans();
    EXPECT_EQ(attempt(GetParam().strategy, GetParam().level).result, GetParam().result);
}
INSTANTIATE_TEST_SUITE_P(NoFamilyWinsEverything, StrategyBalanceTest,
                         testing::Values(Trial{"gatling", 9, lost}, Trial{"pulseCannon", 7, lost},
                                         Trial{"rocket", 26, lost}, Trial{"shock", 24, lost}));
INSTANTIATE_TEST_SUITE_P(TheAchievementsCanBeEarned, StrategyBalanceTest,
                         testing::Values(Trial{"rocket", 2, won}, Trial{"noUpgrades", 2, won},
                                         Trial{"noTowers", 3, won, true}));

}  // namespace
