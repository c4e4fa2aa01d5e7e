/*
 * Turns gestures into engine input spread over frames, since the game reacts only while frames
 * run. Everything passes time through `step`, which also counts frames and calls `afterFrame`.
 */
#include "playtest/driver.hpp"

#include <fmt/format.h>

#include "engine/core/enum_names.hpp"

namespace playtest {

using engine::Vec2;
namespace input = engine::input;

int Driver::framesIn(float seconds) const {
    // At 60 frames a second, 0.4 s is 24 frames.
    return engine::roundToInt(seconds / frameSeconds);
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        host.step(frameSeconds);
        ++framesRun;
        if (afterFrame) afterFrame();
    }
}

void Driver::wait(float seconds) {
    step(framesIn(seconds));
}

void Driver::until(const std::function<bool()>& condition, float limit, std::string_view what) {
    // The condition is tested before any frame runs, so one that already holds costs no time. A
    // limit of 5 s allows 300 frames and fails at the test after the last of them.
    for (int framesLeft = framesIn(limit); !condition(); step())
        if (--framesLeft < 0) throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
}

void Driver::tap(Vec2 point, float holdSeconds) {
    input::setMousePosition(point);
    input::fingerDown(0, point);
    step(2 + framesIn(holdSeconds));
    input::fingerUp(0, point);
    step(2);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    if (heardInput) heardInput(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
    input::fingerDown(0, from);
    step();
    // At least one frame, which avoids a division by zero and still brings the finger to `to` when
    // `seconds` is 0.
    const int frames = std::max(1, framesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        input::fingerMoved(0, engine::lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    input::fingerUp(0, to);
    step(2);
}

void Driver::pinch(Vec2 center, float spread) {
    constexpr int frames = 12;
    constexpr float closestGap = 60.f;
    const auto move = [&](void (*send)(int, Vec2), int frame) {
        // The gap never falls below 60 pixels. A spread of 120 goes from 60 to 180, and one of
        // -120 from 180 to 60.
        const float gap = closestGap + std::max(0.f, -spread) + spread * static_cast<float>(frame) / frames;
        send(0, center - Vec2(gap / 2.f, 0.f));
        send(1, center + Vec2(gap / 2.f, 0.f));
        step();
    };
    move(input::fingerDown, 0);
    for (int frame = 1; frame <= frames; ++frame) move(input::fingerMoved, frame);
    move(input::fingerUp, frames);
    step();
}

void Driver::press(engine::Key key, float holdSeconds) {
    if (heardInput) heardInput(fmt::format("key {} {}", engine::enumName(key), holdSeconds));
    input::setKey(key, true);
    step(1 + framesIn(holdSeconds));
    input::setKey(key, false);
    step(2);
}

}  // namespace playtest
