#pragma once
#include <array>
#include <string_view>

/// The game's only contact with the games service. Every failure is logged and dropped.
class KLD_ScoresAndAchievements {
public:
    static inline bool isServiceReady = false;

    static void Initialize();
    static void CheckForServiceAvailabilty(bool login);
    static void SignIn();
    static bool IsSignedIn();

    /// While signed out these two only start the sign-in; the player presses again.
    static void ShowLeaderboards();
    static void ShowAchievements();

    /// A score is not kept for later while signed out. An empty `leaderboardID` submits nothing.
    static void ScoreSubmit(int score, std::string_view leaderboardID);
    static void AchievementUnlock(std::string_view achievementId);
};

class LeaderboardManager {
public:
    /// By endless level number. Best scores are stored under these, so they must never change.
    static constexpr std::array<std::string_view, 6> androidLeaderboardIDs = {
        "board_surrounded_0", "board_gnarled____1", "board_march______2",
        "board_nightmare__3", "board_tutorial___4", "board_hijack_____5"};

    /// Empty for a number that has no leaderboard.
    static std::string_view GetLeaderboardID(int endlessLevelNumber);
};
