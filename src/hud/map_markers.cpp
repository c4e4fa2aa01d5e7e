#include "hud/map_markers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/core_system.hpp"
#include "framework/time.hpp"
#include "menu/layout.hpp"

ENGINE_COMPONENT(UIO_GroundTipMarker);
ENGINE_COMPONENT(UIO_HUDMapMarker);
ENGINE_COMPONENT(UIO_IncomingDeploymentMarker);

namespace {

constexpr float beamModelHeight = 100.f;
constexpr float pulseRadiansPerSecond = 5.f;
constexpr float columnScrollPerFrame = 0.005f;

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
    if (_boxSprite) _groundMarker->vertical->setLocalScale({2.f, _boxSprite->borderBottom() / beamModelHeight, 1.f});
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
