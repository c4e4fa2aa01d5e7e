/*
 * Steps the game from its start to the main menu and checks in each frame that the loading logo,
 * once seen, is still drawn until the menu takes over.
 */
#include <algorithm>

#include "app/game.hpp"
#include "playtest/sight.hpp"
#include "support/engine_test.hpp"

namespace {

bool showsTheLogo() {
    return std::ranges::any_of(playtest::lookAround(), [](const playtest::Sighting& seen) {
        return seen.kind == playtest::Sighting::Kind::sprite && seen.name == "gLoadingLogo";
    });
}

}  // namespace

using PreGameLoadingTest = EngineTest;

TEST_F(PreGameLoadingTest, TheLogoStaysUntilTheMainMenuTakesItsPlace) {
    startGame();
    bool shown = false;
    // The limit of 6000 frames ends the loop if the menu never comes, and the checks after it then
    // fail.
    for (int frame = 0; frame < 6000 && playtest::currentScreenKey() != "mainMenu"; ++frame) {
        // Between the two screens there would be nothing to draw but black.
        if (shown) {
            ASSERT_TRUE(showsTheLogo()) << "frame " << frame << ", screen \"" << playtest::currentScreenKey() << '"';
        }
        // Set after the check, so the logo is first demanded in the frame after it was first seen;
        // the frames before that may lack it.
        shown = shown || showsTheLogo();
        step();
    }
    ASSERT_TRUE(shown);
    ASSERT_EQ(playtest::currentScreenKey(), "mainMenu");
    EXPECT_FALSE(showsTheLogo());
}
