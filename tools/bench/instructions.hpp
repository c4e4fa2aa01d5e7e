#pragma once
#include <string_view>

namespace bench {

/// The option by which the benchmark runs itself under callgrind.
inline constexpr std::string_view countedOption = "--counted-frames";

/// Prints sim_minstr, huge_minstr and draw_cpu_minstr: millions of instructions a frame, counted by callgrind.
void countInstructions();

/// What a copy under callgrind does: sets up the staged battle ("sim", "huge" or "draw"), then plays that many frames
/// with only the frames' work (or, for "draw", only the drawing) counted.
[[noreturn]] void playCountedFrames(std::string_view kind, int frames);

}  // namespace bench
