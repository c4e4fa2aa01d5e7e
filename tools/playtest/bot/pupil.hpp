#pragma once
#include "playtest/driver.hpp"

namespace playtest {

/// Does what the tutorial is waiting for. False when it is not waiting for the player.
bool followLesson(Driver& driver);

}  // namespace playtest
