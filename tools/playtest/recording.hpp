#pragma once
#include <string>
#include <string_view>

#include "playtest/script.hpp"

namespace playtest {

/// "record FILE [seed N] [veterans] mission INDEX [endless]", "stop recording" and "replay FILE"; none for another
/// name.
Command recordingCommand(std::string_view name);

/// A hash of what orders and fights change in the battle, as a recorded game writes it every few seconds.
std::string battleDigest();

}  // namespace playtest
