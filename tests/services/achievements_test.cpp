/*
 * Checks how achievement progress is counted, stored and passed on to the games service, and how
 * the service wrapper treats scores, unlocks and screens. The first fixture runs the whole game
 * and compares the manager's calls with the numbers kept in the save data. The second drives only
 * the wrapper, makes chosen service calls fail, and counts what reaches the player through the
 * presenter callbacks. Service work finishes over frames, so most checks there follow a few steps.
 */
#include "services/achievements.hpp"

#include <set>

#include "data/game_data.hpp"
#include "engine/platform/games_service.hpp"
#include "services/scores_and_achievements.hpp"
#include "support/game_test.hpp"

using enum AchievementManager::Achievements;
using engine::gamesService;
using Call = engine::GamesService::Call;
using Manager = AchievementManager;
using Service = KLD_ScoresAndAchievements;

class AchievementProgress : public GameTest {
protected:
    // Goes through the manager's instance at each call, so no reference into it is held across a
    // restart().
    static const Achievement& achievement(Manager::Achievements type) { return *Manager::instance->achievements.at(type); }
    static int stored(Manager::Achievements type) { return GE_GameData::getAchievementData(achievement(type).ID); }
};

TEST_F(AchievementProgress, TheTableIsInEnumOrderWithDistinctIds) {
    std::set<std::string_view> ids;
    for (const auto& definition : Manager::definitions()) {
        // The set's size before the insert equals the position in the table as long as no id has
        // repeated. A duplicate would leave it one behind for the entries after it.
        EXPECT_EQ(static_cast<std::size_t>(definition.type), ids.size());
        ids.insert(definition.id);
    }
    EXPECT_EQ(ids.size(), 41u);
    EXPECT_EQ(achievement(All3Stars).maxValue, 84);
}

TEST_F(AchievementProgress, IsCappedAtTheTargetAndFallsOnlyForAStreak) {
    // One payment feeds two targets: 15000 is cut to 10000 for the smaller and kept whole for the
    // larger.
    Manager::AchievementAddToTotalEarnings(15000);
    EXPECT_EQ(stored(TenThousandCoins), 10000);
    EXPECT_EQ(stored(millionCoins), 15000);
    // Added to the 15000 already stored, this would overflow an int, yet the result has to be the
    // cap of 1000000.
    Manager::AchievementAddToTotalEarnings(std::numeric_limits<int>::max());
    EXPECT_EQ(stored(millionCoins), 1000000);

    Manager::AchievementCheckHeroLevel(12);
    Manager::AchievementCheckHeroLevel(8);
    EXPECT_EQ(stored(ReachLevel20), 12);
    EXPECT_EQ(stored(Earn5Achievements), 5);

    Manager::AchievementSetConsecutiveDay(2);
    Manager::AchievementSetConsecutiveDay(1);
    EXPECT_EQ(stored(played3DaysInRow), 1);
}

TEST_F(AchievementProgress, ACheatedSlotEarnsNothing) {
    GE_GameData::loadSlot(0);
    GE_GameData::setSaveFileCheated(true);
    Manager::AchievementHeroDied();
    EXPECT_TRUE(achievement(HeroDied).locked());
}

TEST_F(AchievementProgress, AnUnlockMissedByTheServiceIsSentAtTheNextStart) {
    // Writes the save data directly, past the manager, so the service hears nothing until the next
    // boot compares the two.
    GE_GameData::setAchievementData(achievement(HighHP).ID, 1);
    EXPECT_FALSE(gamesService().isUnlocked(achievement(HighHP).ID));
    restart();
    boot();
    EXPECT_TRUE(gamesService().isUnlocked(achievement(HighHP).ID));
}

class GamesServiceWrapper : public EngineTest {
protected:
    void SetUp() override {
        gamesService().setPresenter({[this](auto, auto) { ++screensShown; }, [this](const auto&) { ++announcements; }});
    }
    void start() {
        Service::Initialize();
        step(4);
    }
    int screensShown = 0;
    int announcements = 0;
};

TEST_F(GamesServiceWrapper, KeepsBestScoresAndAnnouncesAnUnlockOnce) {
    const auto board = LeaderboardManager::GetLeaderboardID(5);
    Service::ScoreSubmit(99, board);
    start();
    // The best score is neither first nor last, so keeping the latest would give 40. The 99 sent
    // before the start must not count either.
    for (const int score : {30, 50, 40}) Service::ScoreSubmit(score, board);
    for (const int level : {-1, 6}) Service::ScoreSubmit(1, LeaderboardManager::GetLeaderboardID(level));
    Service::AchievementUnlock("first");
    Service::AchievementUnlock("first");
    step(2);
    EXPECT_EQ(announcements, 1);

    restart();
    EXPECT_EQ(gamesService().bestScore(board), 50);
    EXPECT_EQ(gamesService().bestScore(""), std::nullopt);
    EXPECT_TRUE(gamesService().isUnlocked("first"));
}

TEST_F(GamesServiceWrapper, AFailedSubmissionIsSentOnceMore) {
    start();
    gamesService().setFailing(Call::submitImmediately, true);
    Service::ScoreSubmit(7, "board");
    EXPECT_EQ(gamesService().bestScore("board"), std::nullopt);
    step();
    EXPECT_EQ(gamesService().bestScore("board"), 7);
}

TEST_F(GamesServiceWrapper, ScreensNeedTheServiceAndThenASignIn) {
    expectError("SignIn failed");
    for (const auto call : {Call::availability, Call::repair, Call::silentSignIn, Call::interactiveSignIn}) gamesService().setFailing(call, true);
    // Returns the running total of screens shown, not those of this press, so a second 1 in a row
    // means that nothing new opened.
    const auto press = [this] {
        Service::ShowLeaderboards();
        step(4);
        return screensShown;
    };
    start();
    EXPECT_FALSE(Service::isServiceReady);
    EXPECT_EQ(press(), 0);

    // Availability still fails here, so a successful repair alone has to make the service ready.
    gamesService().setFailing(Call::repair, false);
    start();
    EXPECT_TRUE(Service::isServiceReady);
    gamesService().setFailing(Call::interactiveSignIn, false);
    EXPECT_EQ(press(), 0) << "this press only signs in";
    EXPECT_EQ(press(), 1);
    gamesService().setFailing(Call::screen, true);
    EXPECT_EQ(press(), 1);
}
