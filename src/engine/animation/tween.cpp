/*
 * Runs every tween through one coroutine, which applies an eased value each frame and calls `done`
 * at the end. The public functions differ only in the type of the value and in what receives it.
 */
#include "engine/animation/tween.hpp"

#include "engine/core/clock.hpp"

namespace engine::tween {
namespace {

// The parameters are taken by value because the coroutine goes on after its caller has returned.
template <class Value>
Routine run(Value from, Value to, float seconds, std::function<void(Value)> apply, Done done) {
    // A duration of 0 or less skips the loop, so nothing is divided by 0 and the end value is
    // applied at once.
    for (float elapsed = 0.f; elapsed < seconds; elapsed += clock::unscaledDelta()) {
        const float t = elapsed / seconds;
        // Fast at first, then slower: halfway through the time, 0.5 * 1.5 = 0.75 of the way is
        // done.
        apply(lerp(from, to, t * (2.f - t)));
        co_yield NextFrame{};
    }
    // The loop stops short of the end, so this sets the exact target.
    apply(to);
    if (done) done();
}

RoutineHandle runOnObject(Component& owner, Vec3 from, Vec3 to, float seconds, void (SceneObject::*set)(Vec3),
                          Done done) {
    // `Value` is spelled out because it cannot be deduced from the result of `bind_front`.
    return owner.startRoutine(run<Vec3>(from, to, seconds, std::bind_front(set, &owner.object()), std::move(done)));
}

}  // namespace

RoutineHandle value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply,
                    Done done) {
    return owner.startRoutine(run(from, to, seconds, std::move(apply), std::move(done)));
}

RoutineHandle color(Component& owner, Color from, Color to, float seconds, std::function<void(Color)> apply,
                    Done done) {
    return owner.startRoutine(run(from, to, seconds, std::move(apply), std::move(done)));
}

RoutineHandle position(Component& owner, Vec3 to, float seconds, Done done) {
    return runOnObject(owner, owner.object().position(), to, seconds, &SceneObject::setPosition, std::move(done));
}

RoutineHandle localPosition(Component& owner, Vec3 to, float seconds, Done done) {
    return runOnObject(owner, owner.object().localPosition(), to, seconds, &SceneObject::setLocalPosition,
                       std::move(done));
}

RoutineHandle localScale(Component& owner, Vec3 to, float seconds, Done done) {
    return runOnObject(owner, owner.object().localScale(), to, seconds, &SceneObject::setLocalScale, std::move(done));
}

}  // namespace engine::tween
