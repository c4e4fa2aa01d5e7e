/*
 * Signs the player in to the games service, opens its leaderboard and achievement screens, and
 * sends scores and unlocks. Initialize checks that the service is available, tries a repair if it
 * is not, and then signs in, silently at first and interactively if that fails. Outcomes arrive in
 * callbacks, so a method may return before its result is known. isServiceReady is set by the check
 * or the repair and must be true before a screen can open.
 */
#include "services/scores_and_achievements.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/platform/games_service.hpp"

using engine::GamesService;
using engine::gamesService;

namespace {

const engine::ResetHook forgetService([] { KLD_ScoresAndAchievements::isServiceReady = false; });

// The views are copied into callbacks that may run after the call has returned, so they must point
// at text that lasts, such as string literals.
struct ScreenMessages {
    std::string_view asking;
    std::string_view failed;
    std::string_view left;
};

void showServiceScreen(GamesService::Screen screen, ScreenMessages messages) {
    if (!KLD_ScoresAndAchievements::isServiceReady) return;
    if (!KLD_ScoresAndAchievements::IsSignedIn()) return KLD_ScoresAndAchievements::SignIn();

    engine::log::info("{}", messages.asking);
    gamesService().requestScreen([screen, messages](const GamesService::Answer& answer) {
        // The error is joined on directly, so the failed text has to bring its own trailing space.
        if (!answer.succeeded) return engine::log::info("{}{}", messages.failed, answer.error);
        gamesService().showScreen(screen, [messages] { engine::log::info("{}", messages.left); });
    });
}

void signInInteractively() {
    // The last step of signing in: a failure here is logged and not tried again, so the chain
    // can't loop.
    gamesService().signInInteractively([](const GamesService::Answer& answer) {
        if (!answer.succeeded) return engine::log::error("SignIn failed: {}", answer.error);
        engine::log::info("Sign In Succeeded");
        gamesService().enablePopups();
    });
}

void repairService() {
    engine::log::info("Games service not available on this device");
    gamesService().makeAvailable([](const GamesService::Answer& answer) {
        // The flag follows the answer either way. After a successful repair the availability code
        // is not asked for again; sign-in starts right here.
        KLD_ScoresAndAchievements::isServiceReady = answer.succeeded;
        if (!answer.succeeded) return engine::log::info("Games service still not available");
        engine::log::info("Issue resolved, can now use the games service");
        KLD_ScoresAndAchievements::SignIn();
    });
}

}  // namespace

void KLD_ScoresAndAchievements::Initialize() {
    CheckForServiceAvailabilty(false);
}

void KLD_ScoresAndAchievements::CheckForServiceAvailabilty(bool /*login*/) {
    // On a first start the flag is still false while the repair runs, so no screen opens until it
    // has succeeded.
    if (gamesService().availabilityCode() != GamesService::available) return repairService();
    isServiceReady = true;
    SignIn();
}

void KLD_ScoresAndAchievements::SignIn() {
    // Tried first so that a player who is already known to the service sees no dialog.
    gamesService().signInSilently([](const GamesService::Answer& answer) {
        if (!answer.succeeded) return signInInteractively();
        gamesService().enablePopups();
    });
}

bool KLD_ScoresAndAchievements::IsSignedIn() {
    // Asked of the service each time, so there is no copy here that could go stale.
    return gamesService().lastSignedInAccount().has_value();
}

void KLD_ScoresAndAchievements::ShowLeaderboards() {
    showServiceScreen(GamesService::Screen::leaderboards, {.asking = "Starting to get Leaderboards",
                                                           .failed = "Failed to Get leaderboards Intent ",
                                                           .left = "Succesfully got leaderboard, should be sohwing"});
}

void KLD_ScoresAndAchievements::ShowAchievements() {
    showServiceScreen(GamesService::Screen::achievements, {.asking = "Trying to get Achievements",
                                                           .failed = "Failed to Get Achievements Intent ",
                                                           .left = "Succesfully got Achievements"});
}

void KLD_ScoresAndAchievements::ScoreSubmit(int score, std::string_view leaderboardID) {
    // GetLeaderboardID gives an empty view for a level without a board, so its result can be
    // passed in as it is.
    if (leaderboardID.empty()) return;
    if (!IsSignedIn()) return engine::log::info("User not signed in");

    engine::log::info("Starting Score Submission");
    // The name is copied into a string because the caller's view may be gone when the answer
    // comes. The second attempt passes no callback, so a score is sent at most twice.
    const auto retryOnFailure = [score, id = std::string(leaderboardID)](const GamesService::Answer& answer) {
        if (answer.succeeded) return engine::log::info("Submit Score Immediate return success");
        engine::log::info("Failed to send score data");
        gamesService().submitScore(id, score, "");
        engine::log::info("tried sending score again");
    };
    gamesService().submitScoreImmediately(leaderboardID, score, "Tag", retryOnFailure);
}

void KLD_ScoresAndAchievements::AchievementUnlock(std::string_view achievementId) {
    if (IsSignedIn()) gamesService().unlockAchievement(achievementId);
}

std::string_view LeaderboardManager::GetLeaderboardID(int endlessLevelNumber) {
    // Numbers 0 to 5 name a board, while -1 and 6 give an empty view. The range is checked before
    // the cast, which would turn a negative number into a huge index.
    if (endlessLevelNumber < 0 || endlessLevelNumber >= std::ssize(androidLeaderboardIDs)) return {};
    return androidLeaderboardIDs[static_cast<std::size_t>(endlessLevelNumber)];
}
