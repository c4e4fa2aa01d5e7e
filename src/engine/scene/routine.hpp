#pragma once
#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

struct NextFrame {};
struct GameSeconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};

/// A coroutine that is stepped once a frame. It may `co_yield` a number (its progress, and a wait of one frame),
/// `NextFrame{}`, `GameSeconds{s}`, `RealSeconds{s}`, or another routine, which then runs to its end first.
/// Take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        int value = 0;
        double gameTimeDue = 0;
        double realTimeDue = 0;
        std::unique_ptr<Routine> inner;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextFrame) { return {}; }
        std::suspend_always yield_value(int progress);
        std::suspend_always yield_value(GameSeconds wait);
        std::suspend_always yield_value(RealSeconds wait);
        std::suspend_always yield_value(Routine&& routine);
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    /// Runs to the next yield unless it is still waiting. False once it has ended.
    bool step();
    bool done() const { return !_handle || _handle.done(); }
    /// The last number yielded; 0 before the first.
    int value() const { return _handle ? _handle.promise().value : 0; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Watches or stops a started routine, delayed call or tween. Dropping the handle does not stop it.
class RoutineHandle {
public:
    struct State {
        int value = 0;
        bool running = true;
    };

    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    int value() const { return _state ? _state->value : 0; }
    bool running() const { return _state && _state->running; }
    void stop() {
        if (_state) _state->running = false;
    }

private:
    std::shared_ptr<State> _state;
};

}  // namespace engine
