#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

/// A moment on the player's own calendar.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace clock {

/// This frame's length in game seconds: its real length times the time scale it began with.
float delta();
float unscaledDelta();
/// Game seconds, and real seconds, from the start to this frame.
double gameTime();
double realTime();
std::int64_t frame();

float timeScale();
/// Takes effect on the next frame's length.
void setTimeScale(float scale);

DateTime now();
DateTime utcNow();

// The host's side.
void advance(float realSeconds);
/// From here on the calendar runs on frame time, starting at `moment`.
void setCalendar(DateTime moment);

}  // namespace clock
}  // namespace engine
