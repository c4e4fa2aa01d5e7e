#pragma once
#include "engine/math/color.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

class Texture;

/// Looks along its object's +z. Live cameras without a target draw to the screen each frame, lowest depth first.
/// Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    enum class Clear { color, depthOnly, nothing };

    static void describe(Fields<Camera>& fields);
    void submit(RenderList& list) override;

    /// Width over height: `fixedAspect`, else the target's, else the screen's.
    float aspect() const;
    /// Starts on the near plane.
    Ray screenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, in both directions.
    Vec3 worldToScreenPoint(Vec3 point) const;
    /// The smallest rectangle of screen points that holds the box's eight corners.
    Rect worldToScreenRect(const Bounds& box) const;
    Vec3 screenToWorldPoint(Vec3 point) const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    /// Draws into `target` now, whether the camera is live or not.
    void render();

    bool orthographic = false;
    float fieldOfView = 60.f;      ///< Vertical, in degrees.
    float orthographicSize = 5.f;  ///< Half the height.
    float nearClip = 0.3f;
    float farClip = 1000.f;
    float fixedAspect = 0.f;
    float depth = 0.f;
    LayerMask layers = LayerMask::all();
    Clear clear = Clear::color;
    Color backgroundColor = colors::black;
    std::shared_ptr<Texture> target;
};

}  // namespace engine
