#include "engine/core/log.hpp"

#include <cstdio>
#include <utility>

#include "engine/platform/console_overlay.hpp"

namespace engine::log {
namespace {

Sink currentSink;

}  // namespace

Sink redirect(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void write(Level level, std::string_view line) {
    console::remember(level, line);
    if (currentSink) return currentSink(level, line);
    // Information is for the console; a player's terminal gets only what went wrong.
    if (level == Level::error) std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
}

}  // namespace engine::log
