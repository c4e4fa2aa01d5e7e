// Prints one "name value" line for each figure in the README's table.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numeric>
#include <thread>

#include "battle/game_controller.hpp"
#include "bench/bare_loop.hpp"
#include "bench/bench_game.hpp"
#include "bench/instructions.hpp"
#include "bench/staged_battle.hpp"
#include "bench/stopwatch.hpp"
#include "data/game_data.hpp"
#include "menu/menu_system.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "playtest/missions.hpp"

namespace bench {
namespace {

// The argument that measureStart passes to a second copy of this program; measure sends that copy
// to runToMainMenu before it looks at any group.
constexpr std::string_view startOnly = "--start-only";

void print(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
}
// Needs at least one value: an empty list gives zero divided by zero, which is NaN.
double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// Returns one time a frame, in milliseconds and in ascending order, so that a caller can read a
// percentile by index. The battle is staged, warm-up included, before the first stopwatch starts.
std::vector<double> simulate(int enemies, int frames) {
    Game game(false);
    StagedBattle battle(game.driver, enemies);
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch watch;
        // Timed together with the step, so the cost of replacing dead enemies is part of each
        // figure.
        battle.sustain();
        game.driver.step();
        times.push_back(watch.milliseconds());
    }
    std::ranges::sort(times);
    return times;
}

void measureSimulation() {
    // Kept sorted for the percentile below: of 3000 times, index 2970 is read, which leaves 29
    // slower ones above it.
    const std::vector<double> heavy = simulate(heavyCrowd, 3000);
    rusage usage{};
    // Read before the huge crowd is simulated, so that peak_mib tells of the heavy battle and not
    // of the larger one.
    getrusage(RUSAGE_SELF, &usage);
    print("sim_mean_ms", mean(heavy));
    print("sim_p99_ms", heavy[heavy.size() * 99 / 100]);
    print("sim_growth", mean(simulate(hugeCrowd, 600)) / mean(heavy));
    // Linux gives ru_maxrss in KiB, so dividing by 1024 makes it MiB.
    print("peak_mib", static_cast<double>(usage.ru_maxrss) / 1024);
}

void countBattleDrawCalls() {
    Game game(true);
    StagedBattle battle(game.driver, heavyCrowd);
    int most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        battle.sustain();
        game.driver.step();
        // The battle steps through all 300 frames but is drawn on every fifteenth, from 0 to 285:
        // 20 samples, of which the highest is kept.
        if (frame % 15 == 0) most = std::max(most, game.draw().drawCalls);
    }
    print("draw_calls_battle", most);
}

void countMenuDrawCalls() {
    Game game(true);
    playtest::waitForMainMenu(game.driver);
    GE_GameData::loadSlot(0);
    playtest::skipAheadTo(20);
    GE_Main::instance->selectedLevel = GE_GameData::getCampaignLevels().front()->prefabName;
    GE_Main::instance->setCurrentMap(GE_Main::instance->selectedLevel);
    int most = 0;
    for (const char* key :
         {"mainMenu", "levelSelect", "missionView", "manageTeam", "encyclopedia", "credits", "saveSlot"}) {
        UI_MenuSystem::instance->openUIScreen(key);
        // Each screen gets two seconds before it is counted, so the figure is not that of its
        // first frame.
        game.driver.wait(2.f);
        most = std::max(most, game.draw().drawCalls);
    }
    print("draw_calls_menu", most);
}

void measureDrawing() {
    constexpr int warmUpFrames = 30, frames = 150;
    std::vector<double> times, triangles;
    int shadowMapSize = 0;
    {
        Game game(true);
        StagedBattle battle(game.driver, ordinaryCrowd);
        // Frames -30 to -1 warm up: they are played and drawn, but their times are not kept.
        for (int frame = -warmUpFrames; frame < frames; ++frame) {
            const Stopwatch watch;
            battle.sustain();
            game.driver.step();
            triangles.push_back(game.draw().triangles);
            if (frame >= 0) times.push_back(watch.milliseconds());
        }
        // Copied out here because the game and its renderer are destroyed at the end of this
        // block, before the bare loop runs.
        shadowMapSize = game.drawing->renderer.shadowMapSize();
    }
    // Not used by name, but it must stay in scope: it is open for as long as timeBareLoop runs.
    const engine::Window window = engine::Window::offscreen();
    print("frame_ms", mean(times));
    print("frame_over_floor", mean(times) / timeBareLoop(screen, static_cast<int>(mean(triangles)), shadowMapSize));
}

// All missions load one after another in a single game, and only the slowest is printed.
void measureLevelLoads() {
    Game game(true);
    playtest::waitForMainMenu(game.driver);
    double slowest = 0;
    const auto load = [&](int index, bool endless) {
        const Stopwatch watch;
        playtest::startMission(game.driver, index, endless);
        // The first drawing belongs to the load time, so work put off until a mission is first
        // drawn is counted too.
        game.draw();
        return watch.milliseconds();
    };
    for (int i = 0; i < std::ssize(GE_GameData::getCampaignLevels()); ++i) slowest = std::max(slowest, load(i, false));
    for (int i = 0; i < std::ssize(GE_GameData::getEndlessLevels()); ++i) slowest = std::max(slowest, load(i, true));
    print("level_load_ms", slowest);
}

/// Every frame is drawn, and takes at least the sixtieth of a second that the real game waits.
[[noreturn]] void runToMainMenu() {
    Game game(true);
    auto due = std::chrono::steady_clock::now();
    game.driver.afterFrame = [&] {
        game.draw();
        std::this_thread::sleep_until(due + std::chrono::microseconds(16667));
        // Set from the present moment and not from the last due time, so a slow frame is not made
        // up for by shorter ones after it.
        due = std::chrono::steady_clock::now();
    };
    playtest::waitForMainMenu(game.driver);
    // Leaves without running destructors or exit handlers, so that start_ms in the waiting parent
    // does not include taking the game down.
    std::_Exit(EXIT_SUCCESS);
}

void measureStart(char* program) {
    // A copy, because the argument array needs writable characters; it has to outlive the spawn
    // call.
    std::string option(startOnly);
    char* arguments[] = {program, option.data(), nullptr};
    const Stopwatch watch;
    pid_t child = 0;
    int status = 0;
    // /proc/self/exe runs this same binary whatever the working directory or arguments[0]. A child
    // that exits with a failure or dies of a signal leaves a status other than zero, and then no
    // figure is printed.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("the game did not start");
    print("start_ms", watch.milliseconds());
}

void measure(int count, char** arguments) {
    const std::string_view choice = count > 1 ? arguments[1] : "";
    const auto wanted = [choice](std::string_view group) { return choice.empty() || choice == group; };
    // Neither this call nor the next returns, so a child copy never goes on to the measurements
    // below.
    if (choice == startOnly) runToMainMenu();
    // Four arguments are the program, the option, the kind of battle and the number of frames.
    if (choice == countedOption && count == 4) playCountedFrames(arguments[2], std::stoi(arguments[3]));
    // First, because the peak of memory never comes down again.
    if (wanted("sim")) measureSimulation();
    if (wanted("instructions")) countInstructions();
    if (wanted("calls")) countBattleDrawCalls();
    if (wanted("calls")) countMenuDrawCalls();
    if (wanted("frame")) measureDrawing();
    if (wanted("start")) measureStart(arguments[0]);
    if (wanted("load")) measureLevelLoads();
}

}  // namespace
}  // namespace bench

/// An argument picks one group of figures: sim, instructions, calls, frame, start or load.
int main(int count, char** arguments) {
    // Caught, so that what a failed measurement started is cleaned up on the way out.
    try {
        bench::measure(count, arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
