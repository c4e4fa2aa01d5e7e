#pragma once
#include <string>
#include <string_view>

#include "playtest/script.hpp"

namespace playtest {

/// "record FILE [seed N] [veterans] mission INDEX [endless]", "stop recording" and "replay FILE"; none for another
/// name.
Command recordingCommand(std::string_view name);

/// The money, the wave, the clock, the next draw of chance, and where every combatant stands and how it fares, as
/// sixteen hex digits: what a recorded game holds every five seconds.
std::string battleDigest();

}  // namespace playtest
