/*
 * Plays the part of an online games service with the local store behind it. Requests that take a
 * completion are decided during the call, but the completion is run through nextFrame. Signing in
 * comes first, because scores and unlocks are ignored without an account. Best scores and unlocks
 * live in the store, outside the state that the reset hook clears.
 */
#include "engine/platform/games_service.hpp"

#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/store.hpp"

namespace engine {
namespace {

constexpr int unavailable = 1;

GamesService service;
// A fresh service has no account, no presenter, no failing calls and no popups, so the game has to
// set these up again.
const ResetHook signOut([] { service = {}; });

std::string scoreKey(std::string_view leaderboardId) {
    return "gamesService_score_" + std::string(leaderboardId);
}
std::string unlockKey(std::string_view achievementId) {
    return "gamesService_unlock_" + std::string(achievementId);
}

// The callback and the answer move into the queued function, so nothing of the caller's stack is
// needed by the time it runs.
void answerLater(GamesService::Completion done, GamesService::Answer answer) {
    nextFrame([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

}  // namespace

GamesService& gamesService() {
    return service;
}

int GamesService::availabilityCode() const {
    return answerTo(Call::availability).succeeded ? available : unavailable;
}

void GamesService::makeAvailable(Completion done) {
    const Answer answer = answerTo(Call::repair);
    // A successful repair takes effect at once, before its completion runs. If the repair is
    // itself set to fail, availability stays as it was.
    if (answer.succeeded) setFailing(Call::availability, false);
    answerLater(std::move(done), answer);
}

void GamesService::signIn(Call call, Completion done) {
    answerLater(
        [this, done = std::move(done)](const Answer& answer) {
            // The account appears just before the completion runs, not during the call to sign in.
            // A score submitted in between is therefore still ignored.
            if (answer.succeeded) _account = Account{"local", "Commander"};
            done(answer);
        },
        answerTo(call));
}

void GamesService::requestScreen(Completion done) {
    // Without a presenter the request fails here, so the caller learns of it before calling
    // showScreen, which would then do nothing and never call onLeave.
    answerLater(std::move(done), _presenter.showScreen ? answerTo(Call::screen) : Answer{false, "nothing can show it"});
}

void GamesService::showScreen(Screen screen, std::function<void()> onLeave) {
    if (_presenter.showScreen) _presenter.showScreen(screen, std::move(onLeave));
}

void GamesService::submitScoreImmediately(std::string_view leaderboardId, std::int64_t score, std::string_view tag, Completion done) {
    const Answer answer = _account ? answerTo(Call::submitImmediately) : Answer{false, "not signed in"};
    // The score is stored now, though the caller hears of it later. A refused submission stores
    // nothing.
    if (answer.succeeded) submitScore(leaderboardId, score, tag);
    answerLater(std::move(done), answer);
}

void GamesService::submitScore(std::string_view leaderboardId, std::int64_t score, std::string_view /*tag*/) {
    if (!_account) return;
    // With 500 on the board, 400 and 500 change nothing and 600 replaces it. A board without a
    // score takes the first one, even a negative one.
    const auto best = bestScore(leaderboardId);
    // Kept as text because the store's integers have 32 bits.
    if (!best || score > *best) store().setString(scoreKey(leaderboardId), std::to_string(score));
}

std::optional<std::int64_t> GamesService::bestScore(std::string_view leaderboardId) const {
    return parseInt64(store().getString(scoreKey(leaderboardId)));
}

void GamesService::unlockAchievement(std::string_view achievementId) {
    if (!_account || isUnlocked(achievementId)) return;
    store().setInt(unlockKey(achievementId), 1);
    // The unlock is already stored, and only the announcement waits. Whether popups are on is
    // checked when it runs, so enabling them in between still counts. The id is copied because the
    // view may not last that long.
    nextFrame([this, id = std::string(achievementId)] {
        if (_popupsEnabled && _presenter.announceUnlock) _presenter.announceUnlock(id);
    });
}

bool GamesService::isUnlocked(std::string_view achievementId) const {
    return store().getInt(unlockKey(achievementId), 0) == 1;
}

void GamesService::setFailing(Call call, bool failing) {
    if (failing) {
        _failingCalls.insert(call);
    } else {
        _failingCalls.erase(call);
    }
}

GamesService::Answer GamesService::answerTo(Call call) const {
    // A default Answer is a success, so a call works unless it was set to fail.
    return _failingCalls.contains(call) ? Answer{false, "the games service refused the request"} : Answer{};
}

}  // namespace engine
