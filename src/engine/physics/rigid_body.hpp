#pragma once
#include "engine/scene/scene_object.hpp"

namespace engine {

inline constexpr float physicsStep = 0.02f;
inline constexpr float gravity = 400.f;

/// Lets gravity and contacts move its object, shaped by the first collider at or below it. Every body collides
/// with the ground, those on the layer `projectiles` with solid scenery too, and none with another body.
/// Game code may place the object at any time. Deactivating it stops the body dead.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    static void describe(Fields<RigidBody>& fields);
    void onEnable() override;
    void onDisable() override;

    /// Acts for the next step only: the velocity changes by force × physicsStep / mass.
    void addForce(Vec3 force) { velocity += force * (physicsStep / mass); }
    void addImpulse(Vec3 impulse) { velocity += impulse / mass; }
    /// In world axes, for the next step only.
    void addTorque(Vec3 torque) { _torque += torque; }

    Vec3 velocity{0.f};
    Vec3 angularVelocity{0.f};  ///< Radians a second.
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    float bounciness = 0.3f;
    float friction = 0.6f;
    float maxAngularVelocity = 12.f;
    bool useGravity = true;
    /// Left where game code puts it.
    bool isKinematic = false;
    /// Colliders on these layers do not stop the body, but touching one is reported to it and its ancestors too.
    LayerMask senses;

private:
    friend class PhysicsWorld;
    struct Simulated;

    Vec3 _torque{0.f};
    std::unique_ptr<Simulated> _simulated;
};

}  // namespace engine
