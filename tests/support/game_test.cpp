/*
 * Brings the game up in the test's engine and plays it through the playtest helpers; `boot` must
 * come first, since the others act on a running game.
 */
#include "support/game_test.hpp"

#include "app/game.hpp"
#include "playtest/missions.hpp"
#include "playtest/script.hpp"

void GameTest::boot() {
    startGame();
    playtest::Driver driver(*host);
    playtest::waitForMainMenu(driver);
}

void GameTest::startMission(int index, bool endless) {
    playtest::Driver driver(*host);
    playtest::startMission(driver, index, endless);
}

void GameTest::play(std::string_view script) {
    playtest::Script runner(*host);
    runner.failsOnErrors = false;
    runner.run(script);
}
