/*
 * Keeps the live colliders in one list per layer and finds where rays enter boxes and spheres.
 * Enabling a collider adds it to the list of its object's layer; disabling or destroying it takes
 * it out. raycast makes the direction a unit vector, goes through the lists it is asked for and
 * keeps the nearest distance that intersect returns. The lists hold plain pointers, so a collider
 * must leave its list before its memory goes.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>
#include <array>

#include "engine/physics/collider_index.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"

namespace engine {
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);

namespace {

/// Hits this close together count as equally near.
constexpr float tieDistance = 1e-3f;
/// A box of no thickness can still be hit.
constexpr float thinnestHalfSize = 1e-4f;

std::array<std::vector<Collider*>, layerCount> collidersByLayer;
std::uint32_t collidersMade = 0;

}  // namespace

const std::vector<Collider*>& ColliderIndex::on(Layer layer) {
    return collidersByLayer[static_cast<int>(layer)];
}

void ColliderIndex::add(Collider& collider) {
    // The slot is kept in the collider so that remove needs no search. Adding twice would leave a
    // stale entry.
    collider._indexedLayer = static_cast<int>(collider.object().layer());
    collider._indexedAt = collidersByLayer[collider._indexedLayer].size();
    collidersByLayer[collider._indexedLayer].push_back(&collider);
}

void ColliderIndex::remove(Collider& collider) {
    if (collider._indexedLayer < 0) return;
    // The last collider fills the gap: removing A from A, B, C leaves C, B with C at slot 0. The
    // layer becomes -1, so a second call from the destructor does nothing.
    std::vector<Collider*>& list = collidersByLayer[std::exchange(collider._indexedLayer, -1)];
    list[collider._indexedAt] = list.back();
    list.back()->_indexedAt = collider._indexedAt;
    list.pop_back();
}

void ColliderIndex::layerChanged(SceneObject& object) {
    for (Collider* collider : object.getAll<Collider>()) {
        if (!collider->isLive()) continue;
        // remove goes by the stored layer and add by the object's, so this must run after the
        // object has changed.
        remove(*collider);
        add(*collider);
    }
}

Collider::~Collider() {
    ColliderIndex::remove(*this);
}

void Collider::describe(Fields<Collider>& fields) {
    fields.inherit<Component>();
    fields.optional("center", &Collider::center);
}

void Collider::awake() {
    _serialNumber = ++collidersMade;
}
void Collider::onEnable() {
    ColliderIndex::add(*this);
}
void Collider::onDisable() {
    ColliderIndex::remove(*this);
}

void BoxCollider::describe(Fields<BoxCollider>& fields) {
    fields.inherit<Collider>();
    // Asking for the field marks the size as given; awake then leaves size and center alone.
    fields.optional("size", [](BoxCollider& box) -> Vec3& {
        box._sizeGiven = true;
        return box.size;
    });
}

void BoxCollider::awake() {
    Collider::awake();
    const auto* renderer = object().get<MeshRenderer>();
    if (_sizeGiven || !renderer || !renderer->sharedMesh()) return;
    center = renderer->sharedMesh()->bounds().center();
    size = renderer->sharedMesh()->bounds().size();
}

const BoxCollider::Frame& BoxCollider::frame() const {
    if (const std::uint64_t version = object().poseVersion(); _frame.poseVersion != version)
        _frame = {glm::mat3_cast(object().rotation()), glm::abs(object().worldScale()), version};
    return _frame;
}

std::optional<float> BoxCollider::intersect(const Ray& ray) const {
    // Along the box's own axes but in world units, so that a scale of zero needs no inverse.
    const Frame& box = frame();
    // A vector times a matrix uses the transpose, which undoes a rotation.
    const Vec3 origin = (ray.origin - object().toWorld(center)) * box.axes;
    const Vec3 direction = ray.direction * box.axes;
    const Vec3 half = glm::max(glm::abs(size) * box.scale * 0.5f, thinnestHalfSize);
    float enter = -infinity, leave = infinity;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < 1e-9f) {
            if (std::abs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        // Distances to the two faces across this axis. With half 1, origin -5 and direction 1 they
        // are 4 and 6; the ray is inside the box from the largest entry to the smallest exit.
        const float a = (-half[i] - origin[i]) / direction[i];
        const float b = (half[i] - origin[i]) / direction[i];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter >= 0.f && enter <= leave ? std::optional(enter) : std::nullopt;
}

void SphereCollider::describe(Fields<SphereCollider>& fields) {
    fields.inherit<Collider>();
    fields.optional("radius", &SphereCollider::radius);
}

std::optional<float> SphereCollider::intersect(const Ray& ray) const {
    const Vec3 scale = glm::abs(object().worldScale());
    // The largest scale keeps it a sphere: radius 0.5 at scale 1, 2, 1 gives 1.
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
    const Vec3 toCenter = object().toWorld(center) - ray.origin;
    const float along = dot(toCenter, ray.direction);
    const float halfChordSquared = worldRadius * worldRadius - sqrLength(toCenter - ray.direction * along);
    if (halfChordSquared < 0.f) return std::nullopt;
    // A centre 5 straight ahead with radius 1 gives an entry at 4; from inside the entry is
    // negative, a miss.
    const float enter = along - std::sqrt(halfChordSquared);
    return enter >= 0.f ? std::optional(enter) : std::nullopt;
}

std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, normalized(ray.direction)};
    if (unit.direction == Vec3(0.f) || !(maxDistance > 0.f)) return std::nullopt;
    Collider* nearest = nullptr;
    float nearestDistance = infinity;
    for (int layer = 0; layer < layerCount; ++layer) {
        if (!layers.contains(static_cast<Layer>(layer))) continue;
        for (Collider* collider : collidersByLayer[layer]) {
            const std::optional<float> distance = collider->intersect(unit);
            if (!distance || *distance > maxDistance) continue;
            const bool tied = std::abs(*distance - nearestDistance) <= tieDistance;
            // The first hit is not tied, as the nearest distance is still infinite, so nearest is
            // not read while null. Hits at 10 and 10.0005 tie, and the newer wins even if farther.
            if (tied ? ColliderIndex::isNewer(*nearest, *collider) : *distance > nearestDistance) continue;
            nearest = collider;
            nearestDistance = *distance;
        }
    }
    if (!nearest) return std::nullopt;
    return RayHit{nearest, &nearest->object(), unit.pointAt(nearestDistance), nearestDistance};
}

}  // namespace engine
