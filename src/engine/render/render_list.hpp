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
};

/// All that is live in the scene at one moment, in hierarchy order.
struct RenderList {
    std::vector<Drawable> drawables;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<const Camera*> cameras;
    std::vector<const Light*> lights;

    void gather();
};

}  // namespace engine
