#pragma once
#include <limits>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

/// Emits textured quads into world space from the moment it becomes live, on game time. Purely for the eye: it
/// has its own random numbers. The object's scale scales sizes, speeds and the radius.
class ParticleSystem final : public Component {
public:
    /// A cone opens around the object's +y; a ring spreads in its xz plane.
    enum class Shape { sphere, hemisphere, cone, ring };
    /// Toward the camera, flat on the ground, or drawn out along the motion.
    enum class Facing { camera, ground, velocity };

    static void describe(Fields<ParticleSystem>& fields);
    void onEnable() override { play(); }
    void update() override;
    void submit(RenderList& list) override;

    /// Starts over. The burst leaves with the next update, so values set in this frame still count.
    void play();
    /// Stops emitting; what is in the air lives on.
    void stop() { _emitting = false; }
    /// This frame's quads, in world space.
    const Mesh& buildQuads(Quat cameraRotation);

    MaterialPtr material;
    Rect textureRegion{0.f, 0.f, 1.f, 1.f};
    int burst = 0;
    float rate = 0.f;      ///< Particles a second.
    float duration = 0.f;  ///< Of emitting at `rate`; 0 is for ever.
    float delay = 0.f;
    float lifetime = 1.f;
    float startSize = 20.f;
    float startSpeed = 0.f;
    float variation = 0.3f;  ///< The share by which a particle's life, size and speed may fall short.
    Shape shape = Shape::sphere;
    float radius = 0.f;
    float coneAngle = 25.f;
    float gravity = 0.f;  ///< Downward; negative rises.
    float drag = 0.f;     ///< Per second.
    float spin = 0.f;     ///< The fastest, in degrees a second. Spinning particles start at a random angle.
    Facing facing = Facing::camera;
    float stretch = 0.05f;                                          ///< Seconds of motion added to the length.
    Curve sizeOverLife{{{0.f, 1.f}}};                               ///< A factor, over 0..1.
    std::vector<Color> colorOverLife{colors::white, {1, 1, 1, 0}};  ///< Evenly spaced.

private:
    struct Particle {
        Vec3 origin, velocity;
        float birth, life, size, angle, spin;
    };

    void emit();

    std::vector<Particle> _particles;
    /// No particle dies before this time, so a frame in which none is due looks at none of them.
    float _firstDeath = std::numeric_limits<float>::infinity();
    Mesh _quads;
    /// The texture region that the quads' texture corners were last worked out for.
    Rect _framedRegion{0.f, 0.f, 0.f, 0.f};
    float _time = 0.f;
    float _owed = 0.f;
    bool _emitting = false;
    bool _burstPending = false;
};

}  // namespace engine
