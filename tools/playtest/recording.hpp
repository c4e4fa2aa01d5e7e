#pragma once
#include <string_view>

#include "playtest/script.hpp"

namespace playtest {

/// "record FILE [seed N] [veterans] mission INDEX [endless]", "stop recording" and "replay FILE"; none for another
/// name.
Command recordingCommand(std::string_view name);

}  // namespace playtest
