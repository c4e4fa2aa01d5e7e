#include "enemies/bosses/sway.hpp"

#include "framework/math_lib.hpp"
#include "framework/time.hpp"
#include "units/combat_math.hpp"

SwayingSegment::SwayingSegment(SceneObject* segment, float slowest, float rateSpread, Vec2 degrees)
    : part(segment),
      phase{roll() * MathLib::R360, roll() * MathLib::R360},
      rate{slowest + rateSpread * roll(), slowest + rateSpread * roll()},
      amplitude(degrees) {}

Vec2 SwayingSegment::advance() {
    phase += rate * QVTime::deltaP;
    return Vec2(std::sin(phase.x), std::sin(phase.y)) * amplitude;
}
