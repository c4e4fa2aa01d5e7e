#pragma once
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/layer.hpp"

namespace engine {

class Camera;
class Light;
class ParticleSystem;

/// What the renderer last found of a drawable, kept by its owner from frame to frame so that what stands still is not
/// looked at again. Each verdict holds under the stamp of the inputs it was found with, and none holds under 0; the
/// owner clears them all whenever the drawable's bounds change.
struct DrawMemo {
    std::uint32_t view = 0, shadowView = 0, lights = 0;
    bool seen = false, castsIntoView = false;
    Vec3 pointLight{0.f};
};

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
    /// None for what is made anew each frame.
    DrawMemo* memo = nullptr;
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
