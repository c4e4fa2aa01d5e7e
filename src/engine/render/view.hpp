#pragma once
#include <array>
#include <span>

#include "engine/render/render_list.hpp"

namespace engine {

/// What a matrix into clip space can see.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);
    bool sees(const Bounds& bounds) const;
    /// True only where the box lies so far outside that `sees` is false for every box within it, however the sums
    /// round: a cheap test for a whole group of things. False for a box that is not finite.
    bool missesWhole(const Bounds& bounds) const;
    /// True only where the box lies so far inside that `sees` is true for every finite box within it, however the sums
    /// round. False for a box that is not finite.
    bool holdsWhole(const Bounds& bounds) const;

private:
    /// Six planes and two that pass everything, each part of them in a lane of its own, so that all are tested at once
    /// by the processor's vector instructions.
    static constexpr std::size_t lanes = 8;
    using Half = float __attribute__((vector_size(lanes / 2 * sizeof(float))));
    using Row = std::array<Half, 2>;
    /// The planes' normals and their distances.
    Row _x{}, _y{}, _z{}, _w{};
    /// The size of each plane's normal along each axis, with which a box's extents reach across it.
    Row _reachX{}, _reachY{}, _reachZ{};
    /// The size of each plane's distance.
    Row _reachW{};
};

/// The point lights in a camera's view, brightest first. Orthographic cameras and scenes without a sun have none.
class PointLights {
public:
    PointLights(const Camera& camera, const RenderList& list);

    std::span<const Light* const> brightestFirst() const { return _lights; }
    /// What all of them add to the ambient light of a thing in these bounds, each as at the point nearest to it. A
    /// thing much larger than a light's reach takes the share of it that would fall on the part within reach.
    Vec3 on(const Bounds& bounds) const;
    /// False only where `on` gives 0 for every box within these bounds, each light lying beyond its range of all of
    /// them along some axis: a cheap test for a whole group of things.
    bool mayReach(const Bounds& bounds) const;

private:
    /// What `on` reads of each light, taken once for the frame rather than at every thing lit.
    struct Reach {
        Vec3 place;
        float range;
        Vec3 color;
    };
    std::vector<const Light*> _lights;
    std::vector<Reach> _reaches;
    bool _finiteColors = true;
};

/// One camera's view and lighting, laid out as the uniform block "View" in common.glsl.
struct View {
    static constexpr int mostPointLights = 4;

    Mat4 toClip{1.f};
    Mat4 toShadowClip{1.f};
    glm::vec4 toViewer{0.f};
    glm::vec4 toSun{0.f};
    glm::vec4 toHighlight{0.f};  ///< Halfway between the sun and the viewer.
    glm::vec4 sunColor{0.f}, skyColor{0.f}, bounceColor{0.f};
    std::array<glm::vec4, mostPointLights> pointPlaces{};  ///< w is one over the range.
    std::array<glm::vec4, mostPointLights> pointColors{};  ///< Black past the count: the shaders light with all.
    float time = 0.f;
    float shadowTexel = 0.f;  ///< 0 without shadows.
    float shadowBias = 0.f;
    int pointLightCount = 0;

    /// A `shadowMapSize` of 0 means no shadows.
    static View of(const Camera& camera, const RenderList& list, const PointLights& lights, int shadowMapSize);
};

}  // namespace engine
