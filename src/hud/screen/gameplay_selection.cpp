// Following the unit manager's selection, and laying out the radial tower menu.
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/unit_manager.hpp"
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
#include "menu/layout.hpp"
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
constexpr std::string_view lockIcon = "gIconInGameLock";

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
    for (const QVUILayoutItem& item : _selectionItems)
        if (item.snapTarget && item.layoutTarget)
            item.layoutTarget->object().setPosition({screenPlaceOf(item.snapTarget->position()), ringDepth});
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
    _selectionItems.clear();
    _towerCards.clear();
}

void UI_Screen_Gameplay::growSelectionRing() {
    if (!_selRing) return;
    SceneObject& ring = _selRing->object();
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
    QVSoundManager::instance->playSoundByName("installPointOpen", false, 0.75f);

    // The menu comes and goes all through a mission, and must not use up the depth stack.
    const float depthBefore = zStack();
    if (tower.hasInstallation() || tower.pendingDeployment)
        buildTowerMaintenanceUI(tower);
    else
        buildTowerInstallationUI(tower);
    ResetZStack(depthBefore);

    flipRadialItems();
    _selRing->object().setLocalScale(ringStartSize);
}

void UI_Screen_Gameplay::spawnRadialTowerSelectionFrame(GE_BaseTower& tower) {
    _selRing = createTypedObjectFromPrefab<UIO_SelectionRing>(BRAXOAssets::instance->ui_selectionRing);
    _selectionItems.push_back({.layoutTarget = _selRing, .snapTarget = tower.turretloc});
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
    auto& upgrade = addCardToRadialSet<UIO_TowerUpgradeBtn>("gIconUpgrade", -MathLib::R45, ringRadius);
    bindToOwnType(upgrade, tower);
    setObjectInteraction(&upgrade, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::upgradeTower),
                         sounds.sfx_buildTower, 1.1f);

    if (!GE_GameMap::instance->tutorialMode) {
        auto& sell = addCardToRadialSet<UIO_TowerSellBtn>("gTowerBuildSellIcon", sellAngle, smallCardRadius);
        bindSmall(sell, tower);
        setObjectInteraction(&sell, interactionPhase::up, handlerOf(this, &UI_Screen_Gameplay::sellTower),
                             sounds.sfx_uiCoins);
    }

    auto& repair = addCardToRadialSet<UIO_TowerRepairBtn>("gTowerBuildRepairIcon", repairAngle, smallCardRadius);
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
