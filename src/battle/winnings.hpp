#pragma once
#include <vector>

/// What a finished mission pays.
struct Winnings {
    int xp = 0;
    int coins = 0;
    int gems = 0;

    bool operator==(const Winnings&) const = default;
};

struct CampaignOutcome {
    int level = 0;
    bool won = false;
    int stars = 0;
    /// Stars above the level's earlier record.
    int newStars = 0;
    int wavesCompleted = 0;
    int totalWaves = 0;
    /// The rank of each living Field Professor in the squad.
    std::vector<int> professorRanks = {};
};

Winnings campaignWinnings(const CampaignOutcome& outcome);
Winnings endlessWinnings(int level, int wavesCompleted);

int starsForHQHealth(float healthFraction);
