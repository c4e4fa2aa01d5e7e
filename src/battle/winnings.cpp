/*
 * Turns the facts of a finished battle into XP, coins and gems by plain arithmetic, keeping no
 * state between calls. Campaign pay starts from a base that grows with the level, is cut down
 * after a loss and then raised by star bonuses, while endless pay is a rate for each wave plus a
 * fixed sum. Fractions are truncated towards zero.
 */
#include "battle/winnings.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace {

constexpr int mostPaidEndlessWaves = 99;
constexpr int wavesPerGemTier = 7;
constexpr int highestGemTier = 3;

constexpr float twoStarHealth = 0.5f;
constexpr float threeStarHealth = 0.9f;

int scaled(int amount, float factor) {
    return static_cast<int>(factor * static_cast<float>(amount));
}
float share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// A lost mission's XP and coins are deliberately shared out by different rules.
int campaignXP(const CampaignOutcome& outcome) {
    const int base = outcome.level * 100 + 800;
    // At level 2 the base is 1000, so a loss with 5 of 10 waves done leaves 1000 * 4 / 10 = 400.
    int xp = base;
    if (!outcome.won)
        xp = outcome.wavesCompleted < 1 ? 0 : scaled(base, share(outcome.wavesCompleted - 1, outcome.totalWaves));
    xp += std::max(outcome.newStars, 0) * (outcome.level * 25 + 250);
    // Ranks compound: each multiplies the XP so far, star bonus included, so this loop has to come
    // last.
    for (const int rank : outcome.professorRanks) xp = scaled(xp, static_cast<float>(rank) * 0.02f + 0.05f + 1.f);
    return xp;
}

int campaignCoins(const CampaignOutcome& outcome) {
    const int base = outcome.level * 950 + 2400;
    engine::log::info("coinsBase: {}", base);
    int coins = base;
    if (!outcome.won)
        coins = outcome.wavesCompleted < 2 ? 0 : scaled(base, share(outcome.wavesCompleted, outcome.totalWaves + 1));
    return coins + std::max(outcome.newStars, 0) * scaled(outcome.level * 750 + 1500, 0.75f);
}

}  // namespace

Winnings campaignWinnings(const CampaignOutcome& outcome) {
    return {.xp = campaignXP(outcome),
            .coins = campaignCoins(outcome),
            .gems = outcome.stars == 3 ? (outcome.level + 1) / 3 : 0};
}

Winnings endlessWinnings(int level, int wavesCompleted) {
    if (wavesCompleted < 1) return {};
    const int waves = std::min(wavesCompleted, mostPaidEndlessWaves);
    const auto difficulty = static_cast<float>(level);
    // Tiers begin at 6, 13 and 20 waves. At level 3, 13 waves give tier 2 and 2 + 2 * 2 = 6 gems.
    const int gemTier = (waves + 1) / wavesPerGemTier;

    const Winnings winnings{
        .xp = static_cast<int>(difficulty * 0.1f * 350.f + 150.f) * waves + 800,
        .coins = static_cast<int>(difficulty * 0.15f * 3900.f + 2000.f) * waves + 2500,
        .gems = gemTier + std::min(gemTier, highestGemTier) * ((level + 1) / 2),
    };
    engine::log::info("GemsToGive: {}", winnings.gems);
    return winnings;
}

int starsForHQHealth(float healthFraction) {
    // Both limits are exclusive, so exactly half health still earns one star.
    if (healthFraction > threeStarHealth) return 3;
    return healthFraction > twoStarHealth ? 2 : 1;
}
