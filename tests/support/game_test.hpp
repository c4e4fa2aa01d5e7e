#pragma once
#include "support/engine_test.hpp"

/// The whole game, loaded and showing its main menu.
class GameTest : public EngineTest {
protected:
    void SetUp() override { boot(); }

    /// Starts the game in the current engine; call it again after `restart`.
    void boot();
    /// Starts a level, with a squad fit for it.
    void startMission(int index, bool endless = false);
    /// Runs lines of the playtest language, and fails the test if one of them fails.
    void play(std::string_view script);
};
