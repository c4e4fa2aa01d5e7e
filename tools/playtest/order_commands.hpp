#pragma once
#include <map>
#include <string_view>

#include "playtest/script.hpp"

namespace playtest {

/// "build", "upgrade", "specialise", "repair", "sell", "select", "move", "prepare", "fire", "call wave" and "fast
/// forward": each gives one battle order, and fails with the reason when the battle refuses it.
const std::map<std::string_view, Command>& orderCommands();

}  // namespace playtest
