/*
 * Runs the game's rigid bodies through Bullet in fixed steps and moves their scene objects to
 * match. PhysicsWorld::advance saves up game time and, for each whole step, lets push hand over
 * what the game changed, steps Bullet, has pull read velocities back and notes contacts. After the
 * steps, show places objects between the last two poses and the new contacts are reported. Each
 * body's Simulated state holds what was last given to the game, which is how later changes are
 * noticed. Colliders on two layers are copied in as fixed obstacles before the steps.
 */
#include "engine/physics/physics_world.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/collider_index.hpp"
#include "engine/resources/fields.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
ENGINE_COMPONENT(RigidBody);

namespace {

constexpr int mostStepsPerFrame = 8;
constexpr float smallestHalfSize = 1.f;
constexpr float restingSpeed = 8.f;
constexpr float restingSpin = 1.f;
constexpr float slowestBounce = 40.f;
constexpr float touchingGap = 0.5f;

// Bits for Bullet's collision filter. The masks given to bodies never include `moving`, so bodies
// pass through each other.
enum CollisionGroup { ground = 1, solid = 2, moving = 4 };

/// What a body on the layer collides with.
int meets(Layer layer) {
    return layer == Layer::projectiles ? ground | solid : ground;
}

// PhysicsWorld::current dereferences this, so a world must exist whenever a RigidBody is enabled,
// disabled or destroyed while live.
PhysicsWorld* currentWorld = nullptr;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform toBullet(Vec3 position, Quat q) {
    return btTransform({q.x, q.y, q.z, q.w}, toBullet(position));
}
bool isFinite(Vec3 v) {
    return std::isfinite(sqrLength(v));
}

Vec3 halfSizeOf(const Collider* collider) {
    if (!collider) return Vec3(smallestHalfSize);
    // A size of 6 at scale -0.5 gives a half size of 1.5; a size of 1 at scale 1 is raised from
    // 0.5 to 1, so flat colliders still have volume.
    return glm::max(glm::abs(collider->localSize() * collider->object().worldScale()) * 0.5f, smallestHalfSize);
}

std::unique_ptr<btCollisionShape> makeShape(const Collider* collider) {
    const Vec3 half = halfSizeOf(collider);
    if (dynamic_cast<const BoxCollider*>(collider)) return std::make_unique<btBoxShape>(toBullet(half));
    return std::make_unique<btSphereShape>(std::max({half.x, half.y, half.z}));
}

/// Bullet goes over every body several times a step, sleeping ones too. A sleeping body has no velocity, no force
/// and nothing to carry forward until it wakes, which only the game makes it do between steps, so each step goes
/// over those that were awake as it began. Bodies have no motion states and no continuous collision, whose passes
/// are left out.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    // The first pass of a step.
    void applyGravity() override {
        // The list stands for the whole step: the later passes walk it, so a body that falls
        // asleep midway still gets its last updates.
        _awake.resize(0);
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (m_nonStaticRigidBodies[i]->getActivationState() != ISLAND_SLEEPING)
                _awake.push_back(m_nonStaticRigidBodies[i]);
        for (int i = 0; i < _awake.size(); ++i)
            if (_awake[i]->isActive()) _awake[i]->applyGravity();
    }
    void saveKinematicState(btScalar) override {}
    void predictUnconstraintMotion(btScalar step) override {
        for (int i = 0; i < _awake.size(); ++i) {
            btRigidBody& body = *_awake[i];
            if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
            body.applyDamping(step);
            body.predictIntegratedTransform(step, body.getInterpolationWorldTransform());
        }
    }
    // Only a body with a threshold for continuous collision would have contacts predicted.
    void createPredictiveContacts(btScalar step) override {
        releasePredictiveContacts();
        for (int i = 0; i < _awake.size(); ++i)
            if (_awake[i]->getCcdSquareMotionThreshold() != 0.f)
                return createPredictiveContactsInternal(&_awake[0], _awake.size(), step);
    }
    void integrateTransforms(btScalar step) override {
        if (m_applySpeculativeContactRestitution) return btDiscreteDynamicsWorld::integrateTransforms(step);
        if (_awake.size() > 0) integrateTransformsInternal(&_awake[0], _awake.size(), step);
    }
    // A body that stays slow long enough goes from active to wanting sleep, and Bullet's island
    // pass puts it to sleep. It is still on the list in that step, so its velocity is zeroed here.
    // pull copies the zeros to the game, and the next push finds no difference that would wake it.
    void updateActivationState(btScalar step) override {
        for (int i = 0; i < _awake.size(); ++i) {
            btRigidBody& body = *_awake[i];
            body.updateDeactivation(step);
            if (!body.wantsSleeping()) {
                if (body.getActivationState() != DISABLE_DEACTIVATION) body.setActivationState(ACTIVE_TAG);
            } else if (body.isStaticOrKinematicObject()) {
                body.setActivationState(ISLAND_SLEEPING);
            } else {
                if (body.getActivationState() == ACTIVE_TAG) body.setActivationState(WANTS_DEACTIVATION);
                if (body.getActivationState() == ISLAND_SLEEPING) {
                    body.setAngularVelocity({0.f, 0.f, 0.f});
                    body.setLinearVelocity({0.f, 0.f, 0.f});
                }
            }
        }
    }
    void synchronizeMotionStates() override {}
    void clearForces() override {
        for (int i = 0; i < _awake.size(); ++i) _awake[i]->clearForces();
        _awake.resize(0);
    }

    btAlignedObjectArray<btRigidBody*> _awake;
};

}  // namespace

// The world points to the other members, so it is declared last and destroyed first.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct PhysicsWorld::Obstacle {
    Ref<Collider> collider;
    Layer layer;
    std::uint64_t poseVersion;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

struct RigidBody::Simulated {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    Vec3 centerOffset{0.f};  ///< From the object to the shape's centre, along the object's axes.
    Layer layer = Layer::standard;
    /// What was last handed to the game, by which its own changes are told.
    Vec3 shownPosition{infinity};
    Quat shownRotation;
    Vec3 velocity{0.f}, angularVelocity{0.f};
    btTransform previous;
    // pull swaps these each step, so noteTouch can tell a new touch from a lasting one.
    std::vector<Ref<Collider>> touching, touchedBefore;
    /// Asleep through this step, its contacts as they were: Bullet leaves a sleeping body's contacts be.
    bool unchanged = false;
    /// Out of Bullet's world while it sleeps, so that a ground strewn with settled debris costs a step nothing.
    bool parked = false;
};

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    if (isLive()) PhysicsWorld::current().remove(*this);
}

void RigidBody::describe(Fields<RigidBody>& fields) {
    fields.inherit<Component>();
    fields.optional("mass", &RigidBody::mass);
    fields.optional("drag", &RigidBody::drag);
    fields.optional("angularDrag", &RigidBody::angularDrag);
    fields.optional("bounciness", &RigidBody::bounciness);
    fields.optional("friction", &RigidBody::friction);
    fields.optional("maxAngularVelocity", &RigidBody::maxAngularVelocity);
    fields.optional("useGravity", &RigidBody::useGravity);
    fields.optional("isKinematic", &RigidBody::isKinematic);
    fields.optional("senses", &RigidBody::senses);
}

void RigidBody::onEnable() {
    PhysicsWorld::current().add(*this);
}

void RigidBody::onDisable() {
    PhysicsWorld::current().remove(*this);
    velocity = angularVelocity = _torque = Vec3(0.f);
}

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<Bullet>()) {
    currentWorld = this;
    // Bounds of sleeping objects are then not worked out each step. Obstacles are marked asleep,
    // so syncObstacles takes out one that moves and adds it again.
    _bullet->world.setForceUpdateAllAabbs(false);
    _bullet->world.getSolverInfo().m_numIterations = 4;
    // Impacts slower than this do not bounce, which lets bodies settle.
    _bullet->world.getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
    gDeactivationTime = 0.3f;
}

PhysicsWorld::~PhysicsWorld() {
    for (const auto& obstacle : _obstacles) _bullet->world.removeCollisionObject(&obstacle->object);
    currentWorld = nullptr;
}

PhysicsWorld& PhysicsWorld::current() {
    return *currentWorld;
}

void PhysicsWorld::add(RigidBody& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::remove(RigidBody& body) {
    std::erase(_bodies, &body);
    stopSimulating(body);
}

void PhysicsWorld::stopSimulating(RigidBody& body) {
    // A parked body has already left Bullet's world; any other must leave before its memory is
    // freed.
    if (body._simulated && !body._simulated->parked) _bullet->world.removeRigidBody(body._simulated->body.get());
    body._simulated.reset();
}

/// Put off until the first step, because the game places and scales a body after switching it on.
void PhysicsWorld::startSimulating(RigidBody& body) {
    auto& state = *(body._simulated = std::make_unique<RigidBody::Simulated>());
    const SceneObject& object = body.object();
    const Collider* collider = object.findInChildren<Collider>();
    state.shape = makeShape(collider);
    state.layer = object.layer();
    // Undoing the object's rotation puts the offset along its own axes, so push and show can turn
    // it with any later rotation.
    if (collider)
        state.centerOffset = glm::conjugate(object.rotation()) * (collider->bounds().center() - object.position());

    btVector3 inertia;
    state.shape->calculateLocalInertia(body.mass, inertia);
    state.body = std::make_unique<btRigidBody>(body.mass, nullptr, state.shape.get(), inertia);
    // The centre offset is not in this pose yet. shownPosition starts at infinity, so push takes
    // the body as moved by the game and sets the full pose at once.
    state.body->setWorldTransform(toBullet(object.position(), object.rotation()));
    state.body->setUserPointer(&body);
    state.body->setRestitution(body.bounciness);
    state.body->setFriction(body.friction);
    state.body->setSleepingThresholds(restingSpeed, restingSpin);
    _bullet->world.addRigidBody(state.body.get(), moving, meets(state.layer));
}

/// A body that meets what it met keeps going as it was, awake or asleep: settling debris changes layer so. One that
/// now meets other things (a projectile let out of its launcher's clip) starts again from where it is shown.
void PhysicsWorld::changeLayer(RigidBody& body) {
    RigidBody::Simulated& state = *body._simulated;
    if (meets(state.layer) == meets(body.object().layer())) {
        state.layer = body.object().layer();
    } else {
        // push sees that no state is left and starts the body anew in the same step.
        stopSimulating(body);
    }
}

void PhysicsWorld::advance(float gameSeconds) {
    // Time beyond eight steps is dropped: after a stall worth twenty steps, eight are run and the
    // simulation falls behind instead of steps piling up.
    _unsimulated = std::min(_unsimulated + gameSeconds, mostStepsPerFrame * physicsStep);
    // With no bodies only the part of a step is kept: 3.4 steps become 0.4, so a body added later
    // has no backlog to run.
    if (_bodies.empty()) _unsimulated = std::fmod(_unsimulated, physicsStep);
    if (_bodies.empty() || gameSeconds <= 0.f) return;

    if (_unsimulated >= physicsStep) syncObstacles();
    for (; _unsimulated >= physicsStep; _unsimulated -= physicsStep) {
        for (RigidBody* body : _bodies) push(*body);
        // With 0 as the most substeps, Bullet takes one step of just this length; the loop does
        // the splitting.
        _bullet->world.stepSimulation(physicsStep, 0);
        // Every body has seen the flag in push by now; left set, it would keep settled bodies from
        // parking.
        _obstacleRemoved = false;
        for (RigidBody* body : _bodies)
            if (body->_simulated) pull(*body);
        // Has to follow pull, which moves the last step's touches to touchedBefore and empties
        // touching.
        findContacts();
    }
    for (RigidBody* body : _bodies)
        if (body->_simulated) show(*body);
    // Handlers may enable or disable bodies, so they run after the loops over _bodies.
    reportContacts();
}

void PhysicsWorld::syncObstacles() {
    std::erase_if(_obstacles, [this](const auto& obstacle) {
        const Collider* collider = obstacle->collider;
        if (collider && collider->isLive() && collider->object().layer() == obstacle->layer &&
            collider->object().poseVersion() == obstacle->poseVersion)
            return false;
        _bullet->world.removeCollisionObject(&obstacle->object);
        // Contacts with it went with it, sleeping bodies' too.
        _obstacleRemoved = true;
        return true;
    });
    // What is left matches live colliders on these two layers, so equal counts mean that none is
    // missing and the search is skipped. If one of 200 moved, 199 are left and the search finds
    // it.
    if (_obstacles.size() ==
        ColliderIndex::on(Layer::groundPlane).size() + ColliderIndex::on(Layer::solidColliders).size())
        return;
    for (const Layer layer : {Layer::groundPlane, Layer::solidColliders})
        for (Collider* collider : ColliderIndex::on(layer))
            if (std::ranges::none_of(_obstacles, [&](const auto& known) { return known->collider == collider; }))
                addObstacle(*collider);
}

void PhysicsWorld::addObstacle(Collider& collider) {
    const SceneObject& object = collider.object();
    Obstacle& obstacle =
        *_obstacles.emplace_back(new Obstacle{&collider, object.layer(), object.poseVersion(), makeShape(&collider)});
    obstacle.object.setCollisionShape(obstacle.shape.get());
    obstacle.object.setWorldTransform(toBullet(object.toWorld(collider.center), object.rotation()));
    obstacle.object.setUserPointer(&collider);
    // Bullet multiplies the values of both sides, so these leave it to the body.
    obstacle.object.setRestitution(1.f);
    obstacle.object.setFriction(1.f);
    // Bullet skips a pair when both sides are inactive, so an obstacle marked asleep does not keep
    // a sleeping body's contacts being worked out.
    obstacle.object.setActivationState(ISLAND_SLEEPING);
    _bullet->world.addCollisionObject(&obstacle.object, obstacle.layer == Layer::groundPlane ? ground : solid, moving);
}

// Compared exactly, and in the parent's space, so a parent's own motion does not count as a move.
bool PhysicsWorld::wasMovedByGame(const RigidBody& body) {
    return body.object().localPosition() != body._simulated->shownPosition ||
           body.object().localRotation() != body._simulated->shownRotation;
}

void PhysicsWorld::push(RigidBody& body) {
    SceneObject& object = body.object();
    // A kinematic body, or one whose position or velocity is not finite, stays out of Bullet until
    // that ends, then starts anew.
    const bool simulable = !body.isKinematic && isFinite(object.position()) && isFinite(body.velocity);
    if (body._simulated && !simulable) stopSimulating(body);
    if (!simulable) return;
    if (body._simulated && body._simulated->layer != object.layer()) changeLayer(body);
    if (!body._simulated) startSimulating(body);

    RigidBody::Simulated& state = *body._simulated;
    btRigidBody& rigid = *state.body;
    // Bullet's pose is that of the shape's centre, so the offset is added here and taken off in
    // show.
    if (wasMovedByGame(body)) {
        rigid.setCenterOfMassTransform(
            toBullet(object.position() + object.rotation() * state.centerOffset, object.rotation()));
        state.shownPosition = object.localPosition();
        state.shownRotation = object.localRotation();
        rigid.activate();
    }
    // No torque turns it by +0, as the inverse inertia's positive diagonal would give.
    const Vec3 torque = std::exchange(body._torque, Vec3(0.f));
    // The torque acts for one step; it was cleared above, so later steps in the same advance add
    // none.
    body.angularVelocity +=
        torque == Vec3(0.f) ? Vec3(0.f) : fromBullet(rigid.getInvInertiaTensorWorld() * toBullet(torque)) * physicsStep;
    if (body.velocity != state.velocity || body.angularVelocity != state.angularVelocity) rigid.activate();
    // Back in the world when woken, or when an obstacle has gone from under it.
    if (state.parked && (rigid.isActive() || _obstacleRemoved)) {
        state.parked = false;
        _bullet->world.addRigidBody(&rigid, moving, meets(state.layer));
    }
    // A sleeper's contacts can be left alone only if it senses nothing and no obstacle has gone;
    // otherwise pull and findContacts go over them again.
    state.unchanged = !rigid.isActive() && body.senses.bits == 0 && !_obstacleRemoved;
    if (!rigid.isActive()) {
        // What senses is looked at every step, asleep or not.
        if (state.unchanged && !state.parked) {
            state.parked = true;
            _bullet->world.removeRigidBody(&rigid);
        }
        return;
    }
    state.previous = rigid.getWorldTransform();

    // Shortens the spin to the limit and keeps its axis: length 20 with a limit of 7 gives 7.
    const Vec3 spin = moveTowards(Vec3(0.f), body.angularVelocity, body.maxAngularVelocity);
    // If drag times physicsStep is 0.1, nine tenths of the velocity stays; at 1 or more the body
    // stops, and the clamp keeps it from reversing.
    rigid.setLinearVelocity(toBullet(body.velocity * clamp01(1.f - body.drag * physicsStep)));
    rigid.setAngularVelocity(toBullet(spin * clamp01(1.f - body.angularDrag * physicsStep)));
    // Set each step because addRigidBody gives the body the world's gravity, and useGravity may
    // change at any time.
    rigid.setGravity({0.f, body.useGravity ? -gravity : 0.f, 0.f});
}

void PhysicsWorld::pull(RigidBody& body) {
    RigidBody::Simulated& state = *body._simulated;
    // Its touches stay listed, so waking up does not report them as new.
    if (state.unchanged) return;
    body.velocity = state.velocity = fromBullet(state.body->getLinearVelocity());
    body.angularVelocity = state.angularVelocity = fromBullet(state.body->getAngularVelocity());
    state.touchedBefore.swap(state.touching);
    state.touching.clear();
}

void PhysicsWorld::show(RigidBody& body) {
    RigidBody::Simulated& state = *body._simulated;
    // A pose the game set after push wins; the next push takes it over.
    if (!state.body->isActive() || wasMovedByGame(body)) return;
    const btTransform& latest = state.body->getWorldTransform();
    // The part of a step left over: with a quarter step left, the object is shown a quarter of the
    // way from the previous pose to the latest.
    const float t = _unsimulated / physicsStep;
    const Quat rotation = lerpRotation(fromBullet(state.previous.getRotation()), fromBullet(latest.getRotation()), t);
    const Vec3 center = lerp(fromBullet(state.previous.getOrigin()), fromBullet(latest.getOrigin()), t);
    body.object().setRotation(rotation);
    body.object().setPosition(center - rotation * state.centerOffset);
    // Read back instead of reusing the values set, since working out the local pose may round and
    // wasMovedByGame compares exactly.
    state.shownPosition = body.object().localPosition();
    state.shownRotation = body.object().localRotation();
}

void PhysicsWorld::findContacts() {
    for (int i = 0; i < _bullet->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject *body = manifold.getBody0(), *obstacle = manifold.getBody1();
        // The body can be on either side. The other side is an obstacle, as bodies do not meet
        // each other.
        if (!btRigidBody::upcast(body)) std::swap(body, obstacle);
        RigidBody& rigid = *static_cast<RigidBody*>(body->getUserPointer());
        if (rigid._simulated->unchanged) continue;
        bool touches = false;
        // Bullet also keeps points that have not quite met: a gap of 0.3 counts as touching, 0.6
        // does not.
        for (int k = 0; k < manifold.getNumContacts(); ++k)
            touches |= manifold.getContactPoint(k).getDistance() < touchingGap;
        if (touches) noteTouch(rigid, *static_cast<Collider*>(obstacle->getUserPointer()));
    }
    for (RigidBody* body : _bodies)
        if (body->_simulated && body->senses.bits != 0) findSensedContacts(*body);
}

// Tests world-aligned boxes, not the shapes themselves, so near a corner a touch may be noted
// while the shapes are still apart.
void PhysicsWorld::findSensedContacts(RigidBody& body) {
    btVector3 low, high;
    body._simulated->body->getAabb(low, high);
    const Bounds reach{fromBullet(low), fromBullet(high)};
    for (int layer = 0; layer < layerCount; ++layer)
        if (body.senses.contains(static_cast<Layer>(layer)))
            for (Collider* collider : ColliderIndex::on(static_cast<Layer>(layer)))
                if (reach.overlaps(collider->bounds())) noteTouch(body, *collider);
}

void PhysicsWorld::noteTouch(RigidBody& body, Collider& other) {
    RigidBody::Simulated& state = *body._simulated;
    state.touching.push_back(&other);
    if (std::ranges::any_of(state.touchedBefore, [&](Collider* before) { return before == &other; })) return;
    _newContacts.push_back({&body.object(), &other.object()});
    const bool sensed = body.senses.contains(other.object().layer());
    // With a sensed hand under an arm under a torso, all three are told; unsensed, only the hand.
    for (SceneObject* receiver = &other.object(); receiver; receiver = sensed ? receiver->parent() : nullptr)
        _newContacts.push_back({receiver, &body.object()});
}

void PhysicsWorld::reportContacts() {
    for (const Contact& contact : std::exchange(_newContacts, {}))
        for (Component* component : contact.receiver->getAll<Component>())
            if (component->isLive()) Scene::guard(*component, [&] { component->onContact(*contact.other); });
}

}  // namespace engine
