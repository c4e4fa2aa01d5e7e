#include "hud/map_markers.hpp"

#include <algorithm>
#include <cmath>

#include "battle/game_map.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/core_system.hpp"
#include "framework/time.hpp"
#include "hud/gameplay_screen.hpp"
#include "menu/layout.hpp"

ENGINE_COMPONENT(UIO_GroundTipMarker);
ENGINE_COMPONENT(UIO_HUDMapMarker);
ENGINE_COMPONENT(UIO_IncomingDeploymentMarker);

namespace {

constexpr float beamModelHeight = 100.f;
constexpr float pulseRadiansPerSecond = 5.f;
constexpr float columnScrollPerFrame = 0.005f;
/// Kept between a box on a beam and the top of the view, or a bar along it, in the interface's units, which grow with
/// the screen.
constexpr float boxHeadroom = 12.f;
/// A box that comes down its beam to stay in view keeps this share of the beam.
constexpr float shortestBeamShare = 0.35f;
/// Kept between a box and an open radial menu before the box steps aside, in the interface's units.
constexpr float menuClearance = 24.f;

/// In pixels from the bottom left, the highest that the top of a box spanning `left` to `right` may stand: below the
/// top of the view, and below a bar of the interface along its top edge over that part of it, as the wave bar is.
float ceilingOver(float left, float right) {
    const float top = static_cast<float>(engine::display::height());
    const float headroom = boxHeadroom * QVUIScreenBase::uiScale();
    float ceiling = top - headroom;
    const UI_Screen_Gameplay* hud = UI_Screen_Gameplay::instance;
    if (!hud) return ceiling;
    // The column of hero cards reaches down the side from the top edge, and a box beside it is not under it.
    for (const engine::Bounds& control : hud->controlsOnTheScreen())
        if (control.max.y >= top - 1.f && control.size().y < 0.5f * top && control.min.x < right && left < control.max.x)
            ceiling = std::min(ceiling, control.min.y - headroom);
    return ceiling;
}

}  // namespace

void UIO_GroundTipMarker::describe(engine::Fields<UIO_GroundTipMarker>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("groundRadial", &UIO_GroundTipMarker::groundRadial);
    fields.required("vertical", &UIO_GroundTipMarker::vertical);
}

void UIO_GroundTipMarker::update() {
    QVBaseObject::update();
    vertical->rotate({0.f, 1.f, 0.f});
    groundRadial->rotate({0.f, 2.f, 0.f});
}

void UIO_HUDMapMarker::describe(engine::Fields<UIO_HUDMapMarker>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("mainBox", &UIO_HUDMapMarker::mainBox);
}

void UIO_HUDMapMarker::update() {
    QVBaseObject::update();
    keepBoxInView();
    stepAsideForTheMenu();
    if (!_autoExpire) return;
    _markerTimer -= QVTime::deltaTime;
    if (_markerTimer < 0.f) destruct();
}

void UIO_HUDMapMarker::setBoxSprite(std::string_view inSprite) {
    _boxSprite = _parentSystem->createSpriteNamed(inSprite);
    _boxSprite->object().setParent(mainBox);
    _boxSprite->LPZ();
}

void UIO_HUDMapMarker::setTimer(float inTimer) {
    _markerTimer = inTimer;
    _autoExpire = true;
}

void UIO_HUDMapMarker::setGroundMarker(Vec3 inPosition) {
    layout::discard(_groundMarker);
    _groundMarker =
        _parentSystem->createTypedObjectFromPrefab<UIO_GroundTipMarker>(BRAXOAssets::instance->ui_groundTipMarker);
    _groundMarker->object().setPosition(inPosition + Vec3(0.f, 0.1f, 0.f));
    _groundMarker->object().setParent(&object());
    fitBeam();
}

void UIO_HUDMapMarker::fitBeam() {
    if (_boxSprite) _groundMarker->vertical->setLocalScale({2.f, _boxSprite->borderBottom() / beamModelHeight, 1.f});
}

// A point near the top of the view puts its box above the screen, or under the wave bar, until the camera has come
// round to it, or for good where the map's edge stops the camera; meanwhile the box comes down its beam far enough to
// be read.
void UIO_HUDMapMarker::keepBoxInView() {
    if (!_groundMarker || !_boxSprite || !GE_GameMap::instance || !GE_GameMap::instance->mapCamera) return;
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const Vec3 foot = _groundMarker->object().position();
    const Vec3 top{_boxSprite->x(), _boxSprite->borderTop() + _boxDrop, _boxSprite->z()};
    const float footOnScreen = camera.worldToScreenPoint(foot).y;
    const float topOnScreen = camera.worldToScreenPoint(top).y;
    const float ceiling = ceilingOver(camera.worldToScreenPoint({_boxSprite->borderLeft(), top.y, top.z}).x,
                                      camera.worldToScreenPoint({_boxSprite->borderRight(), top.y, top.z}).x);
    float drop = 0.f;
    if (topOnScreen > ceiling && topOnScreen > footOnScreen) {
        const float wanted = (top.y - foot.y) * (topOnScreen - ceiling) / (topOnScreen - footOnScreen);
        const float most = (_boxSprite->borderBottom() + _boxDrop - foot.y) * (1.f - shortestBeamShare);
        drop = std::clamp(wanted, 0.f, std::max(most, 0.f));
    }
    if (drop == _boxDrop) return;
    // The box and its label come down together; the ring stays on the ground.
    const Vec3 down{0.f, drop - _boxDrop, 0.f};
    for (SceneObject* part : object().children())
        if (part != &_groundMarker->object()) part->setLocalPosition(part->localPosition() - down);
    _boxDrop = drop;
    fitBeam();
}

// While a radial menu is open, a box that would crowd it is hidden with its beam until the menu closes. Most often
// the menu was opened on the very place that the marker points at, and so answers it.
void UIO_HUDMapMarker::stepAsideForTheMenu() {
    const UI_Screen_Gameplay* hud = UI_Screen_Gameplay::instance;
    const std::optional<engine::Rect> menu = hud ? hud->radialMenuArea() : std::nullopt;
    if (!_groundMarker) return;
    if (!menu) {
        if (std::exchange(_besideMenu, false)) showBox(true);
        return;
    }
    if (_besideMenu || !_boxSprite || !GE_GameMap::instance || !GE_GameMap::instance->mapCamera)
        return;
    const engine::Camera& camera = *GE_GameMap::instance->mapCamera;
    const engine::Rect seen = camera.worldToScreenRect(engine::visibleBounds(object()));
    const Vec2 high{seen.x + seen.width, seen.y + seen.height};
    // Only the box counts, not the beam under it, which the menu hides anyway.
    const float boxBottom = camera.worldToScreenPoint({_boxSprite->x(), _boxSprite->borderBottom(), _boxSprite->z()}).y;
    const Vec2 low{seen.x, std::max(seen.y, boxBottom)};
    const float clearance = menuClearance * QVUIScreenBase::uiScale();
    const bool crowded = low.x < menu->x + menu->width + clearance && high.x > menu->x - clearance &&
                         low.y < menu->y + menu->height + clearance && high.y > menu->y - clearance;
    if (!crowded) return;
    _besideMenu = true;
    showBox(false);
}

// The ring stays on the ground; the beam goes with the box, or it would stand alone above the menu.
void UIO_HUDMapMarker::showBox(bool shown) {
    for (SceneObject* part : object().children())
        if (part != &_groundMarker->object()) part->setActive(shown);
    if (_groundMarker->vertical) _groundMarker->vertical->setActive(shown);
}

void UIO_IncomingDeploymentMarker::describe(engine::Fields<UIO_IncomingDeploymentMarker>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("groundMF", &UIO_IncomingDeploymentMarker::groundMF);
    fields.required("columnMF", &UIO_IncomingDeploymentMarker::columnMF);
}

void UIO_IncomingDeploymentMarker::update() {
    QVBaseObject::update();
    _flashTimer += pulseRadiansPerSecond * QVTime::deltaTime;
    // All markers share these meshes, so the light runs faster the more of them there are.
    std::ranges::fill(groundMF->sharedMesh()->editColors(),
                      engine::colors::white * (0.1f + 0.05f * std::sin(_flashTimer)));
    for (Vec2& uv : columnMF->sharedMesh()->editUvs()) uv.y -= columnScrollPerFrame * QVTime::deltaP;
}
