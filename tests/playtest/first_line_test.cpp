#include "app/game.hpp"
#include "playtest/script.hpp"
#include "support/engine_test.hpp"

namespace {

/// The first line of a script runs while the game is still loading, before there are menus to open.
struct FirstLine : EngineTest, testing::WithParamInterface<const char*> {};

TEST_P(FirstLine, WaitsForTheGameToLoad) {
    startGame();
    playtest::Script script(*host);
    EXPECT_NO_THROW(script.run(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Commands, FirstLine,
                         testing::Values("screen credits", "dormant devMenu", "dormant researchLab",
                                         "dormant cloud", "dormant displaySettings"));

}  // namespace
