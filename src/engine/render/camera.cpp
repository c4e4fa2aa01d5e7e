/*
 * Converts between world space, the camera's own space and screen points, and builds the matrices
 * for drawing. `halfView()` is the common base: `screenToView()` multiplies by it and
 * `worldToScreenPoint()` divides by it, which makes the two directions inverses. A change to one
 * must be matched in the other and in the matrices, or picking no longer agrees with the picture.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include "engine/platform/display.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/fields.hpp"

namespace engine {
ENGINE_COMPONENT(Camera);

namespace {

Vec2 pixelSize(const Camera& camera) {
    return camera.target ? Vec2(camera.target->width(), camera.target->height())
                         : Vec2(display::width(), display::height());
}

/// Half the width and height of what the camera sees at that distance.
Vec2 halfView(const Camera& camera, float distance) {
    // With 60 degrees at a distance of 10, half the height is tan(30°) * 10 = 5.77, and at 16:9
    // half the width is 10.26. An orthographic view is the same size at every distance.
    const float height =
        camera.orthographic ? camera.orthographicSize : std::tan(radians(camera.fieldOfView) * 0.5f) * distance;
    return {height * camera.aspect(), height};
}

Vec3 screenToView(const Camera& camera, Vec2 point, float distance) {
    // Maps 0 to the full size onto -1 to 1: x = 1440 of 1920 becomes 0.5, half way from the centre
    // to the right edge.
    return {(point / pixelSize(camera) * 2.f - 1.f) * halfView(camera, distance), distance};
}

}  // namespace

void Camera::describe(Fields<Camera>& fields) {
    fields.inherit<Component>();
    fields.optional("orthographic", &Camera::orthographic);
    fields.optional("fieldOfView", &Camera::fieldOfView);
    fields.optional("orthographicSize", &Camera::orthographicSize);
    fields.optional("nearClip", &Camera::nearClip);
    fields.optional("farClip", &Camera::farClip);
    fields.optional("fixedAspect", &Camera::fixedAspect);
    fields.optional("depth", &Camera::depth);
    fields.optional("layers", &Camera::layers);
    fields.optional("clear", &Camera::clear);
    fields.optional("backgroundColor", &Camera::backgroundColor);
}

void Camera::submit(RenderList& list) {
    // A camera with a target stays off the list and draws when `render()` is called.
    if (!target) list.cameras.push_back(this);
}

float Camera::aspect() const {
    return fixedAspect > 0.f ? fixedAspect : pixelSize(*this).x / pixelSize(*this).y;
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // Orthographic rays are all parallel. In perspective, the point one unit ahead gives the
    // direction from the camera through the pixel.
    const Vec3 direction = orthographic ? axis::forward : normalized(screenToView(*this, point, 1.f));
    return {screenToWorldPoint({point, nearClip}), object().rotation() * direction};
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const {
    // `point.z` is measured along the camera's forward axis, not along the ray through the pixel.
    return object().position() + object().rotation() * screenToView(*this, Vec2(point), point.z);
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    // The conjugate undoes the rotation, as it is the inverse of a unit quaternion.
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    const Vec2 half = halfView(*this, seen.z);
    // In perspective, a point level with the camera has no place on the screen, and dividing would
    // give infinities. Behind the camera z comes out negative, which callers can test.
    if (half.y == 0.f) return Vec3(0.f);
    return {(Vec2(seen) / half + 1.f) * 0.5f * pixelSize(*this), seen.z};
}

Rect Camera::worldToScreenRect(const Bounds& box) const {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks one axis: 5 is binary 101, so the largest x, the smallest y
        // and the largest z.
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec2 seen(worldToScreenPoint(point));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Mat4 Camera::viewMatrix() const {
    // `glm::translate` multiplies on the right, so a point is moved first and then rotated, as in
    // `worldToScreenPoint()`.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix() const {
    // Used by the orthographic branch alone, where the distance passed makes no difference. Both
    // projections look along +z and give depths from -1 to 1, as OpenGL clips them.
    const Vec2 half = halfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(radians(fieldOfView), aspect(), nearClip, farClip);
}

void Camera::render() {
    // Does nothing without a current renderer or a target.
    if (Renderer* renderer = Renderer::current(); renderer && target) renderer->drawIntoTarget(*this);
}

}  // namespace engine
