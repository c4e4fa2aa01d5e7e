#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Sign-in, leaderboards and achievements, kept on this machine in the store.
///
/// It behaves like a remote service: every answer arrives in a later frame, possibly after the caller has gone.
/// It draws nothing itself; the game lends it a `Presenter`.
class GamesService {
public:
    /// The calls that `setFailing` can break.
    enum class Call { availability, repair, silentSignIn, interactiveSignIn, screen, submitImmediately };
    enum class Screen { leaderboards, achievements };

    struct Answer {
        bool succeeded = true;
        std::string error;
    };
    using Completion = std::function<void(const Answer&)>;

    struct Account {
        std::string id;
        std::string displayName;
    };

    struct Presenter {
        /// Shows the screen over the game and calls `onLeave` once when the player closes it.
        std::function<void(Screen, std::function<void()> onLeave)> showScreen;
        /// Announces a first unlock at the top centre of the window.
        std::function<void(const std::string& achievementId)> announceUnlock;
    };

    static constexpr int available = 0;

    int availabilityCode() const;
    void makeAvailable(Completion done);

    void signInSilently(Completion done) { signIn(Call::silentSignIn, std::move(done)); }
    void signInInteractively(Completion done) { signIn(Call::interactiveSignIn, std::move(done)); }
    const std::optional<Account>& lastSignedInAccount() const { return _account; }

    void setPresenter(Presenter presenter) { _presenter = std::move(presenter); }
    /// Unlocks are announced only after this has been called.
    void enablePopups() { _popupsEnabled = true; }
    /// Asks whether a screen can be shown; on success the caller goes on to `showScreen`.
    void requestScreen(Completion done);
    void showScreen(Screen screen, std::function<void()> onLeave);

    /// Only the best score of a board is kept, without its tag.
    void submitScoreImmediately(std::string_view leaderboardId, std::int64_t score, std::string_view tag, Completion done);
    void submitScore(std::string_view leaderboardId, std::int64_t score, std::string_view tag);
    std::optional<std::int64_t> bestScore(std::string_view leaderboardId) const;

    /// Unlocking twice changes and announces nothing.
    void unlockAchievement(std::string_view achievementId);
    bool isUnlocked(std::string_view achievementId) const;

    void setFailing(Call call, bool failing);

private:
    void signIn(Call call, Completion done);
    Answer answerTo(Call call) const;

    std::optional<Account> _account;
    std::set<Call> _failingCalls;
    Presenter _presenter;
    bool _popupsEnabled = false;
};

GamesService& gamesService();

}  // namespace engine
