#include "hud/radial/radial_items.hpp"

#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "data/tower_row.hpp"
#include "engine/resources/fields.hpp"
#include "framework/mesh_util.hpp"
#include "menu/layout.hpp"
#include "units/towers/tower.hpp"

using namespace layout;

ENGINE_COMPONENT(UIO_SelectionRing);

namespace {

constexpr int highestShownCost = 9999;
/// Makes up for the ring, which is shown at three quarters of its size.
constexpr float priceScale = 1.33f;
/// Just behind the sprite that it backs.
constexpr float backingDepth = 0.5f;

/// A tower of no row has the plain card.
std::string_view frameFor(towerArchType type) {
    const TowerRow* row = GE_GameData::getTowerRow(GE_GameData::getTowerInternalName(type));
    return row ? std::string_view(row->frame) : names::sprite("gTowerBuildFrameBlue");
}

}  // namespace

void UIO_SelectionRing::describe(engine::Fields<UIO_SelectionRing>& fields) {
    fields.inherit<QVBaseObject>();
    fields.optional("innerRing", &UIO_SelectionRing::innerRing);
}

void UIO_RadialMenuItem_Base::update() {
    updateDisplay();
    QVBaseObject::update();
}

void UIO_RadialMenuItem_Base::setTower(GE_BaseTower* inTower, ::towerArchType inTowerArchType,
                                       std::string_view inTowerName) {
    const bool small = frameType == ENUM_FrameType::small;
    const std::string_view frame = small ? names::sprite("gTowerBuildSmallBtn") : frameFor(inTowerArchType);
    baseGraphic = &addSprite(*_uiScreen, *this, frame, {0.f, 0.f, 1.f});
    addBacking(*baseGraphic, frame);
    setW(baseGraphic->w());
    setH(baseGraphic->h());
    _tower = inTower;
    _towerArchType = inTowerArchType == ::towerArchType::_auto ? _tower->towerType : inTowerArchType;
    _towerName = inTowerName.empty() ? _tower->UnitName() : inTowerName;
}

void UIO_RadialMenuItem_Base::showEnabled(bool enabled) {
    if (std::exchange(btnEnabled, enabled) == enabled) return;
    QVMeshUtil::setRecursiveMeshColorOnAllObjectsIn(object(), enabled ? white : BRAXOAssets::gcol_transparency50);
    for (const Ref<QVBaseObject>& backing : _backings)
        if (backing) tint(*backing, deepBlue);
}

void UIO_RadialMenuItem_Base::addBacking(QVBaseObject& sprite, std::string_view spriteName) {
    // A greyed-out button is half transparent; over a plate of its own shape the battle does not show through it.
    QVBaseObject& backing = addSprite(*_uiScreen, sprite, spriteName, {0.f, 0.f, backingDepth});
    tint(backing, deepBlue);
    _backings.emplace_back(&backing);
}

void UIO_RadialMenuItem_Base::setCost(float inCost) {
    const Color look = btnEnabled ? white : BRAXOAssets::gcol_transparency50;
    if (!_costBG) {
        _costBG = &addSprite(*_uiScreen, *this, names::sprite("gMoneyCapsuleFrame"), {0.f, capsuleYOffset, -2.f});
        // A button greys itself out only when its state changes, so a capsule that comes later takes the look now.
        tint(*_costBG, look);
        addBacking(*_costBG, names::sprite("gMoneyCapsuleFrame"));
        _costDisplay = &addText(*_uiScreen, *_costBG, "tower cost", "", centred(body()));
        _costDisplay->object().setLocalScale(priceScale);
    }
    _costDisplay->SetDigitSequence(inCost, BRAXOAssets::font_body, look, 0, highestShownCost);
    // The same price again lays out nothing, and so would keep the colour of the last one.
    _costDisplay->setColor(look);
}

void UIO_RadialMenuItem_Base::hideCost() {
    discard(_costBG);
    _costDisplay = nullptr;
}

void UIO_RadialMenuItem_Base::whitenDigits() {
    if (_costDisplay) _costDisplay->setColor(white);
}

bool UIO_RadialMenuItem_Base::canAfford(float cost) {
    return cost <= static_cast<float>(GE_GameMap::instance->buildMoney());
}

void UIO_TowerBuildBtn::updateDisplay() {
    if (!_tower) return;
    whitenDigits();
    showEnabled(techUnlocked && canAfford(GE_BaseTower::getBuildCostForTowerName(_towerName)));
}

void UIO_TowerUpgradeBtn::updateDisplay() {
    if (!_tower) return;
    if (typeSlot == nextLevel && _tower->atMaxLevel()) {
        hideCost();
        return setDisabledState();
    }
    const float cost = _tower->getUpgradeCost(typeSlot);
    whitenDigits();
    setCost(cost);
    showEnabled(techUnlocked && canAfford(cost) && !_tower->isDisabled());
}

void UIO_TowerSellBtn::updateDisplay() {
    const bool canSell = _tower && !_tower->pendingDeployment;
    setCost(canSell ? _tower->getSellValue() : 0.f);
    showEnabled(canSell);
}

void UIO_TowerRepairBtn::updateDisplay() {
    if (!_tower) return;
    whitenDigits();
    showEnabled(GE_GameMap::instance->buildMoney() > 0 && _tower->getHealthP() < 1.f);
    setCost(_tower->getRepairCost());
}
