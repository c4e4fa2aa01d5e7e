#pragma once
#include <limits>
#include <string>

#include "playtest/bot/strategy.hpp"
#include "playtest/driver.hpp"

namespace playtest {

struct BattleReport {
    enum class Result { won, lost, unfinished };

    std::string map;
    Result result = Result::unfinished;
    int stars = 0;
    int wavesCompleted = 0;
    float minutes = 0.f;
    float hqHealth = 0.f;  ///< A share.
    int moneyLeft = 0;
    int heroesLeft = 0;

    static std::string heading();
    std::string row() const;
};

inline constexpr float longestBattle = 60.f * 60.f;

/// Plays the running mission until it ends, or for that many seconds of real time, or of the game's time.
BattleReport autoplay(Driver& driver, const Strategy& strategy, float seconds = longestBattle,
                      double gameSeconds = std::numeric_limits<double>::infinity());
/// Goes through the panels at the end of a mission, which is what pays the squad its XP.
void leaveBattle(Driver& driver);
/// Plays the levels in order from a new save, spending its winnings in between, and gives every attempt.
/// Fails when a level is still lost after two retries.
std::vector<BattleReport> playCampaign(Driver& driver, const Strategy& strategy);

}  // namespace playtest
