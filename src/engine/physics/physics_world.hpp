#pragma once
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

/// Moves the live rigid bodies in fixed steps. Objects are shown between steps, so that motion is smooth at any
/// frame rate and in slow motion.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& current();

    void advance(float gameSeconds);
    void add(RigidBody& body);
    void remove(RigidBody& body);

private:
    struct Bullet;
    struct Obstacle;
    struct Contact {
        Ref<SceneObject> receiver, other;
    };

    void startSimulating(RigidBody& body);
    void stopSimulating(RigidBody& body);
    void changeLayer(RigidBody& body);
    void syncObstacles();
    void addObstacle(Collider& collider);
    static bool wasMovedByGame(const RigidBody& body);
    void push(RigidBody& body);
    void pull(RigidBody& body);
    void show(RigidBody& body);
    void findContacts();
    void findSensedContacts(RigidBody& body);
    void noteTouch(RigidBody& body, Collider& other);
    void reportContacts();

    std::unique_ptr<Bullet> _bullet;
    std::vector<RigidBody*> _bodies;
    std::vector<std::unique_ptr<Obstacle>> _obstacles;
    std::vector<Contact> _newContacts;
    float _unsimulated = 0.f;
    bool _obstacleRemoved = false;
};

}  // namespace engine
