#pragma once
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/layer.hpp"

namespace engine {

class Camera;
class Light;
class ParticleSystem;

struct Drawable {
    const Mesh* mesh;
    const Material* material;
    const Mat4* placement;
    Bounds bounds;  ///< In world space.
    Layer layer = Layer::standard;
    bool castsShadows = false;
    bool receivesShadows = false;
    /// What the point lights in view add to its ambient light, for finishes that light things as wholes. The renderer
    /// sets it.
    Vec3 pointLight{0.f};
    /// Whether the camera that is drawing sees it, as the renderer found.
    bool seen = false;
    /// The placement's version: while it is the same, so is the placement. A placement that never changes keeps 0.
    std::uint64_t pose = 0;
};

/// A run of drawables next to each other in hierarchy order, which mostly belong to one thing and stand together, so
/// that a view can pass over all of them at once where they lie well out of it.
struct DrawableGroup {
    static constexpr std::size_t most = 8;

    std::size_t first, count;
    /// Around all of theirs.
    Bounds bounds;
    LayerMask layers;
};

/// All that is live in the scene at one moment, in hierarchy order.
struct RenderList {
    std::vector<Drawable> drawables;
    /// Of all the drawables, in their order.
    std::vector<DrawableGroup> groups;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<const Camera*> cameras;
    std::vector<const Light*> lights;

    void gather();

private:
    void groupDrawables();
};

}  // namespace engine
