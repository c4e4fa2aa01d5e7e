#pragma once
#include "engine/math/color.hpp"
#include "engine/scene/scene_object.hpp"

// Tweens ease out quadratically on real time, so they run in a pause. Each is a routine of `owner`.
namespace engine::tween {

using Done = std::function<void()>;

RoutineHandle value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply,
                    Done done = {});
RoutineHandle color(Component& owner, Color from, Color to, float seconds, std::function<void(Color)> apply,
                    Done done = {});
/// These move the owner's own object, from where it is now.
RoutineHandle position(Component& owner, Vec3 to, float seconds, Done done = {});
RoutineHandle localPosition(Component& owner, Vec3 to, float seconds, Done done = {});
RoutineHandle localScale(Component& owner, Vec3 to, float seconds, Done done = {});

}  // namespace engine::tween
