/*
 * Derives the frame timings from the engine's clock once per update. The capped frame length comes
 * first, since the other running values are computed from it, and the smoothing factors follow
 * from the frame count deltaP.
 */
#include "framework/time.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/platform/display.hpp"

namespace {

constexpr float framesPerSecond = 60.f;
constexpr float secondsPerFrame = 0.016666668f;

float smoothing(float frames, float share) {
    // The cap keeps a long frame from overshooting its target: 1.2 frames at a share of 0.5 give
    // 0.6, while 5 frames give 1 and not 2.5.
    return std::min(frames * share, 1.f);
}

/// A whole-number quotient on purpose: 0 at any real frame rate.
float unscaledDeltaInPause() {
    const int frameRate = engine::display::targetFrameRate();
    return frameRate > 0 ? static_cast<float>(1 / frameRate) : 0.f;
}

const engine::ResetHook forgetTimings([] {
    for (float* timing :
         {&QVTime::deltaTime, &QVTime::deltaTimeUnscaled, &QVTime::deltaP, &QVTime::delta50, &QVTime::delta25,
          &QVTime::delta20, &QVTime::delta10, &QVTime::deltaTimeUI, &QVTime::deltaPUI, &QVTime::delta25UI})
        *timing = QVTime::beforeFirstFrame;
});

}  // namespace

void QVTime::update() {
    const float timeScale = engine::clock::timeScale();
    const bool running = timeScale > 0.f;
    deltaTime = std::min(engine::clock::delta(), longestFrame);
    deltaTimeUnscaled = running ? deltaTime / timeScale : unscaledDeltaInPause();
    // The time scale cancels out, leaving deltaTime times 60: 0.02 seconds give 1.2. In a pause
    // the division would be 0 by 0, hence the separate case.
    deltaP = running ? deltaTime * timeScale / (timeScale / framesPerSecond) : 0.f;
    delta50 = smoothing(deltaP, 0.5f);
    delta25 = smoothing(deltaP, 0.25f);
    delta20 = smoothing(deltaP, 0.2f);
    delta10 = smoothing(deltaP, 0.1f);

    deltaTimeUI = deltaTime;
    if (deltaTimeUI > 0.f) deltaPUI = deltaTimeUI / secondsPerFrame;
    // Half, whatever the name says: the interface is tuned to it.
    delta25UI = smoothing(deltaPUI, 0.5f);
}

engine::Routine CoroutineTools::WaitForRealSeconds(float seconds) {
    if (seconds > 0.f) co_yield engine::RealSeconds{seconds};
}
