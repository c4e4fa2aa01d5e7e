/*
 * Animates overlays and decoration through small components, each stepped by its own update. The
 * switch for fast forward and the overlay it shows both write the intensity of the map's light:
 * the overlay flickers it, and the switch puts it back on hiding. Timing differs between them: the
 * blinking compares real time with due times, the dissolve and one spinner scale by the clock's
 * delta, and the scan line and the other spinner take a fixed step per update.
 */
#include "hud/overlay_effects.hpp"

#include "battle/game_map.hpp"
#include "engine/core/clock.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/mesh_util.hpp"
#include "menu/widgets/template_sprite.hpp"

ENGINE_COMPONENT(OverlayManager);
ENGINE_COMPONENT(FFOverlay);
ENGINE_COMPONENT(Scanline);
ENGINE_COMPONENT(DissolveOnSceneLoad);
ENGINE_COMPONENT(MB_Spin);
ENGINE_COMPONENT(CmpUiFxSpin);
ENGINE_COMPONENT(CmpEditorTexturePacked);

namespace {

constexpr float dimmedLight = 0.8f;
constexpr float spinnerDegreesPerSecond = -300.f;

}  // namespace

void OverlayManager::describe(engine::Fields<OverlayManager>& fields) {
    fields.inherit<Component>();
    fields.required("ffOverlay", &OverlayManager::ffOverlay);
}

void OverlayManager::ToggleFastForward(bool state) {
    ffOverlay->setActive(state);
    const GE_GameMap* map = GE_GameMap::instance;
    // The flicker may have stopped on its dimmed half, so the map's own level is written back
    // after the overlay is hidden.
    if (!state && map && map->mapLight) map->mapLight->intensity = map->lightIntensity;
}

std::optional<float> OverlayManager::signBottom() const {
    if (!ffOverlay || !ffOverlay->activeSelf()) return std::nullopt;
    // The search takes in inactive objects, so a sign that is blinked off is still found.
    const auto* sign = ffOverlay->findInChildren<TemplateSprite>(engine::Search::includeInactive);
    if (!sign) return std::nullopt;
    return sign->borderBottom();
}

void FFOverlay::describe(engine::Fields<FFOverlay>& fields) {
    fields.inherit<Component>();
    fields.required("arrows", &FFOverlay::arrows);
    fields.optional("mapLight", &FFOverlay::mapLight);
    fields.optional("arrowFlickerGap", &FFOverlay::arrowFlickerGap);
    fields.optional("lightFlickerGap", &FFOverlay::lightFlickerGap);
}

void FFOverlay::onEnable() {
    if (const GE_GameMap* map = GE_GameMap::instance) {
        // Read afresh on each enabling, so the flicker works from the map's current level and not
        // from the default.
        lightIntensity = map->lightIntensity;
        if (!mapLight) mapLight = map->mapLight;
    }
    arrowsActive = false;
    // Due times of zero make the first update toggle both at once: the arrows light up and the
    // light dims.
    arrowTime = lightTime = 0;
    lightMax = true;
}

void FFOverlay::update() {
    const double now = engine::clock::realTime();
    if (now >= arrowTime) {
        arrowsActive = !arrowsActive;
        arrows->setActive(arrowsActive);
        // Counted from now and not from the missed due time, so a long frame gives one toggle and
        // no burst to catch up.
        arrowTime = now + static_cast<double>(arrowFlickerGap);
    }
    if (mapLight && now >= lightTime) {
        // With an intensity of 0.55 the light alternates between 0.44 and 0.55.
        mapLight->intensity = lightMax ? lightIntensity * dimmedLight : lightIntensity;
        lightMax = !lightMax;
        lightTime = now + static_cast<double>(lightFlickerGap);
    }
}

void Scanline::describe(engine::Fields<Scanline>& fields) {
    fields.inherit<Component>();
    fields.optional("moveSpeed", &Scanline::moveSpeed);
    fields.optional("topThreshold", &Scanline::topThreshold);
    fields.optional("bottomThreshold", &Scanline::bottomThreshold);
}

void Scanline::onEnable() {
    // The height goes into the seed so that lines enabled in the same frame at different heights
    // flicker differently.
    _flicker =
        engine::Random(static_cast<std::uint64_t>(engine::clock::frame() + engine::roundToInt(object().position().y)));
    positive = _flicker.value() < 0.5f;
    offset = static_cast<float>(_flicker.range(8, 20));
}

void Scanline::update() {
    QVMeshUtil::setRecursiveMeshColorOnAllObjectsIn(object(), engine::colors::white.withAlpha(_flicker.value()));
    climb();
    jitter();
}

void Scanline::climb() {
    Vec3 parentPos = object().parent()->localPosition();
    // The wrap comes before the step: with the defaults, a parent at 800 goes to -1050 and ends
    // the frame at -1045.
    if (parentPos.y >= topThreshold) parentPos.y = bottomThreshold;
    parentPos.y += moveSpeed;
    object().parent()->setLocalPosition(parentPos);
}

void Scanline::jitter() {
    Vec3 pos = object().localPosition();
    // The direction turns before the step, once the offset is reached. From 0 with an offset of
    // 12, going up, the height runs 12, 0, -12, 0, 12.
    if (positive ? pos.y >= offset : pos.y <= -offset) positive = !positive;
    pos.y += positive ? offset : -offset;
    object().setLocalPosition(pos);
}

void DissolveOnSceneLoad::describe(engine::Fields<DissolveOnSceneLoad>& fields) {
    fields.inherit<Component>();
    fields.optional("dissolveSpeed", &DissolveOnSceneLoad::dissolveSpeed);
    fields.optional("sliceAmount", &DissolveOnSceneLoad::sliceAmount);
}

void DissolveOnSceneLoad::update() {
    static constexpr float fullPower = 0.65f;
    static constexpr float noPower = -0.5f;
    auto* renderer = object().get<engine::MeshRenderer>();
    if (!dissolve || !renderer) return;

    sliceAmount -= engine::clock::delta() * dissolveSpeed;
    // Power falls from 0.65 as the slice amount goes below zero, and passes -0.5 near a slice of
    // -1.47, about 14.7 seconds at the default speed.
    const float power = sliceAmount * 0.7833269f + fullPower;
    renderer->ownMaterial().setFloat("_DissolvePower", power);
    // The same progress, as the dissolve shaders take it.
    renderer->ownMaterial().setFloat("dissolve", engine::clamp01((fullPower - power) / (fullPower - noPower)));
    // Tested after the writes, so the last frame still sets the finished state, with the progress
    // clamped to 1.
    dissolve = power >= noPower;
}

void MB_Spin::describe(engine::Fields<MB_Spin>& fields) {
    fields.inherit<Component>();
    fields.optional("spinObj", &MB_Spin::spinObj);
    fields.optional("spinVec", &MB_Spin::spinVec);
}

void MB_Spin::update() {
    if (spinObj) spinObj->rotate(spinVec);
}

void CmpUiFxSpin::update() {
    // A frame of 0.02 seconds turns it by -6 degrees, so a full turn takes 1.2 seconds at any
    // frame rate.
    object().rotateInWorld({0.f, 0.f, spinnerDegreesPerSecond * engine::clock::delta()});
}

void CmpEditorTexturePacked::describe(engine::Fields<CmpEditorTexturePacked>& fields) {
    fields.inherit<Component>();
    fields.optional("orgMaterial", &CmpEditorTexturePacked::orgMaterial);
    fields.optional("orgMesh", &CmpEditorTexturePacked::orgMesh);
}
