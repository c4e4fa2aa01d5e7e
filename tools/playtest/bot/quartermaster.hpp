#pragma once

// What a player does between missions, at the shop's prices and by the skill tree's rules.
namespace playtest {

/// Recruits the classes that the briefing of that campaign level would announce.
void recruitFor(int level);
/// Trains the squad's skills, and buys it the gear that it can afford, the cheapest step first.
void outfitSquad();
/// Gives an empty slot what a fair player has on reaching that campaign level.
void skipAheadTo(int level);
/// Gives an empty slot the squad of a player who has long finished the campaign and comes back for the last stars.
void makeVeterans();

}  // namespace playtest
