#pragma once
#include "playtest/bot/scout.hpp"
#include "playtest/bot/strategy.hpp"
#include "playtest/driver.hpp"

namespace playtest {

/// Makes the one purchase that is most needed, if the money is there. It goes through the tower's own menu, so it can
/// do nothing that a player could not.
void tendTowers(Driver& driver, const Strategy& strategy, Scout& scout);

}  // namespace playtest
