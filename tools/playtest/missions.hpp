#pragma once
#include "playtest/driver.hpp"

namespace playtest {

void waitForMainMenu(Driver& driver);
/// Waits for the main menu if the game is still loading, since before then there are no menus to open.
void waitUntilLoaded(Driver& driver);
/// Gives up the mission, if one is running.
void jumpToScreen(Driver& driver, const std::string& key, const std::string& context = {});
/// Starts a level as its briefing would. A slot without heroes first gets a squad such as a player would have by then.
void startMission(Driver& driver, int index, bool endless);

}  // namespace playtest
