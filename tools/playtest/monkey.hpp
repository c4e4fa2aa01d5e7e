#pragma once
#include "playtest/driver.hpp"

namespace playtest {

/// Sends that many random gestures, keys, focus changes and clock jumps, most of the taps at things on the screen.
/// Fails when it gets stuck on one screen, and prints how many events each screen got.
void unleashMonkey(Driver& driver, int events);

}  // namespace playtest
