/*
 * Submits scores and unlocks achievements through the services and checks what the player gets to
 * see: the boards opened from the options, and the toast that announces an unlock. The board tests
 * follow paging, closing and the leave callback. The toast tests first settle when an unlock may
 * be announced, then sample its plate frame by frame against whatever it must not cover. Several
 * of them let a mission's own unlock fade first, so that the toast they measure is the one they
 * asked for.
 */
#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "engine/platform/games_service.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/sprite_string.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "screens/level_select/level_select.hpp"
#include "screens/menu_screens.hpp"
#include "services/achievements.hpp"
#include "services/scores_and_achievements.hpp"
#include "support/game_test.hpp"

using playtest::showsText;
using GamesServiceScreenTest = GameTest;

TEST_F(GamesServiceScreenTest, ItsPagesListEveryAchievementInTurnAndTheBackKeyClosesOnlyTheBoard) {
    play("tap gBtnOptions\n tap ACHIEVEMENTS\n until text \"0 / 41\" 1");
    for (const AchievementManager::Definition& achievement : AchievementManager::definitions()) {
        // The definitions are expected in the order of the pages. A description that is out of
        // sight therefore means that the next page has begun, and one tap must bring it up.
        if (!showsText(achievement.description)) play("tap gBtnListNext");
        EXPECT_TRUE(showsText(achievement.title)) << achievement.title;
    }
    EXPECT_TRUE(playtest::findByName("MED").empty()) << "the options beneath are out of reach";
    play("tap gBtnListNext\n wait 0.2");
    EXPECT_TRUE(showsText("PAGE 4/4")) << "the last page leads nowhere further";

    // The back key takes away the board alone, so the options' MED button can be tapped again.
    play("key back\n until no text PAGE 1\n tap MED");
}

TEST_F(GamesServiceScreenTest, TheLeaderboardsShowTheBestScore) {
    // The lower score is handed in last, so a board that simply kept the latest one would show
    // 90,000.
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
    // Changes the screen while the board is still open. That must run the leave callback, and the
    // wait gives a second call the time to show up in the count.
    UI_MenuSystem::instance->openUIScreen("mainMenu");
    wait(0.5f);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(UI_MenuSystem::instance->modalPopup);
}

TEST_F(GamesServiceScreenTest, UnlocksAreAnnouncedInTurnAndOnlyOnce) {
    const auto all = AchievementManager::definitions();
    // The looks come 1 s, 4.5 s and 8 s after the unlocks. The first finds achievement 1, the
    // second achievement 2, and the third would find the repeated 1 if it had been queued again.
    for (const int index : {1, 2, 1}) KLD_ScoresAndAchievements::AchievementUnlock(all[index].id);
    wait(1.f);
    EXPECT_TRUE(showsText(all[1].title));
    wait(3.5f);
    EXPECT_TRUE(showsText(all[2].title));
    wait(3.5f);
    EXPECT_FALSE(showsText("ACHIEVEMENT UNLOCKED"));
}

TEST_F(GamesServiceScreenTest, AnUnlockWaitsForTheOptionsAndTheirBoardsToClose) {
    play("tap gBtnOptions\n tap ACHIEVEMENTS\n until text \"0 / 41\" 1");
    // With the board above the options, two layers hold the toast back. Closing the board alone is
    // not enough; the toast appears once the options are gone as well.
    const AchievementManager::Definition achievement = AchievementManager::definitions()[3];
    KLD_ScoresAndAchievements::AchievementUnlock(achievement.id);
    wait(1.f);
    EXPECT_FALSE(showsText("ACHIEVEMENT UNLOCKED")) << "over the board";
    play("tap gBtnClose\n until text OPTIONS 1");
    wait(1.f);
    EXPECT_FALSE(showsText("ACHIEVEMENT UNLOCKED")) << "over the options";
    play("tap gBtnClose\n until no text OPTIONS 1");
    wait(1.f);
    EXPECT_TRUE(showsText(achievement.title));
}

namespace {

/// Where the text is drawn, with as many of its parents as `up` asks for.
engine::Bounds boundsOfText(std::string_view text, int up = 0) {
    for (QVSpriteString* shown : engine::scene().findAll<QVSpriteString>()) {
        if (shown->currentString() != text) continue;
        SceneObject* object = &shown->object();
        for (int i = 0; i < up; ++i) object = object->parent();
        return engine::visibleBounds(*object);
    }
    ADD_FAILURE() << "nothing shows " << text;
    return {};
}

// Looks at the horizontal extent only. Ranges that merely touch do not overlap: 0 to 10 and 10 to
// 20 give false.
bool overlapAcross(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x;
}

}  // namespace

using UnlockToastTest = MenuScreenTest;

TEST_F(UnlockToastTest, AnUnlockLeavesTheScreensTitleAndPurseInSight) {
    // A purse of seven digits makes the coin text wide, which leaves the toast less room beside
    // it.
    saveGame(0, "Mo Hawk", 9'999'999);
    open<UI_Screen_LevelSelect>("levelSelect");
    wait(1.f);
    KLD_ScoresAndAchievements::AchievementUnlock(AchievementManager::definitions()[3].id);
    wait(1.f);
    const engine::Bounds plate = boundsOfText("ACHIEVEMENT UNLOCKED", 1);
    EXPECT_FALSE(overlapAcross(plate, boundsOfText("SELECT MISSION")));
    EXPECT_FALSE(overlapAcross(plate, boundsOfText("9,999,999")));
    EXPECT_GT(plate.min.y, boundsOfText("CAMPAIGN PROGRESS").max.y) << "it stays in the title bar";
}

TEST_F(GamesServiceScreenTest, InBattleAnUnlockLeavesTheStartButtonInSight) {
    // Starting the mission unlocks one of its own.
    play("mission 12\n until no text \"ACHIEVEMENT UNLOCKED\" 10");
    KLD_ScoresAndAchievements::AchievementUnlock(AchievementManager::definitions()[3].id);
    step();
    const auto sprites = engine::scene().findAll<QVBaseObject>();
    const auto button = std::ranges::find_if(sprites, [](const QVBaseObject* sprite) {
        return sprite->spriteData() && sprite->spriteData()->spriteName == "gBringIt";
    });
    ASSERT_NE(button, sprites.end());
    // Measured once before the loop, so later frames compare with the place where the button stood
    // at the start.
    const engine::Bounds start = engine::visibleBounds((*button)->object());
    // The button takes the middle of the top bar, so the plate keeps to the top centre just below the bar, also on
    // its way in and out.
    int shown = 0;
    for (int frame = 0; frame < 240; ++frame, step()) {
        if (!showsText("ACHIEVEMENT UNLOCKED")) continue;
        ++shown;
        const engine::Bounds plate = boundsOfText("ACHIEVEMENT UNLOCKED", 1);
        EXPECT_LT(plate.max.y, start.min.y) << "frame " << frame;
        // The sum of both edges is twice the centre, so a tolerance of 2 lets the plate stray by 1
        // unit. Edges at -150 and 151 add up to 1, a centre of 0.5.
        EXPECT_NEAR(plate.min.x + plate.max.x, 0.f, 2.f) << "frame " << frame;
    }
    // Keeps the loop from passing without a toast: it must be seen in more than 180 of the 240
    // frames.
    EXPECT_GT(shown, 180);
}

TEST_F(GamesServiceScreenTest, AnUnlockAtTheStartOfAMissionWaitsForTheDropsBeneathIt) {
    // This mission unlocks one as it starts, while its squad falls just below the bar in the middle.
    config.screen = {1024, 768};
    restart();
    boot();
    play("mission 5");
    // Counts the drop rings that overlap a screen rectangle. Drops that have no ring on the ground
    // at the moment are left out.
    const auto ringsUnder = [](const engine::Rect& plate) {
        const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
        int rings = 0;
        for (const GE_DelayedDeployment* drop : engine::scene().findAll<GE_DelayedDeployment>()) {
            const auto ground = drop->ringOnTheGround();
            if (!ground) continue;
            const Vec2 low{camera.worldToScreenPoint(ground->min)}, high{camera.worldToScreenPoint(ground->max)};
            // Projection may swap which corner is the lower one, so the corners are sorted again
            // before the overlap test.
            const Vec2 from = glm::min(low, high), to = glm::max(low, high);
            if (from.x < plate.x + plate.width && plate.x < to.x && from.y < plate.y + plate.height && plate.y < to.y)
                ++rings;
        }
        return rings;
    };
    int shown = 0;
    bool ringsWereThere = false;
    for (int frame = 0; frame < 8 * 60; ++frame, step()) {
        for (const playtest::InterfacePiece& piece : playtest::interfacePieces()) {
            if (piece.name != "gameSprite_gUnlockToast") continue;
            ++shown;
            EXPECT_EQ(ringsUnder(piece.area), 0) << "frame " << frame;
        }
        // The rectangle spans x 300 to 724, centred on 512 in the 1024 wide screen. Finding rings
        // there at some time proves that the toast had something to wait for; otherwise a count of
        // zero under the plate would say nothing.
        ringsWereThere = ringsWereThere || ringsUnder({300.f, 600.f, 424.f, 90.f}) > 0;
    }
    EXPECT_TRUE(ringsWereThere) << "the squad no longer falls where the plate rests";
    EXPECT_GT(shown, 180) << "it is shown once the squad is down";
}

TEST_F(GamesServiceScreenTest, AnUnlockDuringFastForwardLeavesItsSignInSight) {
    play("mission 12\n until no text \"ACHIEVEMENT UNLOCKED\" 10\n fast forward on");
    step();
    const auto signs = engine::scene().findAll<QVBaseObject>();
    const auto sign = std::ranges::find_if(signs, [](const QVBaseObject* sprite) {
        return sprite->spriteData() && sprite->spriteData()->spriteName == "gFastForwardArrows";
    });
    ASSERT_NE(sign, signs.end());
    KLD_ScoresAndAchievements::AchievementUnlock(AchievementManager::definitions()[3].id);
    step();
    int shown = 0;
    for (int frame = 0; frame < 240; ++frame, step()) {
        if (!showsText("ACHIEVEMENT UNLOCKED")) continue;
        ++shown;
        const engine::Bounds plate = boundsOfText("ACHIEVEMENT UNLOCKED", 1);
        // While the sign shows, the plate's top edge must stay beneath the sign's lower edge.
        EXPECT_LT(plate.max.y, (*sign)->borderBottom()) << "frame " << frame;
    }
    EXPECT_GT(shown, 180);
    // Once fast forward is let go, the plate comes back up under the bar.
    play("fast forward off");
    // Uses another achievement than before, as one already unlocked is not announced again.
    KLD_ScoresAndAchievements::AchievementUnlock(AchievementManager::definitions()[4].id);
    wait(1.f);
    EXPECT_GT(boundsOfText("ACHIEVEMENT UNLOCKED", 1).min.y, (*sign)->borderBottom());
}
