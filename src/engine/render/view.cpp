#include "engine/render/view.hpp"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/clock.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"

namespace engine {
namespace {

/// The heights between which shadows can fall.
constexpr float lowestReceiver = -60.f, highestReceiver = 260.f;
/// How far toward the sun a caster may stand from what it shades.
constexpr float casterReach = 1500.f;
/// The shadow map's extent changes in such steps, or its edges would shimmer during a zoom.
constexpr float shadowExtentStep = 256.f;
constexpr float biasUnit = 0.1f;
/// Shader time starts over before a float gets too coarse for ripples.
constexpr double timeWrap = 3600;
const Vec3 studioSun = normalized(Vec3(-0.45f, 0.65f, -0.62f));

glm::vec4 toVector(Color color, float factor = 1.f) {
    return {color.r * factor, color.g * factor, color.b * factor, 1.f};
}

void setSun(View& view, const Light& sun, Vec3 toSun) {
    view.toSun = {toSun, 0.f};
    view.sunColor = toVector(sun.color, sun.intensity);
    view.skyColor = toVector(sun.skyColor);
    view.bounceColor = toVector(sun.bounceColor);
}

/// The box, along the sun's axes, around the part of the view in which shadows can fall.
Bounds shadedRegion(const Camera& camera, const Mat4& toSunAxes) {
    const Vec3 eye = camera.object().position();
    const float spread = std::tan(radians(camera.fieldOfView) * 0.5f);
    std::optional<Bounds> region;
    for (const Vec2 corner : {Vec2(-1.f, -1.f), Vec2(1.f, -1.f), Vec2(-1.f, 1.f), Vec2(1.f, 1.f)}) {
        const Vec3 ray = camera.object().rotation() * Vec3(corner.x * spread * camera.aspect(), corner.y * spread, 1.f);
        for (const float height : {lowestReceiver, highestReceiver}) {
            const float reach =
                ray.y < 0.f ? std::clamp((height - eye.y) / ray.y, 0.f, camera.farClip) : camera.farClip;
            const Vec3 point = transformPoint(toSunAxes, eye + ray * reach);
            if (!region) region = {point, point};
            region->enclose(point);
        }
    }
    return *region;
}

void fitShadowMap(View& view, const Camera& camera, const Light& sun, float mapSize) {
    const Mat4 toSunAxes = glm::mat4_cast(glm::conjugate(sun.object().rotation()));
    const Bounds region = shadedRegion(camera, toSunAxes);
    const Vec2 extent = glm::ceil(Vec2(region.size()) / shadowExtentStep + 0.05f) * shadowExtentStep;
    const Vec2 texel = extent / mapSize;
    const Vec2 low = glm::floor((Vec2(region.center()) - extent * 0.5f) / texel) * texel;
    view.toShadowClip =
        glm::orthoLH_NO(low.x, low.x + extent.x, low.y, low.y + extent.y, region.min.z - casterReach, region.max.z) *
        toSunAxes;
    view.shadowTexel = 1.f / mapSize;
    view.shadowBias = sun.shadowBias * biasUnit + std::max(texel.x, texel.y);
}

void addPointLights(View& view, const RenderList& list) {
    const Frustum frustum(view.toClip);
    std::vector<const Light*> lights;
    for (const Light* light : list.lights)
        if (light->type == Light::Type::point && light->range > 0.f &&
            frustum.sees(Bounds::around(light->object().position(), Vec3(light->range))))
            lights.push_back(light);
    std::ranges::stable_sort(lights, std::greater(),
                             [](const Light* light) { return light->intensity * light->range; });
    view.pointLightCount = std::min(View::mostPointLights, static_cast<int>(lights.size()));
    for (int i = 0; i < view.pointLightCount; ++i) {
        view.pointPlaces[i] = {lights[i]->object().position(), 1.f / lights[i]->range};
        view.pointColors[i] = toVector(lights[i]->color, lights[i]->intensity);
    }
}

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int i = 0; i < 6; ++i) _planes[i] = i < 3 ? rows[3] + rows[i] : rows[3] - rows[i - 3];
}

bool Frustum::sees(const Bounds& bounds) const {
    const Vec3 center = bounds.center(), half = bounds.extents();
    return std::ranges::all_of(_planes, [&](glm::vec4 plane) {
        return dot(Vec3(plane), center) + dot(glm::abs(Vec3(plane)), half) + plane.w >= -1e-4f;
    });
}

View View::of(const Camera& camera, const RenderList& list, int shadowMapSize) {
    View view;
    view.toClip = camera.projectionMatrix() * camera.viewMatrix();
    view.toViewer = {-camera.object().forward(), 0.f};
    view.time = static_cast<float>(std::fmod(clock::gameTime(), timeWrap));

    const auto sun = std::ranges::find(list.lights, Light::Type::directional, &Light::type);
    if (camera.orthographic || sun == list.lights.end()) {
        setSun(view, Light(), camera.object().rotation() * studioSun);
        return view;
    }
    setSun(view, **sun, -(*sun)->object().forward());
    if (shadowMapSize > 0 && (*sun)->castsShadows) fitShadowMap(view, camera, **sun, static_cast<float>(shadowMapSize));
    addPointLights(view, list);
    return view;
}

}  // namespace engine
