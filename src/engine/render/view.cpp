#include "engine/render/view.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <optional>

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
/// How far behind a plane of the view a box may reach and still count as reaching into it: room for the rounding of
/// the plane's sums.
constexpr float planeSlack = 1e-4f;
const Vec3 studioSun = normalized(Vec3(-0.45f, 0.65f, -0.62f));

glm::vec4 toVector(Color color, float factor = 1.f) {
    return {color.r * factor, color.g * factor, color.b * factor, 1.f};
}

/// The scene's sun, unless the camera is orthographic.
const Light* sunOf(const Camera& camera, const RenderList& list) {
    const auto sun = std::ranges::find(list.lights, Light::Type::directional, &Light::type);
    return camera.orthographic || sun == list.lights.end() ? nullptr : *sun;
}

void setSun(View& view, const Light& sun, Vec3 toSun) {
    view.toSun = {toSun, 0.f};
    view.toHighlight = {normalized(toSun + Vec3(view.toViewer)), 0.f};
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

void addPointLights(View& view, const PointLights& lights) {
    const std::span brightest =
        lights.brightestFirst().first(std::min<std::size_t>(View::mostPointLights, lights.brightestFirst().size()));
    view.pointLightCount = static_cast<int>(brightest.size());
    for (std::size_t i = 0; i < brightest.size(); ++i) {
        view.pointPlaces[i] = {brightest[i]->object().position(), 1.f / brightest[i]->range};
        view.pointColors[i] = toVector(brightest[i]->color, brightest[i]->intensity);
    }
}

}  // namespace

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    constexpr std::size_t half = lanes / 2;
    for (std::size_t i = 0; i < 6; ++i) {
        const int row = static_cast<int>(i % 3);
        const glm::vec4 plane = i < 3 ? rows[3] + rows[row] : rows[3] - rows[row];
        const std::size_t part = i / half, lane = i % half;
        _x[part][lane] = plane.x, _y[part][lane] = plane.y, _z[part][lane] = plane.z, _w[part][lane] = plane.w;
        _reachX[part][lane] = std::abs(plane.x), _reachY[part][lane] = std::abs(plane.y),
        _reachZ[part][lane] = std::abs(plane.z), _reachW[part][lane] = std::abs(plane.w);
    }
    for (std::size_t i = 6; i < lanes; ++i) _w[i / half][i % half] = 1.f;
}

bool Frustum::sees(const Bounds& bounds) const {
    const Vec3 center = bounds.center(), half = bounds.extents();
    // Summed in the order of two dot products and the distance, lane by lane. A NaN fails, as it does every
    // comparison.
    const auto reach = [&](std::size_t part) {
        return _x[part] * center.x + _y[part] * center.y + _z[part] * center.z +
               (_reachX[part] * half.x + _reachY[part] * half.y + _reachZ[part] * half.z) + _w[part];
    };
    // All bits set in a lane that passes.
    const auto inside = (reach(0) >= -planeSlack) & (reach(1) >= -planeSlack);
    return (inside[0] & inside[1] & inside[2] & inside[3]) != 0;
}

bool Frustum::missesWhole(const Bounds& bounds) const {
    const Vec3 center = bounds.center(), half = bounds.extents();
    const Vec3 farthest = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    // Far more than the sums of `sees` can be off by, for this box and any within it: a few parts in ten million of the
    // largest term.
    constexpr float rounding = 1e-4f;
    const auto misses = [&](std::size_t part) {
        const Half reach = _x[part] * center.x + _y[part] * center.y + _z[part] * center.z +
                           (_reachX[part] * half.x + _reachY[part] * half.y + _reachZ[part] * half.z) + _w[part];
        const Half size = _reachX[part] * farthest.x + _reachY[part] * farthest.y + _reachZ[part] * farthest.z +
                          _reachW[part];
        return reach < -planeSlack - size * rounding;
    };
    const auto outside = misses(0) | misses(1);
    return (outside[0] | outside[1] | outside[2] | outside[3]) != 0;
}

bool Frustum::holdsWhole(const Bounds& bounds) const {
    const Vec3 center = bounds.center(), half = bounds.extents();
    const Vec3 farthest = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
    // The same room for rounding as `missesWhole` leaves, on the inner side of each plane.
    constexpr float rounding = 1e-4f;
    const auto holds = [&](std::size_t part) {
        const Half least = _x[part] * center.x + _y[part] * center.y + _z[part] * center.z -
                           (_reachX[part] * half.x + _reachY[part] * half.y + _reachZ[part] * half.z) + _w[part];
        const Half size = _reachX[part] * farthest.x + _reachY[part] * farthest.y + _reachZ[part] * farthest.z +
                          _reachW[part];
        return least > size * rounding;
    };
    const auto inside = holds(0) & holds(1);
    return (inside[0] & inside[1] & inside[2] & inside[3]) != 0;
}

PointLights::PointLights(const Camera& camera, const RenderList& list) {
    if (!sunOf(camera, list)) return;
    const Frustum frustum(camera.projectionMatrix() * camera.viewMatrix());
    for (const Light* light : list.lights)
        if (light->type == Light::Type::point && light->range > 0.f &&
            frustum.sees(Bounds::around(light->object().position(), Vec3(light->range))))
            _lights.push_back(light);
    std::ranges::stable_sort(_lights, std::greater(),
                             [](const Light* light) { return light->intensity * light->range; });
    _reaches.reserve(_lights.size());
    for (const Light* light : _lights)
        _reaches.push_back({light->object().position(), light->range, toVector(light->color, light->intensity)});
    _finiteColors = std::ranges::all_of(_reaches, [](const Reach& reach) {
        return std::isfinite(reach.color.x) && std::isfinite(reach.color.y) && std::isfinite(reach.color.z);
    });
}

Vec3 PointLights::on(const Bounds& bounds) const {
    Vec3 sum(0.f);
    bool lit = false;
    for (const Reach& light : _reaches) {
        const Vec3 gap = light.place - glm::clamp(light.place, bounds.min, bounds.max);
        // A light as far as its range along any axis is out of reach, and adds a zero that leaves the sum as it is,
        // so long as its colour is finite.
        if (_finiteColors &&
            (std::abs(gap.x) >= light.range || std::abs(gap.z) >= light.range || std::abs(gap.y) >= light.range))
            continue;
        const Vec3 offset = gap / light.range;
        const float nearness = std::max(0.f, 1.f - dot(offset, offset));
        const float widest = std::max(bounds.size().x, bounds.size().z);
        const float share = std::min(1.f, 2.f * light.range / std::max(widest, 1e-3f));
        sum += light.color * (nearness * nearness * share * share);
        lit = true;
    }
    // Most things are out of every light's reach, and there the sum below gives exactly this.
    if (!lit) return Vec3(0.f);
    // As the shaders do: however many guns flash at once, a thing keeps its colour.
    return 0.7f * sum / (1.f + sum);
}

bool PointLights::mayReach(const Bounds& bounds) const {
    // A box within these bounds lies at least as far from a light along each axis, so what is out of reach of these
    // bounds is out of reach of it; a NaN gives no such certainty.
    const Vec3 low = bounds.min, high = bounds.max;
    const bool holdsNaN =
        low.x != low.x || low.y != low.y || low.z != low.z || high.x != high.x || high.y != high.y || high.z != high.z;
    if (!_finiteColors || holdsNaN) return !_reaches.empty();
    return std::ranges::any_of(_reaches, [&](const Reach& light) {
        const Vec3 gap = light.place - glm::clamp(light.place, bounds.min, bounds.max);
        return !(std::abs(gap.x) >= light.range || std::abs(gap.z) >= light.range || std::abs(gap.y) >= light.range);
    });
}

View View::of(const Camera& camera, const RenderList& list, const PointLights& lights, int shadowMapSize) {
    View view;
    view.toClip = camera.projectionMatrix() * camera.viewMatrix();
    view.toViewer = {-camera.object().forward(), 0.f};
    view.time = static_cast<float>(std::fmod(clock::gameTime(), timeWrap));

    const Light* sun = sunOf(camera, list);
    if (!sun) {
        setSun(view, Light(), camera.object().rotation() * studioSun);
        return view;
    }
    setSun(view, *sun, -sun->object().forward());
    if (shadowMapSize > 0 && sun->castsShadows) fitShadowMap(view, camera, *sun, static_cast<float>(shadowMapSize));
    addPointLights(view, lights);
    return view;
}

}  // namespace engine
