/*
 * Lists the live colliders by layer for ray casts and physics, and tells by serial number which of
 * two is newer.
 */
#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

/// The live colliders of each layer.
class ColliderIndex {
public:
    static const std::vector<Collider*>& on(Layer layer);
    static void add(Collider& collider);
    static void remove(Collider& collider);
    static void layerChanged(SceneObject& object);
    static bool isNewer(const Collider& a, const Collider& b) { return a._serialNumber > b._serialNumber; }
};

}  // namespace engine
