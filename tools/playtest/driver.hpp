#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace playtest {

/// A command could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A pair of hands on the running game: it lets frames pass, and touches and types through the engine's input.
class Driver {
public:
    explicit Driver(engine::Engine& host) : host(host) {}

    void step(int frames = 1);
    void wait(float seconds);
    /// Fails, naming `what`, when `condition` has not held within `limit` real seconds.
    void until(const std::function<bool()>& condition, float limit, std::string_view what);

    void tap(engine::Vec2 point, float holdSeconds = 0.f);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// Two fingers either side of `center`, whose gap changes by `spread` pixels.
    void pinch(engine::Vec2 center, float spread);
    void press(engine::Key key, float holdSeconds = 0.f);

    engine::Engine& host;
    float frameSeconds = 1.f / 60.f;
    /// Runs after every frame.
    std::function<void()> afterFrame;
    /// Hears each key press and drag as the words that would give it again: "key back", "drag X Y X Y SECONDS" (the
    /// points from the bottom left). A recorded game keeps them, since they give no order and yet move the battle on.
    std::function<void(const std::string&)> heardInput;
    /// Frames run so far.
    long framesRun = 0;

private:
    int framesIn(float seconds) const;
};

}  // namespace playtest
