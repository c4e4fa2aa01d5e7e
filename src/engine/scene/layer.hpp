#pragma once
#include <cstdint>

namespace engine {

/// Decides which cameras draw an object, which rays hit it and what it collides with. Never inherited.
enum class Layer {
    standard,
    groundPlane,
    solidColliders,
    cantWalk,
    unitSelection,
    enemySelection,
    groundDecals,
    shrap,
    nonRenderShrap,
    projectiles,
    projectileFreeClip,
    QVUI,
    QVUIMask,
    HUDOL,
};
inline constexpr int layerCount = static_cast<int>(Layer::HUDOL) + 1;

/// A set of layers: `Layer::cantWalk | Layer::solidColliders`.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
    static constexpr LayerMask all() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }
    constexpr bool contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    a.bits |= b.bits;
    return a;
}
constexpr LayerMask operator|(Layer a, Layer b) {
    return LayerMask(a) | LayerMask(b);
}

}  // namespace engine
