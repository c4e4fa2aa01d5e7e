#pragma once
#include <optional>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// A shape in its object's local space that rays hit while it is live. On the layers groundPlane and
/// solidColliders it is also an obstacle for rigid bodies.
class Collider : public Component {
public:
    ~Collider() override;
    static void describe(Fields<Collider>& fields);
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    virtual Vec3 localSize() const = 0;
    Bounds bounds() const { return Bounds::around(center, localSize()).transformed(object().worldMatrix()); }
    /// Where a ray with a unit direction enters. A ray that starts inside misses.
    virtual std::optional<float> intersect(const Ray& ray) const = 0;

    Vec3 center{0.f};

private:
    friend class ColliderIndex;

    std::uint32_t _serialNumber = 0;
    int _indexedLayer = -1;
    std::size_t _indexedAt = 0;
};

/// Fits the object's mesh, if it has one, unless a template gives the size.
class BoxCollider final : public Collider {
public:
    static void describe(Fields<BoxCollider>& fields);
    void awake() override;
    Vec3 localSize() const override { return size; }
    std::optional<float> intersect(const Ray& ray) const override;

    Vec3 size{1.f};

private:
    struct Frame {
        glm::mat3 axes{1.f};
        Vec3 scale{1.f};
        std::uint64_t poseVersion = 0;
    };

    const Frame& frame() const;

    mutable Frame _frame;
    bool _sizeGiven = false;
};

class SphereCollider final : public Collider {
public:
    static void describe(Fields<SphereCollider>& fields);
    Vec3 localSize() const override { return Vec3(radius * 2.f); }
    std::optional<float> intersect(const Ray& ray) const override;

    float radius = 0.5f;
};

struct RayHit {
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Vec3 point{0.f};
    float distance = 0.f;
};

/// The nearest live collider on one of `layers`; among equals, the newest. A zero-length ray misses.
std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers);

}  // namespace engine
