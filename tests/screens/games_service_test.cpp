#include "engine/platform/games_service.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "services/achievements.hpp"
#include "services/scores_and_achievements.hpp"
#include "support/game_test.hpp"

using playtest::showsText;
using GamesServiceScreenTest = GameTest;

TEST_F(GamesServiceScreenTest, ItsPagesListEveryAchievementAndTheBackKeyClosesOnlyTheBoard) {
    play("tap gBtnOptions\n tap ACHIEVEMENTS\n until text \"0 / 41\" 1");
    for (const AchievementManager::Definition& achievement : AchievementManager::definitions()) {
        if (!showsText(achievement.description)) play("tap gBtnListNext");
        EXPECT_TRUE(showsText(achievement.title)) << achievement.title;
    }
    EXPECT_TRUE(playtest::findByName("MED").empty()) << "the options beneath are out of reach";

    play("key back\n until no text PAGE 1\n tap MED");
}

TEST_F(GamesServiceScreenTest, TheLeaderboardsShowTheBestScore) {
    for (const int score : {151'340, 90'000})
        KLD_ScoresAndAchievements::ScoreSubmit(score, LeaderboardManager::GetLeaderboardID(2));
    play("tap gBtnOptions\n tap LEADERBOARDS\n until text 151,340 1");
    EXPECT_FALSE(showsText("90,000"));
    play("tap gBtnClose\n until no text 151,340 1\n until text OPTIONS 1");
}

TEST_F(GamesServiceScreenTest, ABoardIsLeftOnceEvenWhenItsScreenCloses) {
    int left = 0;
    engine::gamesService().showScreen(engine::GamesService::Screen::leaderboards, [&] { ++left; });
    step(2);
    UI_MenuSystem::instance->openUIScreen("mainMenu");
    wait(0.5f);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(UI_MenuSystem::instance->modalPopup);
}

TEST_F(GamesServiceScreenTest, UnlocksAreAnnouncedInTurnAndOnlyOnce) {
    const auto all = AchievementManager::definitions();
    for (const int index : {1, 2, 1}) KLD_ScoresAndAchievements::AchievementUnlock(all[index].id);
    wait(1.f);
    EXPECT_TRUE(showsText(all[1].title));
    wait(3.5f);
    EXPECT_TRUE(showsText(all[2].title));
    wait(3.5f);
    EXPECT_FALSE(showsText("ACHIEVEMENT UNLOCKED"));
}
