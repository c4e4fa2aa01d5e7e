#include "hud/gameplay_screen.hpp"

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/device_data.hpp"
#include "framework/sound_manager.hpp"
#include "framework/sprite_string.hpp"
#include "framework/time.hpp"
#include "hud/cards/ability_card.hpp"
#include "hud/cards/hero_card.hpp"
#include "hud/overlay_effects.hpp"
#include "hud/radial/radial_items.hpp"
#include "hud/unit_display_panel.hpp"
#include "menu/cells/dead_cell.hpp"
#include "menu/layout.hpp"
#include "menu/menu_system.hpp"
#include "menu/widgets/panel.hpp"
#include "menu/widgets/tip_box.hpp"
#include "services/ads.hpp"
#include "services/analytics.hpp"
#include "units/hq.hpp"

using namespace layout;

namespace {

/// Near enough for its wash to cover the rings of the HQ corner.
constexpr float tipDepth = -380.f;
/// Markers that stay in frame keep clear of the hero cards.
constexpr float heroCardsWidth = 100.f;

void shrinkAway(SceneObject& marker) {
    marker.setLocalScale(marker.localScale() * 0.9f);
    if (marker.localScale().x < 0.05f) marker.setActive(false);
}

void growBack(SceneObject& marker) {
    marker.setLocalScale(engine::lerp(marker.localScale().x, 1.f, 0.1f));
    marker.setActive(true);
}

}  // namespace

void UI_Screen_Gameplay::init(QVCoreSystem* inParentSystem) {
    instance = this;
    UI_Screen_BaseBRAXOMenuScreen::init(inParentSystem);
}

void UI_Screen_Gameplay::openScreen() {
    // Usually the loading screen has done this, but a restart comes straight from the screen's own closing.
    BRAXOAssets::LoadMissionTextures();
    menuUIScale = UI_MenuSystem::UIScale;
    UI_MenuSystem::instance->ResetUICameras();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void UI_Screen_Gameplay::closeScreen() {
    UI_MenuSystem::UIScale = menuUIScale;
    UI_MenuSystem::instance->ResetUICameras();
    resetScreen();
    _bossBanner.remove();
    BRAXOAssets::UnloadMissionTextures();
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

std::optional<UI_Screen_Gameplay::TitleBarRoom> UI_Screen_Gameplay::freeTitleBar() const {
    const std::optional<Vec2> bar = _statusBar.reachBottomLeft();
    if (!bar) return std::nullopt;
    float left = leftBorder();
    for (const Ref<UIO_HeroCard>& card : _heroCards)
        if (card) left = std::max(left, card->borderRight());
    const std::optional<float> sign = OverlayManager::instance ? OverlayManager::instance->signBottom() : std::nullopt;
    return TitleBarRoom{left, bar->x, bar->y, sign};
}

bool UI_Screen_Gameplay::showsPanel() const {
    return UI_Screen_BaseBRAXOMenuScreen::showsPanel() || tipOnTheScreen();
}

void UI_Screen_Gameplay::resetScreen() {
    _messages = {};
    _pendingTip.reset();
    _consecSelectionTimes = 0;
    // This closes a hero-died panel that is still waiting too, and so lets game time run again.
    destructObjects();
}

void UI_Screen_Gameplay::destructObjects() {
    // These two hold on to more than their objects: unsaved settings, and game time.
    dismissOptions();
    if (_deadHeroFrame || _pendingDeadHero) closeHeroDiedPopup(QVUIInteraction::release());
    _pausePanelPending = false;
    UI_Screen_BaseBRAXOMenuScreen::destructObjects();

    if (GE_SubSys_UnitManager::instance) GE_SubSys_UnitManager::instance->deselectUnits();
    _statusBar = {};
    _hqCorner = {};
    _unitDisplayPanel = nullptr;
    _tipBox = nullptr;
    _pauseStateItems.clear();
    _heroCards.clear();
    _panelMissionComplete = _panelExpierenceGained = nullptr;
    resetSelectionUI();
}

void UI_Screen_Gameplay::createScreenArrangement() {
    UI_MenuSystem::instance->DestructBG(false);
    UI_MenuSystem::instance->showMaskLayer(false);
    _endSequenceMode = false;
    _cardYStack = 0.f;
    ResetZStack(hudDepth);

    createCoreUI();
    KLD_Ads::CacheInterstitial("pause_menu");
    applyNewTechLevel();
    EnableFF(false);
}

void UI_Screen_Gameplay::createCoreUI() {
    _messages.create(*this);
    _statusBar.create(*this, createPauseButton());
    createUnitDisplayPanel();
    _statusBar.createStartButton(handlerOf(this, &UI_Screen_Gameplay::beginMission));
    // A mission whose first wave has no delay is under way already, and must not show the button for a frame.
    _statusBar.updateWaveButton(handlerOf(this, &UI_Screen_Gameplay::hurryWave));
    _hqCorner.create(*this, handlerOf(this, &UI_Screen_Gameplay::hqTap),
                     handlerOf(this, &UI_Screen_Gameplay::FastForward));
}

QVBaseObject& UI_Screen_Gameplay::createPauseButton() {
    QVBaseObject& button = *createSpriteNamed(names::sprite("gTRPause"));
    button.setX(rightBorder() - button.w2() - _paddingSide);
    button.setY(topBorder() - button.h2() - _paddingVertical);
    setObjectInteraction(&button, interactionPhase::up, handlerOf(this, &UI_Screen_Gameplay::pauseGame),
                         BRAXOAssets::sfx().sfx_pause, 1.5f);
    return button;
}

void UI_Screen_Gameplay::createUnitDisplayPanel() {
    _unitDisplayPanel = createTypedObjectFromPrefab<UIO_UnitDisplayPanel>(BRAXOAssets::instance->ui_unitDisplayPanel);
    _unitDisplayPanel->createSubObjects();
    _unitDisplayPanel->object().setPosition({0.f, bottomBorder() + _unitDisplayPanel->panelBG->h2() + 10.f, hudDepth});
    _unitDisplayPanel->object().setActive(false);
}

void UI_Screen_Gameplay::applyNewTechLevel() {
    // Used up here: an endless run grants no level, and must not inherit one from another save slot's mission.
    const int granted = std::exchange(newTechlevel, 0);
    const GE_SubSys_MissionManager* mission = GE_SubSys_MissionManager::instance;
    if (!mission || mission->currentMissionHasLatentTechUnlockEvent() || granted <= GE_GameData::getTechLevel()) return;
    GE_GameData::setTechLevel(granted, false);
    showTechTip(granted, true);
}

void UI_Screen_Gameplay::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    if (_bigHeadTimer >= 0.f) _bigHeadTimer -= QVTime::deltaTime;
    if (!screenOpen()) return;

    growSelectionRing();
    // The squad's labels settle on the ground after the tip that opens with the mission has come.
    if (_tipBox) _tipBox->object().setPosition({placeForTip(Vec2(_tipBox->object().position())), tipDepth});
    _bossBanner.update();
    _hqCorner.fadeDamageFlash();
    _statusBar.flashWaveButton();
    if (_endSequenceMode) runEndSequence();
    _statusBar.updateWaveButton(handlerOf(this, &UI_Screen_Gameplay::hurryWave));
    openWaitingPanels();
    if (GE_Main::instance->isPaused()) return;

    _timeSinceLastPortraitTap += QVTime::deltaTime;
    _messages.update();
    updateUnitDisplayPanel();
    updateHeroCardLooks();
    _statusBar.updateCash();
    followSelection();
    _hqCorner.expireWarning();
}

// A panel that came up under a finger would take the touch from the drag or the tap that it was in the middle of.
void UI_Screen_Gameplay::openWaitingPanels() {
    if (!engine::input::touches().empty()) return;
    if (_pendingTip) {
        const PendingTip tip = *std::exchange(_pendingTip, std::nullopt);
        techUnlocked(tip.title, tip.bodyA, tip.bodyB, tip.icon);
    }
    if (HeroRecord fallen = std::exchange(_pendingDeadHero, nullptr)) OpenHeroDiedPanel(std::move(fallen));
    if (std::exchange(_pausePanelPending, false) && GE_Main::instance->isPaused()) createPausePanel();
}

void UI_Screen_Gameplay::goBackHandler() {
    const QVUIInteraction press = QVUIInteraction::release(1);
    if (isOpenOptionsMenu) return CloseOptions(press);
    if (_tipBox) {
        _tipBox->closeTip(press);
        resetSelectionUI();
        return engine::log::info("Game resume??");
    }
    // The tower stays selected.
    if (_selRing) return closeSelectionRing();
    if (_deadHeroFrame || _pendingDeadHero) return closeHeroDiedPopup(press);
    if (_panelMissionComplete) return setCharactersGainXP(press);
    if (_panelExpierenceGained) return endScreenContinue(press);
    if (GE_Main::instance->isPaused()) return resumeGame(press);
    pauseGame(press);
}

Vec2 UI_Screen_Gameplay::screenPlaceOf(Vec3 mapPosition) const {
    const Vec2 pixels{GE_GameMap::instance->mapCamera->worldToScreenPoint(mapPosition)};
    return pixels / uiScale() - Vec2(rightBorder(), topBorder());
}

std::vector<engine::Rect> UI_Screen_Gameplay::controlAreas() const {
    std::vector<engine::Rect> areas;
    if (const auto corner = _statusBar.bottomLeft())
        areas.push_back({corner->x, corner->y, rightBorder() - corner->x, topBorder() - corner->y});
    if (const auto corner = _hqCorner.area()) areas.push_back(*corner);
    std::optional<engine::Bounds> column;
    for (const Ref<UIO_HeroCard>& card : _heroCards) {
        if (!card) continue;
        const QVBaseObject* parts[] = {card.get(), card->abilityCardA.get(), card->abilityCardB.get()};
        for (const QVBaseObject* part : parts) {
            if (!part || !part->object().activeInHierarchy()) continue;
            const Vec3 low{part->borderLeft(), part->borderBottom(), 0.f};
            if (!column) column = engine::Bounds{low, low};
            column->enclose(low);
            column->enclose({part->borderRight(), part->borderTop(), 0.f});
        }
    }
    if (column) areas.push_back({leftBorder(), column->min.y, column->max.x - leftBorder(), column->size().y});
    return areas;
}

engine::Bounds UI_Screen_Gameplay::shownArea(const engine::Bounds& box) const {
    const Vec3 corner{screenPlaceOf(box.min), 0.f};
    engine::Bounds shown{corner, corner};
    for (const float x : {box.min.x, box.max.x})
        for (const float y : {box.min.y, box.max.y})
            for (const float z : {box.min.z, box.max.z}) shown.enclose(Vec3(screenPlaceOf({x, y, z}), 0.f));
    return shown;
}

std::vector<engine::Bounds> UI_Screen_Gameplay::keptInSight() const {
    std::vector<engine::Bounds> rings;
    if (!GE_GameMap::instance || !GE_GameMap::instance->mapCamera) return rings;
    for (const engine::Bounds& ring : GE_DelayedDeployment::ringsOnTheGround()) rings.push_back(shownArea(ring));
    return rings;
}

UI_Screen_Gameplay::SquadAreas UI_Screen_Gameplay::squadAreas() const {
    SquadAreas areas;
    const auto add = [&](engine::SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        const engine::Bounds box = engine::visibleBounds(object);
        if (box.size() != Vec3(0.f)) areas.shown.push_back(shownArea(box));
    };
    if (const GE_SubSys_UnitManager* units = GE_SubSys_UnitManager::instance) {
        if (GE_DovaVoduHQ* hq = units->getHQ()) add(hq->object());
        for (GE_BaseUnit* hero : units->getHeroes()) add(hero->object());
        // An empty build point is ground to build on, not a tower.
        for (GE_BaseUnit* tower : units->getTowers())
            if (tower->getWPN()) add(tower->object());
    }
    // Where the squad is about to land, with its label.
    for (const GE_DelayedDeployment* drop : engine::scene().findAll<GE_DelayedDeployment>()) {
        if (!drop->object().activeInHierarchy() || drop->delayMode == GE_DelayedDeployment::ENUM_DelayMode::inactive)
            continue;
        const Vec3 place = drop->object().position();
        for (QVSpriteString* label : drop->object().findAllInChildren<QVSpriteString>()) {
            if (!label->object().activeInHierarchy()) continue;
            // The whole ring that it lays, which the squad drops into, not only its middle.
            areas.landing.push_back(shownArea(drop->ringOnTheGround().value_or(engine::Bounds{place, place})));
            areas.shown.push_back(shownArea(engine::visibleBounds(label->object())));
        }
    }
    return areas;
}

Vec2 UI_Screen_Gameplay::placeForTip(std::optional<Vec2> now) const {
    const Vec2 half{_tipBox->w2(), _tipBox->h2()};
    const float low = bottomBorder() + half.y + _innerPaddingVertical;
    float top = topBorder();
    if (const auto corner = _statusBar.bottomLeft()) top = std::min(top, corner->y);
    const float high = std::max(low, top - _innerPaddingVertical - half.y);
    const float side = std::max(0.f, rightBorder() - _innerPaddingVertical - half.x);
    // A little room round each, so that the tip does not touch what it leaves in sight.
    constexpr float room = 8.f;
    SquadAreas squad = squadAreas();
    for (std::vector<engine::Bounds>* areas : {&squad.shown, &squad.landing})
        for (engine::Bounds& area : *areas) {
            area.min -= Vec3(room, room, 0.f);
            area.max += Vec3(room, room, 0.f);
        }
    // Low in the middle first: the camera keeps what the battle is about in the middle, and the tutorial's lessons
    // frame the tower and the hero that the tip comes after there. Elsewhere the HQ and the squad landing round it
    // may lie there, and then the tip stands beside them, above or below, as near that place as it can.
    std::vector<float> across{0.f, -side, side}, up{low, high};
    for (const std::vector<engine::Bounds>* areas : {&squad.shown, &squad.landing})
        for (const engine::Bounds& area : *areas) {
            across.push_back(std::clamp(area.min.x - half.x, -side, side));
            across.push_back(std::clamp(area.max.x + half.x, -side, side));
            up.push_back(std::clamp(area.min.y - half.y, low, high));
            up.push_back(std::clamp(area.max.y + half.y, low, high));
        }
    const auto hiddenOf = [&](const std::vector<engine::Bounds>& areas, Vec2 place) {
        float covered = 0.f;
        for (const engine::Bounds& area : areas) {
            const Vec2 from = glm::max(Vec2(area.min), place - half), to = glm::min(Vec2(area.max), place + half);
            // By the share of each that it hides: the end of a label cut off is better than a whole label gone.
            const Vec2 size = Vec2(area.size());
            if (from.x < to.x && from.y < to.y) covered += (to.x - from.x) * (to.y - from.y) / (size.x * size.y);
        }
        return covered;
    };
    // A label gives way to the rings of the drops round it, so it may lie beside its own rather than on it: where the
    // tip cannot leave every label and every landing place in sight, the labels, which say what is coming, go first.
    const auto hidden = [&](Vec2 place) {
        return std::pair{hiddenOf(squad.shown, place), hiddenOf(squad.landing, place)};
    };
    // Where it stands stays while no other place hides less, so that it does not wander over a still picture.
    const Vec2 first{0.f, low};
    Vec2 best = now.value_or(first);
    std::pair<float, float> leastHidden = hidden(best);
    for (const float y : up)
        for (const float x : across) {
            const Vec2 place{x, y};
            const std::pair<float, float> covered = hidden(place);
            const bool nearer = !now && glm::distance(place, first) < glm::distance(best, first);
            if (covered < leastHidden || (covered == leastHidden && nearer)) {
                best = place;
                leastHidden = covered;
            }
        }
    return best;
}

std::optional<engine::Bounds> UI_Screen_Gameplay::tipOnTheScreen() const {
    if (!_tipBox || !_tipBox->object().activeInHierarchy()) return std::nullopt;
    const Vec2 corner{rightBorder(), topBorder()};
    const Vec2 low = (Vec2(_tipBox->borderLeft(), _tipBox->borderBottom()) + corner) * uiScale();
    const Vec2 high = (Vec2(_tipBox->borderRight(), _tipBox->borderTop()) + corner) * uiScale();
    return engine::Bounds{Vec3(low, 0.f), Vec3(high, 0.f)};
}

std::vector<engine::Bounds> UI_Screen_Gameplay::controlsOnTheScreen() const {
    const Vec2 corner{rightBorder(), topBorder()};
    std::vector<engine::Bounds> shown;
    for (const engine::Rect& area : controlAreas()) {
        const Vec2 low = (Vec2(area.x, area.y) + corner) * uiScale();
        const Vec2 high = (Vec2(area.x + area.width, area.y + area.height) + corner) * uiScale();
        shown.push_back({Vec3(low, 0.f), Vec3(high, 0.f)});
    }
    return shown;
}

Vec3 UI_Screen_Gameplay::moveClearOfControls(const engine::Bounds& label) const {
    // The map's camera looks along its z axis, so a step in x moves the label across the screen, and one in z up it.
    const Vec3 middle = label.center();
    const float acrossPerUnit = screenPlaceOf(middle + Vec3(1.f, 0.f, 0.f)).x - screenPlaceOf(middle).x;
    const float upPerUnit = screenPlaceOf(middle + Vec3(0.f, 0.f, 1.f)).y - screenPlaceOf(middle).y;
    if (std::abs(acrossPerUnit) < 1e-4f || std::abs(upPerUnit) < 1e-4f) return Vec3(0.f);

    const engine::Bounds shown = shownArea(label);

    constexpr float clearance = 8.f;
    Vec2 shift{0.f};
    for (const engine::Rect& area : controlAreas()) {
        const Vec2 low = Vec2(shown.min) + shift;
        const Vec2 high = Vec2(shown.max) + shift;
        const bool hidden =
            low.x < area.x + area.width && high.x > area.x && low.y < area.y + area.height && high.y > area.y;
        if (!hidden) continue;
        // Toward the middle of the screen, away from the edge that the buttons stand on.
        const Vec2 centre = area.center();
        const float across = centre.x > 0.f ? area.x - clearance - high.x : area.x + area.width + clearance - low.x;
        const float up = centre.y > 0.f ? area.y - clearance - high.y : area.y + area.height + clearance - low.y;
        if (std::abs(across) < std::abs(up)) {
            shift.x += across;
        } else {
            shift.y += up;
        }
    }
    return {shift.x / acrossPerUnit, 0.f, shift.y / upPerUnit};
}

void UI_Screen_Gameplay::updateHUDItemLocationOnMapItem(Vec3 mapPosition, QVBaseObject* item, Vec3 offset,
                                                        bool keepInframe, bool hideIfInCenter, bool hideIfOutOfCenter) {
    if (!item) return;
    const Vec2 wanted = screenPlaceOf(mapPosition) + Vec2(offset);
    Vec2 place = wanted;
    if (keepInframe) {
        const float left = leftBorder() + item->w() + heroCardsWidth * QVDeviceData::uiScale();
        place.x = std::min(std::max(place.x, left), rightBorder() - item->w());
        place.y = std::min(std::max(place.y, bottomBorder() + item->h()), topBorder() - item->h());
    }
    const bool inFrame = place == wanted;
    if (hideIfInCenter) (inFrame ? shrinkAway : growBack)(item->object());
    if (hideIfOutOfCenter) (inFrame ? growBack : shrinkAway)(item->object());
    // Leaning the depth keeps overlapping markers in a steady order.
    item->object().setPosition({place, place.x * 0.01f - 95.f});
}

void UI_Screen_Gameplay::setBossDefeated(std::string_view bossName) {
    closeSelectionRing();
    _bossBanner.show(*this, bossName);
}

void UI_Screen_Gameplay::showTechTip(int techLevel, bool newTower) {
    resetSelectionUI();
    const towerArchType tower = GE_GameData::GetTowerAtTechLevel(techLevel);
    if (tower == towerArchType::NONE)
        return engine::log::warning("No tower exists to display popup for. Tech Level: {}",
                                    GE_GameData::getTechLevel());

    engine::log::info("techLevel: {}", techLevel);
    techUnlocked(newTower ? "NEW TOWER" : "TOWER STATS", GE_GameData::getTowerDisplayName(tower),
                 GE_GameData::getStringValForTower(GE_GameData::getTowerInternalName(tower), "description"),
                 GE_GameData::getTowerIconName(tower));
}

void UI_Screen_Gameplay::techUnlocked(std::string_view title, std::string_view bodyA, std::string_view bodyB,
                                      std::string_view icon) {
    if (!engine::input::touches().empty()) {
        _pendingTip = PendingTip{std::string(title), std::string(bodyA), std::string(bodyB), std::string(icon)};
        return;
    }
    _pendingTip.reset();
    engine::log::info("SHOW TIP > _screenOpen: {}", screenOpen());
    resetSelectionUI();
    GE_GameMap::instance->disablePan();
    GE_Main::instance->pauseGame();
    if (!screenOpen()) return;

    discard(_tipBox);
    _tipBox = createCustomObject<UIO_TipBox>("tipBox");
    _tipBox->setTip(title, engine::toUpper(bodyA), bodyB, icon);
    _tipBox->object().setPosition({placeForTip(std::nullopt), tipDepth});
    QVSoundManager::instance->playSoundByName(names::clip("installPointOpen"), false, 0.75f);
}

void UI_Screen_Gameplay::reportMissionEvent(std::string_view event, std::vector<std::string> details) {
    details.insert(details.begin(), {"mission name", GE_Main::instance->getCurrentMap()});
    Analytics::LogEvent(event, false, details);
}
