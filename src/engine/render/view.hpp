#pragma once
#include <array>

#include "engine/render/render_list.hpp"

namespace engine {

/// What a matrix into clip space can see.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);
    bool sees(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> _planes;
};

/// One camera's view and lighting, laid out as the uniform block "View" in common.glsl.
struct View {
    static constexpr int mostPointLights = 4;

    Mat4 toClip{1.f};
    Mat4 toShadowClip{1.f};
    glm::vec4 toViewer{0.f};
    glm::vec4 toSun{0.f};
    glm::vec4 sunColor{0.f}, skyColor{0.f}, bounceColor{0.f};
    std::array<glm::vec4, mostPointLights> pointPlaces{};  ///< w is one over the range.
    std::array<glm::vec4, mostPointLights> pointColors{};  ///< Black past the count: the shaders light with all.
    float time = 0.f;
    float shadowTexel = 0.f;  ///< 0 without shadows.
    float shadowBias = 0.f;
    int pointLightCount = 0;

    /// A `shadowMapSize` of 0 means no shadows.
    static View of(const Camera& camera, const RenderList& list, int shadowMapSize);
};

}  // namespace engine
