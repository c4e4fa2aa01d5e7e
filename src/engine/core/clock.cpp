/*
 * Keeps the time of the current frame, which changes only in `advance`, so all readers within a
 * frame see the same values. The calendar follows the system until `setCalendar` ties it to frame
 * time.
 */
#include "engine/core/clock.hpp"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/core/reset_hook.hpp"

namespace engine::clock {
namespace {

struct State {
    float delta = 0.f;
    float unscaledDelta = 0.f;
    float timeScale = 1.f;
    double gameTime = 0;
    double realTime = 0;
    std::int64_t frame = 0;
    /// The calendar's reading at real time 0, when it runs on frame time.
    std::optional<DateTime> calendarStart;
} state;

// Also drops a set calendar, so the system's time applies again.
const ResetHook resetClock([] { state = {}; });

std::chrono::milliseconds elapsed() {
    return std::chrono::milliseconds(static_cast<std::int64_t>(state.realTime * 1000));
}

}  // namespace

float delta() {
    return state.delta;
}
float unscaledDelta() {
    return state.unscaledDelta;
}
double gameTime() {
    return state.gameTime;
}
double realTime() {
    return state.realTime;
}
std::int64_t frame() {
    return state.frame;
}
float timeScale() {
    return state.timeScale;
}
void setTimeScale(float scale) {
    // A scale of 0 halts game time while real time runs on; negative scales count as 0.
    state.timeScale = std::max(0.f, scale);
}

DateTime utcNow() {
    if (state.calendarStart) return *state.calendarStart + elapsed();
    return DateTime(std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()));
}

DateTime now() {
    // A set calendar has no time zone, so local time equals UTC.
    if (state.calendarStart) return utcNow();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utcNow() + std::chrono::seconds(local.tm_gmtoff);
}

void advance(float realSeconds) {
    state.unscaledDelta = realSeconds;
    // Uses the scale in force now; a later change shows from the next frame.
    state.delta = realSeconds * state.timeScale;
    state.realTime += static_cast<double>(state.unscaledDelta);
    state.gameTime += static_cast<double>(state.delta);
    ++state.frame;
}

void setCalendar(DateTime moment) {
    // Set to 12:00:00 at real time 5, this stores 11:59:55, so `utcNow` gives 12:00:00 at once.
    state.calendarStart = moment - elapsed();
}

}  // namespace engine::clock
