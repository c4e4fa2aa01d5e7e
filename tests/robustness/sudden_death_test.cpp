/*
 * Plays one career in this process and notes the store's values after a frame whenever they have
 * changed, then plays it again in forked children that save to a folder of their own and are
 * killed part-way. What a killed child leaves on disk is opened as a store and looked up among the
 * noted values. Both sides run the same pursueCareer, so a step added for one of them alone would
 * break the match.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include "app/game.hpp"
#include "battle/game_controller.hpp"
#include "battle/mission_manager.hpp"
#include "data/game_data.hpp"
#include "engine/core/random.hpp"
#include "engine/store/store.hpp"
#include "playtest/bot/autoplay.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "playtest/headless.hpp"
#include "playtest/missions.hpp"
#include "support/game_test.hpp"
#include "support/rounds.hpp"
#include "support/temporary_folder.hpp"

namespace {

using Values = engine::Store::Values;

/// A career is played in a child process that is killed at a random moment. Since one seed gives one game, the
/// parent knows every state that the career passes through between frames, and the save must be one of them.
struct SuddenDeath : GameTest {
    // Leaves out the inherited set-up, since the parent and each child start a game of their own.
    void SetUp() override {}

    void pursueCareer(const std::function<void()>& afterFrame) {
        playtest::Driver driver(*host);
        driver.afterFrame = afterFrame;
        GE_GameData::loadSlot(0);
        for (int level = 1; level <= 8; ++level) {
            playtest::recruitFor(level);
            driver.step();
            playtest::outfitSquad();
            driver.step();
            playtest::startMission(driver, level, false);
            driver.wait(4.f);
            GE_SubSys_MissionManager::instance->clearRemainingWaves();
            GE_Main::instance->resumeGame();
            driver.until([] { return !GE_Main::instance->missionRunning(); }, 10.f, "victory");
            playtest::leaveBattle(driver);
        }
    }

    /// Gives the process once its game has started.
    pid_t startChild(const std::filesystem::path& saves) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            config.saveFolder = saves;
            host = playtest::makeHeadlessEngine(config);
            boot();
            close(ready[1]);
            pursueCareer({});
            // Holds a child that has finished early until the kill, so it never returns into the
            // parent's test code.
            pause();
        }
        // The read below ends only when no write end is open any more, so the parent must give up
        // its own copy or it would wait for ever. The child closes the other one after boot, and
        // the read then returns 0 bytes.
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        return child;
    }
};

TEST_F(SuddenDeath, TheSaveIsAlwaysAStateThatTheGameWasIn) {
    // Begins with one empty state, for a child killed before it has saved anything.
    std::vector<Values> states{{}};
    const auto note = [&] {
        if (states.back() != engine::store().values()) states.push_back(engine::store().values());
    };
    startGame();
    playtest::Driver driver(*host);
    driver.afterFrame = note;
    playtest::waitForMainMenu(driver);
    const auto began = std::chrono::steady_clock::now();
    pursueCareer(note);
    const std::chrono::duration<float> careerLength = std::chrono::steady_clock::now() - began;
    host.reset();

    engine::Random dice;
    std::set<std::ptrdiff_t> reached;
    for (int round = 0; round < stressRounds(5); ++round) {
        const TemporaryFolder saves;
        const pid_t child = startChild(saves.path);
        // The clock covers the career without the start-up, as startChild returns after boot. With
        // a career of 8 s, a draw of 0.25 kills the child after 2 s.
        std::this_thread::sleep_for(careerLength * dice.value());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const auto state = std::ranges::find(states, engine::Store(saves.path).values());
        ASSERT_NE(state, states.end()) << "round " << round;
        reached.insert(state - states.begin());
    }
    std::cout << "killed in " << reached.size() << " of " << states.size() << " states\n";
}

}  // namespace
