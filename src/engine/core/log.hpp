#pragma once
#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { info, warning, error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to `sink` instead of standard error, and returns the sink it replaces.
Sink redirect(Sink sink);
void write(Level level, std::string_view line);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::log
