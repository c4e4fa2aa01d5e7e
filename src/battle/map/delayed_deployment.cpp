#include "battle/map/delayed_deployment.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/fx_manager.hpp"
#include "battle/game_map.hpp"
#include "battle/map/label_layout.hpp"
#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/template.hpp"
#include "framework/mesh_util.hpp"
#include "framework/sound_manager.hpp"
#include "framework/sprite_string.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "screens/games_service/unlock_toast.hpp"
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

/// Solid, so that the white label reads over sand, turf, water and the glow of its own marker in its dim phase too; framed
/// in the interface's thin cyan, as its panels are, so that it reads as one of them over the dark Nightmare ground.
constexpr Color labelPlateColor = BRAXOAssets::gcol_deepBlue;
constexpr Color labelFrameColor = BRAXOAssets::gcol_btnBlue;
constexpr float labelPlateMarginX = 10.f;
constexpr float labelPlateMarginY = 7.f;
constexpr float labelFrameWidth = 1.5f;
/// In the label's own space. Sprites are drawn before any glyph, far to near, and once the label lies flat its +z points
/// into the ground: so the frame lies below the plate.
constexpr float labelPlateDepth = -0.5f;
constexpr float labelFrameDepth = 1.f;

/// Every label's plate is drawn this tall, in the interface's units, which grow with the screen, however near or far
/// the camera stands and whatever drops: its words are then about as tall as the HUD's smaller texts, and a hero's
/// label reads as large as the HQ's beside it.
constexpr float labelHeight = 22.f;
/// Between the plates of labels that would otherwise touch, in pixels.
constexpr float labelGap = 4.f;
/// Between a label's plate and the edge of the screen, in pixels.
constexpr float labelScreenMargin = 6.f;

/// Every deployment that shows a label, so that neighbouring ones can be laid out together.
std::vector<Ref<GE_DelayedDeployment>> labelledDrops;

/// The part of the screen, in pixels from the bottom left, that a box covers.
engine::Bounds seenArea(const engine::Bounds& box, const engine::Camera& camera) {
    const Vec3 first = camera.worldToScreenPoint(box.min) * Vec3(1.f, 1.f, 0.f);
    engine::Bounds seen{first, first};
    for (const float x : {box.min.x, box.max.x})
        for (const float y : {box.min.y, box.max.y})
            for (const float z : {box.min.z, box.max.z})
                seen.enclose(camera.worldToScreenPoint({x, y, z}) * Vec3(1.f, 1.f, 0.f));
    return seen;
}

/// How far, in pixels, a label that the screen's edge would cut must move to be read whole. A point near the edge keeps
/// its label over the ground in front of the edge.
Vec2 ontoTheScreen(const engine::Bounds& seen) {
    const Vec2 screen{static_cast<float>(engine::display::width()), static_cast<float>(engine::display::height())};
    const auto fit = [](float low, float high, float limit) {
        if (high - low > limit - 2.f * labelScreenMargin) return (limit - low - high) * 0.5f;
        if (low < labelScreenMargin) return labelScreenMargin - low;
        if (high > limit - labelScreenMargin) return limit - labelScreenMargin - high;
        return 0.f;
    };
    return {fit(seen.min.x, seen.max.x, screen.x), fit(seen.min.y, seen.max.y, screen.y)};
}

/// A framed plate under the label, so that it reads over any ground. It is laid while the label still stands upright.
/// Returns the plate and its frame.
std::array<Ref<QVBaseObject>, 2> underlay(QVSpriteString& label) {
    const engine::Bounds words = engine::visibleBounds(label.object());
    const Vec3 corner = label.object().toLocal(words.min), opposite = label.object().toLocal(words.max);
    const Vec2 low = glm::min(Vec2(corner), Vec2(opposite)), high = glm::max(Vec2(corner), Vec2(opposite));
    const Vec2 plateSize = high - low + 2.f * Vec2(labelPlateMarginX, labelPlateMarginY);

    const auto lay = [&](Vec2 size, float depth, Color color) -> Ref<QVBaseObject> {
        QVBaseObject& plate = *GE_GameMap::instance->createSpriteNamed(names::sprite("gWhiteSquare"));
        const Vec2 spriteSize{plate.w(), plate.h()};
        plate.object().setParentKeepingLocal(&label.object());
        plate.object().setLocalRotation({});
        plate.object().setLocalPosition({(low + high) / 2.f, depth});
        plate.object().setLocalScale({size / spriteSize, 1.f});
        QVMeshUtil::setMeshColorOnObject(plate.object(), color);
        return &plate;
    };
    return {lay(plateSize, labelPlateDepth, labelPlateColor),
            lay(plateSize + 2.f * labelFrameWidth, labelFrameDepth, labelFrameColor)};
}

/// The pad of a build point on the ground, in map units from its middle.
constexpr float padRadius = 54.f;

engine::Bounds padAround(Vec3 middle) {
    return {middle - Vec3(padRadius, 0.f, padRadius), middle + Vec3(padRadius, 0.f, padRadius)};
}

/// Moves a label lying on the ground so that its middle moves by `shift` pixels on the screen. The map's camera looks
/// along its z axis, so a step in x moves the label across the screen, and one in z up it; seen in perspective, a
/// step measured where the label lies falls a little short or long, so a second one takes up what the first missed.
void moveOnTheScreen(SceneObject& label, Vec2 shift, const engine::Camera& camera) {
    const Vec2 wanted = Vec2(camera.worldToScreenPoint(label.position())) + shift;
    for (int step = 0; step < 2; ++step) {
        const Vec3 middle = label.position();
        const Vec2 here{camera.worldToScreenPoint(middle)};
        const float acrossPerUnit = camera.worldToScreenPoint(middle + Vec3(1.f, 0.f, 0.f)).x - here.x;
        const float upPerUnit = camera.worldToScreenPoint(middle + Vec3(0.f, 0.f, 1.f)).y - here.y;
        const Vec2 left = wanted - here;
        if (std::abs(acrossPerUnit) > 1e-4f) label.move({left.x / acrossPerUnit, 0.f, 0.f});
        if (std::abs(upPerUnit) > 1e-4f) label.move({0.f, 0.f, left.y / upPerUnit});
    }
}

/// Grows or shrinks the label where it lies to the one height of every label on the screen, however near or far.
void scaleToLabelHeight(SceneObject& label, const engine::Camera& camera) {
    // It lies flat, its lines running along the map's x axis, so its plate's height is its extent in z.
    const engine::Bounds laid = engine::visibleBounds(label);
    const Vec3 middle = laid.center();
    const Vec2 foot{camera.worldToScreenPoint({middle.x, middle.y, laid.min.z})};
    const Vec2 head{camera.worldToScreenPoint({middle.x, middle.y, laid.max.z})};
    const float shown = glm::distance(foot, head);
    if (shown > 1e-3f) label.setLocalScale(label.localScale() * (labelHeight * QVUIScreenBase::uiScale() / shown));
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
    _marker = &marker;

    _deploymentName = map.createCustomObject<QVSpriteString>("deploymentName");
    SceneObject& label = _deploymentName->object();
    label.setParent(&object());
    label.setLocalPosition(labelPosition);
    _deploymentName->alignment = stringAlignment::center;
    _deploymentName->setString(engine::toUpper(deployMSG), BRAXOAssets::font_heading, white, true);
    const auto [plate, frame] = underlay(*_deploymentName);
    _labelPlate = plate;
    _labelFrame = frame;
    label.rotate({90.f, 0.f, 0.f});
    labelledDrops.emplace_back(this);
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

/// Puts the label back where it was laid, at the one height that every label has on this camera. Gives what it covers.
engine::Bounds GE_DelayedDeployment::fitLabel(const engine::Camera& camera) {
    SceneObject& label = _deploymentName->object();
    label.setLocalScale(1.f);
    label.setLocalPosition(labelPosition);
    scaleToLabelHeight(label, camera);
    return engine::visibleBounds(label);
}

std::optional<engine::Bounds> GE_DelayedDeployment::ringOnTheGround() const {
    SceneObject* marker = _marker.get();
    if (!marker || !marker->activeInHierarchy()) return std::nullopt;
    engine::Bounds ground = engine::visibleBounds(*marker);
    ground.max.y = ground.min.y;
    return ground;
}

std::vector<engine::Bounds> GE_DelayedDeployment::ringsOnTheGround() {
    // A drop lays its ring as it puts up its label, and both go with it as it lands.
    std::vector<engine::Bounds> rings;
    for (const Ref<GE_DelayedDeployment>& drop : labelledDrops)
        if (drop)
            if (const auto ring = drop->ringOnTheGround()) rings.push_back(*ring);
    return rings;
}

/// The labels lie on the ground, where neighbouring ones may cover each other and the HUD's buttons may stand over
/// them as the camera moves. All of them are laid out again together once a frame, each from where it was put, by the
/// one announced first.
void GE_DelayedDeployment::keepLabelInSight() {
    const GE_GameMap* map = GE_GameMap::instance;
    if (!_deploymentName || !UI_Screen_Gameplay::instance || !map || !map->mapCamera) return;
    std::erase_if(labelledDrops, [](const Ref<GE_DelayedDeployment>& drop) { return !drop || !drop->_deploymentName; });
    if (labelledDrops.empty() || labelledDrops.front().get() != this) return;
    const engine::Camera& camera = *map->mapCamera;

    std::vector<label_layout::Label> labels;
    std::vector<Vec2> onto;
    for (const Ref<GE_DelayedDeployment>& drop : labelledDrops) {
        const engine::Bounds area = seenArea(drop->fitLabel(camera), camera);
        onto.push_back(ontoTheScreen(area));
        labels.push_back({{area.min + Vec3(onto.back(), 0.f), area.max + Vec3(onto.back(), 0.f)}});
    }
    // The rings that the drops lay on the ground, seen flat: a label over another's would read as its label.
    std::vector<label_layout::Keep> kept;
    for (std::size_t i = 0; i < labelledDrops.size(); ++i)
        if (const auto ring = labelledDrops[i]->ringOnTheGround()) kept.push_back({seenArea(*ring, camera), i, true});
    // The pads of the build points: a label over one would seem to name it, but for the drop that lands on it.
    for (GE_BaseUnit* unit : GE_SubSys_UnitManager::instance->getTowers()) {
        if (static_cast<const GE_BaseTower*>(unit)->isHQTower || !unit->object().activeInHierarchy()) continue;
        const auto landing =
            std::ranges::find_if(labelledDrops, [&](const auto& drop) { return drop->unit.get() == unit; });
        const std::optional<std::size_t> owner =
            landing == labelledDrops.end() ? std::nullopt
                                           : std::optional(static_cast<std::size_t>(landing - labelledDrops.begin()));
        kept.push_back({seenArea(padAround(unit->position()), camera), owner, true});
    }
    // The tip about a new tower that opens with the mission, and the buttons round the edge, stand over the labels.
    const UI_Screen_Gameplay& hud = *UI_Screen_Gameplay::instance;
    if (const auto tip = hud.tipOnTheScreen()) kept.push_back({*tip});
    for (const engine::Bounds& controls : hud.controlsOnTheScreen()) kept.push_back({controls});
    // And the notice of an unlock that the mission brings, which rests over the map for a few seconds.
    if (const auto notice = UnlockToast::plateOnTheScreen()) kept.push_back({*notice});

    const Vec2 screen{static_cast<float>(engine::display::width()), static_cast<float>(engine::display::height())};
    const std::vector<Vec2> moves = label_layout::settle(labels, kept, screen, labelGap, labelScreenMargin);
    // Fitting put every label back, so each is moved again.
    for (std::size_t i = 0; i < labelledDrops.size(); ++i) {
        SceneObject& label = labelledDrops[i]->_deploymentName->object();
        const Vec2 shift = onto[i] + moves[i];
        if (shift != Vec2(0.f)) moveOnTheScreen(label, shift, camera);
        // Where nothing clear of the buttons was found.
        label.move(hud.moveClearOfControls(engine::visibleBounds(label)));
        // Moved nearer or further, it would be seen larger or smaller than the rest.
        scaleToLabelHeight(label, camera);
    }
}

// Bright for a twelfth of a second, three times a second. The offset keeps the count positive during the fall.
void GE_DelayedDeployment::FlashText() {
    const bool bright = engine::truncToInt((_delayTime + 500.f) * 12.f) % 4 == 3;
    if (std::exchange(_textFlash, bright) == bright || !_deploymentName) return;
    const float alpha = bright ? 0.8f : 0.3f;
    _deploymentName->setColor(white.withAlpha(alpha));
    // The plate fades with its words, or dim words on a plate that stays would read as a broken label. In the bright
    // phase it is as solid as it was laid.
    const float plateAlpha = alpha / 0.8f;
    if (_labelPlate) QVMeshUtil::setMeshColorOnObject(_labelPlate->object(), labelPlateColor.withAlpha(plateAlpha));
    if (_labelFrame) QVMeshUtil::setMeshColorOnObject(_labelFrame->object(), labelFrameColor.withAlpha(plateAlpha));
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
