// Following the unit manager's selection, and laying out the radial tower menu.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "engine/core/log.hpp"
#include "framework/math_lib.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "hud/cards/hero_card.hpp"
#include "hud/gameplay_screen.hpp"
#include "hud/radial/radial_items.hpp"
#include "hud/unit_display_panel.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "menu/layout.hpp"
#include "menu/menu_system.hpp"
#include "menu/transition.hpp"
#include "units/towers/tower.hpp"

using namespace layout;

namespace {

constexpr float ringStartSize = 0.1f;
constexpr float _selRingMaxSize = 0.75f;
constexpr float ringDepth = -50.f;
constexpr float ringRadius = 150.f;
constexpr float smallCardRadius = 115.f;
constexpr float sellAngle = 1.23f;
constexpr float repairAngle = 0.29f;
constexpr std::string_view lockIcon = names::sprite("gIconInGameLock");
/// Between the open menu and the edge of the screen or of a panel of the HUD.
constexpr float menuMargin = 6.f;
/// A menu that has moved away from its point leaves this much of it, in interface units, free of its cards.
constexpr float selectedPointClearance = 14.f;
/// Past this many interface units from its point, the menu no longer stands around it.
constexpr float menuMovedAway = 24.f;
/// The pad of a build point, in map units from its middle.
constexpr float padRadius = 54.f;
/// Pads further than this from the menu's point, in interface units, lie beyond any card that a shift could bring.
constexpr float neighbourReach = 420.f;
/// How much further than it must, in interface units, the camera brings the menu onto the screen.
constexpr float panOvershoot = 1.f;
/// The menu's ring, drawn small enough to close around the pad of a build point.
constexpr float selectedPointMarkSize = 0.45f;
/// Behind the cards, which may come down over the point.
constexpr float selectedPointMarkDepth = 3.f;

/// Angles run clockwise from the right.
Vec2 onRing(float angle, float distance) {
    return MathLib::radiansToVector(angle, distance) * Vec2(1.f, -1.f);
}

bool isResearched(std::string_view towerName) {
    return engine::truncToInt(GE_GameData::getFloatValForTower(towerName, "techLevel")) < GE_GameData::getTechLevel();
}

GE_BaseUnit* onlySelectedUnit() {
    const auto& selected = GE_SubSys_UnitManager::instance->getSelectedUnits();
    return selected.size() == 1 ? selected.front().get() : nullptr;
}

void bindToOwnType(UIO_RadialMenuItem_Base& card, GE_BaseTower& tower) {
    card.setTower(&tower, towerArchType::_auto, "");
    card.updateDisplay();
}

void bindSmall(UIO_RadialMenuItem_Base& card, GE_BaseTower& tower) {
    card.frameType = UIO_RadialMenuItem_Base::ENUM_FrameType::small;
    card.capsuleYOffset = -38.f;
    bindToOwnType(card, tower);
}

}  // namespace

void UI_Screen_Gameplay::followSelection() {
    GE_BaseUnit* unit = onlySelectedUnit();
    if (unit != _unitTargetForSelectionUI.get()) {
        resetSelectionUI();
        _unitTargetForSelectionUI = unit;
        if (auto* tower = dynamic_cast<GE_BaseTower*>(unit)) setTowerSelection(*tower);
        if (auto* hero = dynamic_cast<GE_BaseHero*>(unit)) setSelectedHeroUI(*hero);
    }
    for (const QVUILayoutItem& item : _selectionItems) {
        if (!item.snapTarget || !item.layoutTarget) continue;
        const Vec2 place = screenPlaceOf(item.snapTarget->position());
        const Vec2 shift = panForTheMenu(place) ? Vec2(0.f) : shiftOntoScreen(place);
        item.layoutTarget->object().setPosition({place + shift, ringDepth});
        markTheSelectedPoint(shift);
    }
}

bool UI_Screen_Gameplay::panForTheMenu(Vec2 ringPlace) {
    BattleCamera& camera = GE_GameMap::instance->camera();
    // A player who drags the battle about with the menu open takes the camera over. Every touch that goes down starts
    // a pan, the tap on a card or on the ground that closes the menu too, but only a drag moves the camera.
    if (camera.panning() && GE_GameMap::instance->currentInterectionIsDrag()) {
        _panForTheMenu = false;
        _menuPan = Vec3(0.f);
    }
    if (!_panForTheMenu || !_selRing || _selRing->object().localScale().x <= 0.f) return false;
    std::vector<engine::Rect> cards = radialCardAreas(ringPlace);
    if (cards.empty()) return false;

    const engine::Rect screen{leftBorder() + menuMargin, bottomBorder() + menuMargin,
                              rightBorder() - leftBorder() - 2.f * menuMargin,
                              topBorder() - bottomBorder() - 2.f * menuMargin};
    MenuFit fit{std::move(cards), panelsBesideTheMenu(), {}, {}, screen, menuMargin};
    fit.carried = true;
    if (fit.fits(Vec2(0.f))) return true;
    const std::optional<Vec2> shortest = fit.shortest();
    const Vec2 shift = shortest ? *shortest : pushOntoScreen(fit.cards, fit.panels);
    const Vec2 from = (ringPlace + Vec2(rightBorder(), topBorder())) * uiScale();
    // A little past the shortest shift, or the eased camera would only ever come near the place where the menu fits.
    const Vec2 beyond = glm::length(shift) > 0.f ? glm::normalize(shift) * panOvershoot : Vec2(0.f);
    const Vec3 before = camera.target();
    // Where the camera cannot go far enough, the menu steps off its point for the rest of the way.
    const bool far = camera.bringAcross(from, from + (shift + beyond) * uiScale());
    _menuPan += camera.target() - before;
    return far;
}

void UI_Screen_Gameplay::undoTheMenuPan() {
    // The camera goes back to where the player left it, so that a menu opened near the edge does not leave the battle
    // framed around a build point for the waves to come.
    if (_panForTheMenu && _menuPan != Vec3(0.f)) {
        BattleCamera& camera = GE_GameMap::instance->camera();
        camera.setTarget(camera.target() - _menuPan);
    }
    _panForTheMenu = false;
    _menuPan = Vec3(0.f);
}

void UI_Screen_Gameplay::markTheSelectedPoint(Vec2 menuShift) {
    // A menu that had to move onto the screen would read as the menu of whatever lies under its middle, so a ring is
    // left around the point that it belongs to.
    if (!_selRing || !_selectedPointMark) return;
    const float scale = _selRing->object().localScale().x;
    const bool moved = glm::length(menuShift) > menuMovedAway && scale > 0.f;
    _selectedPointMark->object().setActive(moved);
    if (moved) _selectedPointMark->object().setLocalPosition({-menuShift / scale, selectedPointMarkDepth});
}

std::vector<engine::Rect> UI_Screen_Gameplay::radialCardAreas(Vec2 ringPlace) const {
    std::vector<engine::Rect> areas;
    SceneObject& ring = _selRing->object();
    const float scale = ring.localScale().x;
    // Where the cards will reach once the ring has grown, so that the menu does not slide about while it grows.
    const float growth = _selRingMaxSize / scale;
    const Vec2 centre(ring.position());
    for (const Ref<UIO_RadialMenuItem_Base>& card : _towerCards) {
        if (!card) continue;
        const engine::Bounds drawn = engine::visibleBounds(card->object());
        const Vec2 low = ringPlace + (Vec2(drawn.min) - centre) * growth;
        const Vec2 high = ringPlace + (Vec2(drawn.max) - centre) * growth;
        areas.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    return areas;
}

std::vector<engine::Rect> UI_Screen_Gameplay::neighbouringPads(Vec2 ringPlace) const {
    std::vector<engine::Rect> pads;
    for (GE_BaseUnit* unit : GE_SubSys_UnitManager::instance->getTowers()) {
        const auto* tower = static_cast<const GE_BaseTower*>(unit);
        if (unit == _unitTargetForSelectionUI.get() || tower->isHQTower || !unit->object().activeInHierarchy())
            continue;
        const Vec3 middle = unit->position();
        Vec2 low = screenPlaceOf(middle), high = low;
        for (const Vec3 rim : {Vec3(padRadius, 0.f, 0.f), Vec3(-padRadius, 0.f, 0.f), Vec3(0.f, 0.f, padRadius),
                               Vec3(0.f, 0.f, -padRadius)}) {
            const Vec2 place = screenPlaceOf(middle + rim);
            low = glm::min(low, place);
            high = glm::max(high, place);
        }
        if (glm::distance((low + high) * 0.5f, ringPlace) < neighbourReach)
            pads.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
    }
    return pads;
}

std::vector<engine::Rect> UI_Screen_Gameplay::panelsBesideTheMenu() const {
    std::vector<engine::Rect> panels = controlAreas();
    if (_unitDisplayPanel && _unitDisplayPanel->object().activeInHierarchy() && _unitDisplayPanel->panelBG) {
        const QVBaseObject& panel = *_unitDisplayPanel->panelBG;
        panels.push_back({panel.borderLeft(), panel.borderBottom(), panel.w(), panel.h()});
    }
    return panels;
}

namespace {

bool same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool same(Vec2 a, Vec2 b) {
    return same(a.x, b.x) && same(a.y, b.y);
}

bool same(const engine::Rect& a, const engine::Rect& b) {
    return same(a.x, b.x) && same(a.y, b.y) && same(a.width, b.width) && same(a.height, b.height);
}

template <std::ranges::range List>
bool same(const List& a, const List& b) {
    return std::ranges::equal(a, b, [](const auto& l, const auto& r) { return same(l, r); });
}

}  // namespace

Vec2 UI_Screen_Gameplay::shiftOntoScreen(Vec2 ringPlace) const {
    if (!_selRing || _selRing->object().localScale().x <= 0.f) return Vec2(0.f);
    std::vector<engine::Rect> cards = radialCardAreas(ringPlace);
    if (cards.empty()) return Vec2(0.f);
    std::vector<engine::Rect> panels = panelsBesideTheMenu();
    const std::array<float, 4> borders{leftBorder(), bottomBorder(), rightBorder(), topBorder()};
    // The search is long where nothing fits, and an open menu mostly stands still, so its last place is kept while
    // everything that it comes from is the same to the bit.
    if (_lastMenuPlace && same(_lastMenuPlace->ringPlace, ringPlace) && same(_lastMenuPlace->borders, borders) &&
        same(_lastMenuPlace->fit.cards, cards) && same(_lastMenuPlace->fit.panels, panels) &&
        same(_lastMenuPlace->fit.neighbours, neighbouringPads(ringPlace)))
        return _lastMenuPlace->shift;

    const engine::Rect screen{borders[0] + menuMargin, borders[1] + menuMargin,
                              borders[2] - borders[0] - 2.f * menuMargin, borders[3] - borders[1] - 2.f * menuMargin};
    // Whole on the screen and clear of the HUD, and, if it has to move, with no card over the point that it is for,
    // nor, where there is room for that, over a neighbouring one.
    const engine::Rect point = engine::Rect::around(ringPlace, Vec2(2.f * selectedPointClearance));
    MenuPlace place{ringPlace, borders,
                    MenuFit{std::move(cards), std::move(panels), neighbouringPads(ringPlace), point, screen, menuMargin},
                    {}};
    if (!place.fit.fits(Vec2(0.f))) {
        std::optional<Vec2> shortest = place.fit.shortest();
        if (!shortest && !place.fit.neighbours.empty()) {
            MenuFit crowded = place.fit;
            crowded.neighbours.clear();
            shortest = crowded.shortest();
        }
        place.shift = shortest ? *shortest : pushOntoScreen(place.fit.cards, place.fit.panels);
    }
    _lastMenuPlace = std::move(place);
    return _lastMenuPlace->shift;
}

Vec2 UI_Screen_Gameplay::pushOntoScreen(const std::vector<engine::Rect>& cards,
                                         const std::vector<engine::Rect>& panels) const {
    Vec2 low = Vec2(cards.front().x, cards.front().y), high = low;
    for (const engine::Rect& card : cards) {
        low = glm::min(low, Vec2(card.x, card.y));
        high = glm::max(high, Vec2(card.x + card.width, card.y + card.height));
    }
    Vec2 shift{0.f};
    const auto fitBetween = [](float from, float to, float lowest, float highest) {
        if (to - from > highest - lowest) return (lowest + highest - from - to) * 0.5f;
        return std::max(lowest - from, 0.f) + std::min(highest - to, 0.f);
    };
    shift.x = fitBetween(low.x, high.x, leftBorder() + menuMargin, rightBorder() - menuMargin);
    shift.y = fitBetween(low.y, high.y, bottomBorder() + menuMargin, topBorder() - menuMargin);

    for (const engine::Rect& panel : panels) {
        const Vec2 from = low + shift - menuMargin, to = high + shift + menuMargin;
        if (to.x <= panel.x || from.x >= panel.x + panel.width || to.y <= panel.y || from.y >= panel.y + panel.height)
            continue;
        // Out of the panel by the shortest way that stays on the screen.
        const std::array<Vec2, 4> ways{Vec2(panel.x - to.x, 0.f), Vec2(panel.x + panel.width - from.x, 0.f),
                                       Vec2(0.f, panel.y - to.y), Vec2(0.f, panel.y + panel.height - from.y)};
        std::optional<Vec2> best;
        for (const Vec2 way : ways) {
            const Vec2 a = low + shift + way, b = high + shift + way;
            const bool onScreen = a.x >= leftBorder() && b.x <= rightBorder() && a.y >= bottomBorder() &&
                                  b.y <= topBorder();
            if (onScreen && (!best || glm::length(way) < glm::length(*best))) best = way;
        }
        if (best) shift += *best;
    }
    return shift;
}

std::optional<engine::Rect> UI_Screen_Gameplay::radialMenuArea() const {
    if (!_selRing || !_selRing->object().activeInHierarchy()) return std::nullopt;
    const engine::Bounds reach = engine::visibleBounds(_selRing->object());
    const Vec2 corner{rightBorder(), topBorder()};
    const Vec2 low = (Vec2(reach.min) + corner) * uiScale(), high = (Vec2(reach.max) + corner) * uiScale();
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void UI_Screen_Gameplay::resetSelectionUI() {
    _portraitObjDown = nullptr;
    _unitTargetForSelectionUI = nullptr;
    closeSelectionRing();
    for (const Ref<UIO_HeroCard>& card : _heroCards) card->setDeselected();
    purgeRedundantInteractions();
}

void UI_Screen_Gameplay::closeSelectionRing() {
    discard(_selRing);
    undoTheMenuPan();
    _selectionItems.clear();
    _towerCards.clear();
}

void UI_Screen_Gameplay::growSelectionRing() {
    if (!_selRing) return;
    SceneObject& ring = _selRing->object();
    // The hero-died panel is drawn below the menu's layer, and freezes the battle until it closes.
    ring.setActive(!_deadHeroFrame);
    liftAboveOverlays(ring);
    ring.setLocalScale(engine::lerp(ring.localScale(), Vec3(_selRingMaxSize), QVTime::delta25));
}

void UI_Screen_Gameplay::updateUnitDisplayPanel() {
    if (!_unitDisplayPanel) return;
    GE_BaseUnit* unit = onlySelectedUnit();
    if (!unit) unit = GE_SubSys_UnitManager::instance->getSelectedEnemy();
    // The message panel takes the same place.
    const bool shown = _messages.isFadedOut() && unit && unit->hasWeapon() && unit->displayUnitInfo();
    _unitDisplayPanel->object().setActive(shown);
    if (shown) _unitDisplayPanel->setUnit(*unit);
}

void UI_Screen_Gameplay::setTowerSelection(GE_BaseTower& tower) {
    if (GE_Main::instance->isPaused()) return;
    spawnRadialTowerSelectionFrame(tower);
    if (!_selRing) return engine::log::error("can't add Tcard, _selRing == null");
    QVSoundManager::instance->playSoundByName(names::clip("installPointOpen"), false, 0.75f);

    // The menu comes and goes all through a mission, and must not use up the depth stack.
    const float depthBefore = zStack();
    if (tower.hasInstallation() || tower.pendingDeployment)
        buildTowerMaintenanceUI(tower);
    else
        buildTowerInstallationUI(tower);
    ResetZStack(depthBefore);

    flipRadialItems();
    _selRing->object().setLocalScale(ringStartSize);
    liftAboveOverlays(_selRing->object());
    _panForTheMenu = true;
}

void UI_Screen_Gameplay::liftAboveOverlays(SceneObject& ring) {
    // Drawn after the whole interface layer, so that no label, marker, ring or panel of the battle lies over it.
    // Again each frame: a price shown later is made on the interface layer.
    ring.setLayerRecursively(engine::Layer::QVUIMask);
    UI_MenuSystem::instance->showMaskLayer(true);
    // It marks a point of the battlefield, which the HUD's panels may stand over.
    if (_selectedPointMark) _selectedPointMark->object().setLayerRecursively(engine::Layer::QVUI);
}

void UI_Screen_Gameplay::spawnRadialTowerSelectionFrame(GE_BaseTower& tower) {
    _selRing = createTypedObjectFromPrefab<UIO_SelectionRing>(BRAXOAssets::instance->ui_selectionRing);
    _selectionItems.push_back({.layoutTarget = _selRing, .snapTarget = tower.turretloc});
    _selectedPointMark = &addSprite(*this, *_selRing, names::sprite("gSelectionRing"));
    _selectedPointMark->object().setLocalScale(selectedPointMarkSize);
    _selectedPointMark->object().setActive(false);
}

template <class Card>
Card& UI_Screen_Gameplay::addCardToRadialSet(std::string_view icon, float angle, float distance) {
    Card& card = pin(createCustomObject<Card>("radialMenuItem"), *_selRing, {onRing(angle, distance), -2.f});
    card.btnIcon = &addSprite(*this, card, icon, {0.f, 0.f, -1.f});
    _towerCards.emplace_back(&card);
    return card;
}

void UI_Screen_Gameplay::reOrganizeRadialItems() {
    const float step = MathLib::R360 / static_cast<float>(_towerCards.size());
    float index = 0.f;
    for (const Ref<UIO_RadialMenuItem_Base>& card : _towerCards)
        card->object().setLocalPosition({onRing(step * index++ + MathLib::R45, ringRadius), -20.f});
}

void UI_Screen_Gameplay::flipRadialItems() {
    for (const Ref<UIO_RadialMenuItem_Base>& card : _towerCards)
        card->baseGraphic->object().setLocalScale({card->lx() > 0.f ? -1.f : 1.f, card->ly() < 0.f ? -1.f : 1.f, 1.f});
}

void UI_Screen_Gameplay::buildTowerInstallationUI(GE_BaseTower& tower) {
    for (const TowerRow* row : GE_GameData::getTowerRows())
        if (row->baseTower) addBuildCard(tower, row->archType(), row->icon);
    reOrganizeRadialItems();
}

void UI_Screen_Gameplay::addBuildCard(GE_BaseTower& tower, towerArchType type, std::string_view icon) {
    const std::string towerName = GE_GameData::getTowerInternalName(type);
    const bool unlocked = type == towerArchType::gatling || isResearched(towerName);
    auto& card = addCardToRadialSet<UIO_TowerBuildBtn>(unlocked ? icon : lockIcon, 0.f, ringRadius);
    card.techUnlocked = unlocked;
    card.setTower(&tower, type, towerName);
    if (unlocked) card.setCost(GE_BaseTower::getBuildCostForTowerName(towerName));
    setObjectInteraction(&card, interactionPhase::all,
                         handlerOf(this, unlocked ? &UI_Screen_Gameplay::buildTower : &UI_Screen_Gameplay::btnLocked),
                         BRAXOAssets::sfx().sfx_buildTower, 1.2f, towerName);
    card.updateDisplay();
}

void UI_Screen_Gameplay::buildTowerMaintenanceUI(GE_BaseTower& tower) {
    const SoundEffectsList& sounds = BRAXOAssets::sfx();
    auto& upgrade = addCardToRadialSet<UIO_TowerUpgradeBtn>(names::sprite("gIconUpgrade"), -MathLib::R45, ringRadius);
    bindToOwnType(upgrade, tower);
    setObjectInteraction(&upgrade, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::upgradeTower),
                         sounds.sfx_buildTower, 1.1f);

    if (!GE_GameMap::instance->tutorialMode) {
        auto& sell = addCardToRadialSet<UIO_TowerSellBtn>(names::sprite("gTowerBuildSellIcon"), sellAngle, smallCardRadius);
        bindSmall(sell, tower);
        setObjectInteraction(&sell, interactionPhase::up, handlerOf(this, &UI_Screen_Gameplay::sellTower),
                             sounds.sfx_uiCoins);
    }

    auto& repair = addCardToRadialSet<UIO_TowerRepairBtn>(names::sprite("gTowerBuildRepairIcon"), repairAngle, smallCardRadius);
    bindSmall(repair, tower);
    setObjectInteraction(&repair, interactionPhase::up, handlerOf(this, &UI_Screen_Gameplay::repairTower),
                         sounds.sfx_buildTower);

    if (!tower.hasSpecialization() && !tower.towerIDName.empty()) addSpecialisationCards(tower);
}

void UI_Screen_Gameplay::addSpecialisationCards(GE_BaseTower& tower) {
    float angle = -MathLib::R135;
    for (const auto& [typeSlot, link] : {std::pair{1, "transformLinkB"}, std::pair{2, "transformLinkC"}}) {
        const std::string target = GE_GameData::getStringValForTower(tower.towerIDName, link);
        if (target.empty()) continue;
        const bool unlocked = isResearched(target);
        const std::string icon = unlocked ? GE_GameData::getStringValForTower(target, "icon") : std::string(lockIcon);

        auto& card = addCardToRadialSet<UIO_TowerUpgradeBtn>(icon, angle, ringRadius);
        angle -= MathLib::R90;
        card.typeSlot = typeSlot;
        card.techUnlocked = unlocked;
        bindToOwnType(card, tower);
        const auto action = unlocked ? &UI_Screen_Gameplay::towerSpecialize : &UI_Screen_Gameplay::btnLocked;
        setObjectInteraction(&card, interactionPhase::all, handlerOf(this, action), BRAXOAssets::sfx().sfx_uiNotice,
                             1.5f, "", typeSlot);
        card.object().add<UI_Transition_Item>().SetFadeMove(0.f, {0.f, 16.f}, 0.8f, 0.15f);
    }
}
