#include "battle/map/delayed_deployment.hpp"

#include "battle/fx_manager.hpp"
#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/template.hpp"
#include "framework/mesh_util.hpp"
#include "framework/sound_manager.hpp"
#include "framework/sprite_string.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_DelayedDeployment);

using enum GE_DelayedDeployment::ENUM_DelayMode;
using engine::colors::white;

namespace {

constexpr float dropHeight = 2000.f;
constexpr float fallPerFrame = 120.f;
constexpr float landingHeight = 50.f;

constexpr float markerHeight = 2.5f;
constexpr float smokeHeight = 10.f;

/// Dark enough that the white label reads over sand, turf, water and the glow of its own marker.
constexpr Color labelPlateColor = BRAXOAssets::gcol_deepBlue.withAlpha(0.85f);
constexpr float labelPlateMarginX = 10.f;
constexpr float labelPlateMarginY = 7.f;
/// Just under the glyphs, in the label's own space, where -z points into the ground.
constexpr float labelPlateDepth = -0.5f;

/// A plate under the label, so that it reads over any ground. It is laid while the label still stands upright.
void underlay(QVSpriteString& label) {
    const engine::Bounds words = engine::visibleBounds(label.object());
    const Vec3 corner = label.object().toLocal(words.min), opposite = label.object().toLocal(words.max);
    const Vec2 low = glm::min(Vec2(corner), Vec2(opposite)), high = glm::max(Vec2(corner), Vec2(opposite));

    QVBaseObject& plate = *GE_GameMap::instance->createSpriteNamed(names::sprite("gWhiteSquare"));
    const Vec2 plateSize{plate.w(), plate.h()};
    plate.object().setParentKeepingLocal(&label.object());
    plate.object().setLocalRotation({});
    plate.object().setLocalPosition({(low + high) / 2.f, labelPlateDepth});
    const Vec2 margins{labelPlateMarginX, labelPlateMarginY};
    plate.object().setLocalScale({(high - low + 2.f * margins) / plateSize, 1.f});
    QVMeshUtil::setMeshColorOnObject(plate.object(), labelPlateColor);
}

bool isKnownMode(GE_DelayedDeployment::ENUM_DelayMode mode) {
    const bool known = mode >= inactive && mode <= hasInstall_customDeploy;
    if (!known) engine::log::error("bad delay mode: {}", static_cast<int>(mode));
    return known;
}

void drawMotionLine(Vec3 from, Vec3 to) {
    GE_SubSys_FXManager::instance->addGradientGeometryLine(GE_SubSys_FXManager::blendMode::addMode, from, to, 20.f,
                                                           white, white * 0.9f, 10.f, 0.9f, true);
}

void playThud(std::string_view sound) {
    if (!sound.empty()) QVSoundManager::instance->playSoundByName(sound, false, 1.f, false);
}

}  // namespace

void GE_DelayedDeployment::describe(engine::Fields<GE_DelayedDeployment>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("fallingFX", &GE_DelayedDeployment::fallingFX);
}

void GE_DelayedDeployment::setMode(ENUM_DelayMode inMode, float inDelay) {
    isKnownMode(inMode);
    delayMode = inMode;
    _delayTime = inDelay;
}

void GE_DelayedDeployment::initateDeployment() {
    // A second call must not lift a falling streak back up, nor stack a second label on the first.
    if (std::exchange(_isDeploying, true)) return;
    if (isKnownMode(delayMode) && delayMode >= hasInstall_delayedDeploy && fallingFX) announceDrop();
}

void GE_DelayedDeployment::announceDrop() {
    fallingFX->setLocalPosition({0.f, dropHeight, 0.f});
    fallingFX->setLocalScale(dropBlurScale);

    GE_GameMap& map = *GE_GameMap::instance;
    SceneObject& marker = map.createObjectFromPrefab(BRAXOAssets::instance->mapHUD_incomingDeployment)->object();
    marker.setParent(&object());
    marker.setLocalPosition({0.f, markerHeight, 0.f});
    marker.setLocalScale(markerScale);

    _deploymentName = map.createCustomObject<QVSpriteString>("deploymentName");
    SceneObject& label = _deploymentName->object();
    label.setParent(&object());
    label.setLocalPosition(labelPosition);
    label.setLocalScale(labelScale);
    _deploymentName->alignment = stringAlignment::center;
    _deploymentName->setString(engine::toUpper(deployMSG), BRAXOAssets::font_heading, white, true);
    underlay(*_deploymentName);
    label.rotate({90.f, 0.f, 0.f});
    // Drawn by the camera of the battle's overlays, over the props that would otherwise hide it.
    label.setLayerRecursively(engine::Layer::HUDOL);
}

void GE_DelayedDeployment::update() {
    QVBaseObject::update();
    if (!isKnownMode(delayMode) || !unit) return;
    if (delayMode == noInstall_normalReveal || (delayMode == noInstall_customReveal && _isDeploying)) {
        revealWhenDue();
    } else if (delayMode == towerInstall) {
        dropWhenDue(&GE_DelayedDeployment::landTurret);
    } else if (delayMode == hasInstall_customDeploy && _isDeploying) {
        dropWhenDue(&GE_DelayedDeployment::landUnit);
    }
}

bool GE_DelayedDeployment::delayHasRun() {
    _delayTime -= QVTime::deltaTime;
    return _delayTime < 0.f;
}

void GE_DelayedDeployment::revealWhenDue() {
    if (!delayHasRun()) return;
    unit->object().setActive(true);
    destruct();
}

void GE_DelayedDeployment::dropWhenDue(void (GE_DelayedDeployment::*land)()) {
    const bool falling = delayHasRun() && fallingFX;
    FlashText();
    keepLabelInSight();
    if (!falling) return;
    doFallingFx();
    if (fallingFX->localPosition().y > landingHeight) return;

    TriggerSmokeFx(fallingFX->position());
    GE_GameMap::instance->shakeCamera(shakeVel);
    (this->*land)();
    destruct();
}

void GE_DelayedDeployment::doFallingFx() {
    fallingFX->setActive(true);
    const float fall = fallPerFrame * QVTime::deltaP;
    fallingFX->move({0.f, -fall, 0.f});

    const Vec3 tip = fallingFX->position();
    drawMotionLine(tip, tip + Vec3(0.f, 150.f * QVTime::deltaP, 0.f));
    for (const float side : {motionLineOffsetWidth, -motionLineOffsetWidth})
        drawMotionLine(tip + Vec3(side, 30.f, 0.f), tip + Vec3(side, fall, 0.f));
}

void GE_DelayedDeployment::TriggerSmokeFx(Vec3 pos) {
    if (const auto* splash = BRAXOAssets::instance->fx_groundSmokeSplash)
        splash->instantiate({pos.x, smokeHeight, pos.z}, Quat());
}

/// The label lies on the ground, where the HUD's buttons may stand over it as the camera moves.
void GE_DelayedDeployment::keepLabelInSight() {
    if (!_deploymentName || !UI_Screen_Gameplay::instance) return;
    SceneObject& label = _deploymentName->object();
    label.setLocalPosition(labelPosition);
    label.move(UI_Screen_Gameplay::instance->moveClearOfControls(engine::visibleBounds(label)));
}

// Bright for a twelfth of a second, three times a second. The offset keeps the count positive during the fall.
void GE_DelayedDeployment::FlashText() {
    const bool bright = engine::truncToInt((_delayTime + 500.f) * 12.f) % 4 == 3;
    if (std::exchange(_textFlash, bright) != bright && _deploymentName)
        _deploymentName->setColor(white.withAlpha(bright ? 0.8f : 0.3f));
}

void GE_DelayedDeployment::landTurret() {
    auto* tower = dynamic_cast<GE_BaseTower*>(unit.get());
    if (!tower) return;
    if (isTowerUpgrade) {
        tower->upgrade(towerInstallationName, installationLevel);
    } else {
        tower->installTurretByName(isTransform ? transformID : towerInstallationName, false, installationLevel);
    }
    tower->pendingDeployment = nullptr;
    playThud("towerThud");
}

void GE_DelayedDeployment::landUnit() {
    playThud(landingSound);
    if (auto* hero = dynamic_cast<GE_BaseHero*>(unit.get())) {
        hero->setPosition(deployPosition);
        hero->finaliseDeploy();
        return;
    }
    unit->object().setActive(true);
    if (unit->hasWeapon()) unit->weapon()->object().setActive(true);
}
