/*
 * Steps coroutines by the clock: a yield stores a due time or an inner routine in the promise, and
 * `step` checks these before it resumes.
 */
#include "engine/scene/routine.hpp"

#include "engine/core/clock.hpp"

namespace engine {

std::suspend_always Routine::promise_type::yield_value(int progress) {
    value = progress;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(GameSeconds wait) {
    gameTimeDue = clock::gameTime() + static_cast<double>(wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(RealSeconds wait) {
    realTimeDue = clock::realTime() + static_cast<double>(wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& routine) {
    inner = std::make_unique<Routine>(std::move(routine));
    return {};
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::step() {
    if (done()) return false;
    promise_type& promise = _handle.promise();
    // Both times must have come; the one not in use is 0 or already past.
    if (clock::gameTime() < promise.gameTimeDue || clock::realTime() < promise.realTimeDue) return true;
    // When the inner routine ends, the outer one resumes in the same step, and another routine it
    // yields begins at once.
    do {
        if (promise.inner && promise.inner->step()) return true;
        promise.inner.reset();
        _handle.resume();
    } while (promise.inner);
    return !_handle.done();
}

}  // namespace engine
