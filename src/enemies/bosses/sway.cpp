/*
 * Gives each joint of a limb two sine waves of its own and turns them, with a forward curl, into
 * local rotations. The segments carry their phases from call to call, so poseTentacle() should run
 * once a frame on the same list.
 */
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

std::vector<SwayingSegment> tentacleSegments(std::span<const Ref<SceneObject>> joints) {
    constexpr float slowestSway = 0.0025f, swaySpread = 0.01f;
    constexpr Vec2 rootAmplitude{11.f, 14.f}, amplitudePerSegment{3.5f, 4.f};

    std::vector<SwayingSegment> segments;
    for (SceneObject* joint : joints) {
        const auto index = static_cast<float>(segments.size());
        // For nine joints the amplitudes run from 11 and 14 degrees at the root to 39 and 46 at
        // the tip.
        segments.emplace_back(joint, slowestSway, swaySpread, rootAmplitude + amplitudePerSegment * index);
    }
    return segments;
}

void poseTentacle(std::span<SwayingSegment> segments, float slack, float bend) {
    constexpr float rootCurl = -4.8f, curlPerSegment = 6.6f;
    constexpr float stiffness = 0.2f, bentTipStiffness = 0.5f;

    float curl = rootCurl;
    for (SwayingSegment& segment : segments) {
        const Vec2 sway = segment.advance();
        // Slack scales sway and curl alike. At full bend the curl goes from -4.8 degrees at the
        // root to 48 at a ninth segment.
        Quat pose = engine::fromEuler(Vec3(sway.x + curl * bend, 0.f, sway.y) * slack);
        if (&segment == &segments.back()) pose = engine::slerpRotation(pose, Quat(), bend * bentTipStiffness);
        segment.part->setLocalRotation(engine::slerpRotation(pose, Quat(), stiffness));
        curl += curlPerSegment;
    }
}
