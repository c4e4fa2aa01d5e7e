/*
 * Plays missions as a bot, through the driver, and reports how each ended. autoplay takes turns
 * until the battle is over or a time limit runs out, then reads the report from the game's state.
 * playCampaign prepares the squad, starts a level, calls autoplay and closes the end panels with
 * leaveBattle, repeating a level until it is won.
 */
#include "playtest/bot/autoplay.hpp"

#include <fmt/format.h>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "battle/winnings.hpp"
#include "data/game_data.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/enum_names.hpp"
#include "playtest/bot/builder.hpp"
#include "playtest/bot/captain.hpp"
#include "playtest/bot/pupil.hpp"
#include "playtest/bot/quartermaster.hpp"
#include "playtest/missions.hpp"
#include "playtest/sight.hpp"
#include "units/hq.hpp"

namespace playtest {
namespace {

using State = GE_Main::gameState;

/// About as often as a practised player does something.
constexpr float secondsPerTurn = 0.75f;
// With 0.75 seconds a turn, heroes get orders about every 2.25 seconds.
constexpr int turnsPerHeroOrder = 3;
constexpr int mostAttempts = 3;

// A paused mission is not over: a tip can stop the game in the middle of a battle.
bool isOver() {
    return !GE_Main::instance->missionRunning() && !GE_Main::instance->isPaused();
}

BattleReport reportOn(double gameSeconds) {
    const GE_SubSys_UnitManager& units = *GE_SubSys_UnitManager::instance;
    const State state = GE_Main::instance->state();
    // No HQ counts as zero health, which rules out a win below.
    const float health = units.getHQ() ? std::max(0.f, units.getHQ()->getHealthP()) : 0.f;
    using enum BattleReport::Result;
    // A win takes both the passed state and an HQ with health left; any other ending is a loss.
    const BattleReport::Result result = !isOver()                                      ? unfinished
                                        : state == State::mission_pass && health > 0.f ? won
                                                                                       : lost;
    return {.map = GE_Main::instance->getCurrentMap(),
            .result = result,
            .stars = result == won ? starsForHQHealth(health) : 0,
            .wavesCompleted = GE_SubSys_MissionManager::instance->currentWave(),
            .minutes = static_cast<float>(gameSeconds / 60),
            .hqHealth = health,
            .moneyLeft = GE_GameMap::instance->buildMoney(),
            .heroesLeft = static_cast<int>(units.getHeroes().size())};
}

}  // namespace

// The columns match the widths in row, so change the two together.
std::string BattleReport::heading() {
    return "level               result     stars waves minutes  HQ %  money heroes";
}

std::string BattleReport::row() const {
    return fmt::format("{:<19} {:<10} {:>5} {:>5} {:>7.1f} {:>5.0f} {:>6} {:>6}", map, engine::enumName(result), stars,
                       wavesCompleted, minutes, hqHealth * 100.f, moneyLeft, heroesLeft);
}

// Needs a mission in progress, and throws Failure without one. The first limit is in real seconds,
// the second in game seconds; reaching either while the battle goes on gives an unfinished report.
BattleReport autoplay(Driver& driver, const Strategy& strategy, float seconds, double gameSeconds) {
    if (!GE_Main::instance || !GE_Main::instance->missionInProgress()) throw Failure("no mission is running");
    const double began = engine::clock::gameTime();
    const double giveUpAt = engine::clock::realTime() + static_cast<double>(seconds);
    Scout scout;
    const auto goesOn = [&] {
        return !isOver() && engine::clock::realTime() < giveUpAt && engine::clock::gameTime() - began < gameSeconds;
    };
    for (int turn = 0; goesOn(); ++turn) {
        if (engine::clock::timeScale() == 0.f) {
            // A tip or a fallen hero has stopped the game.
            driver.press(engine::Key::back);
        } else if (!followLesson(driver)) {
            // Reached only when followLesson had nothing to do, so a lesson takes up the bot's
            // whole turn.
            scout.watch();
            tendTowers(driver, strategy, scout);
            if (strategy.leadsHeroes && turn % turnsPerHeroOrder == 0) leadHeroes();
        }
        driver.wait(secondsPerTurn);
    }
    return reportOn(engine::clock::gameTime() - began);
}

void leaveBattle(Driver& driver) {
    constexpr float untilPanelsShow = 10.f;
    constexpr int mostPanels = 6;
    driver.wait(untilPanelsShow);
    // Presses back up to six times, a second apart, and stops as soon as the mission is no longer
    // in progress. If it still is after the sixth, it throws.
    for (int panel = 0; GE_Main::instance->missionInProgress(); ++panel) {
        if (panel == mostPanels) throw Failure("the mission's end panels do not close");
        driver.press(engine::Key::back);
        driver.wait(1.f);
    }
}

std::vector<BattleReport> playCampaign(Driver& driver, const Strategy& strategy) {
    waitForMainMenu(driver);
    GE_GameData::loadSlot(0);
    fmt::print("{}\n", BattleReport::heading());
    std::vector<BattleReport> attempts;
    for (int level = 0, tries = 0; level < std::ssize(GE_GameData::getCampaignLevels());) {
        // Three attempts at a level are allowed. The fourth throws before it starts, when attempts
        // already holds the lost ones, so back() is valid.
        if (++tries > mostAttempts) throw Failure("the bot cannot win " + attempts.back().map);
        recruitFor(level);
        if (level > 0) outfitSquad();
        startMission(driver, level, false);
        // The reference points into the vector and holds only until the next emplace_back, in the
        // next round of the loop.
        const BattleReport& report = attempts.emplace_back(autoplay(driver, strategy));
        fmt::print("{}\n", report.row());
        // Shows each row as its battle ends, even when the output goes to a pipe or a file.
        std::fflush(stdout);
        if (report.result == BattleReport::Result::unfinished) throw Failure(report.map + " does not end");
        leaveBattle(driver);
        // Only a win moves on to the next level and clears the count of tries; a loss plays the
        // same level again.
        if (report.result == BattleReport::Result::won) ++level, tries = 0;
    }
    return attempts;
}

}  // namespace playtest
