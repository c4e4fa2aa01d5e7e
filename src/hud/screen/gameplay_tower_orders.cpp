// What the buttons of the radial menu do.
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "engine/core/log.hpp"
#include "framework/sound_manager.hpp"
#include "hud/gameplay_screen.hpp"
#include "hud/radial/radial_items.hpp"
#include "units/towers/tower.hpp"

namespace {

/// Whether the interaction is the release of a usable button of that class; `complaint` is for any other class.
template <class Button>
bool releasesUsable(const QVUIInteraction& interaction, std::string_view complaint) {
    // Other phases of the interaction end here in silence, so the complaint is logged for a
    // release alone.
    if (!interaction.isUp()) return false;
    // A dynamic_cast of a null pointer yields null, so an interaction without a parent object is
    // logged just like one from another class of button.
    const auto* button = dynamic_cast<const Button*>(interaction.parentObj.get());
    if (!button) engine::log::error("{}", complaint);
    return button && button->btnEnabled;
}

// Dropping the selection comes last, so handlers that still need the selected tower must use it
// before calling this.
void confirmOrder() {
    QVSoundManager::instance->playSoundByName(names::clip("complex2"), false, 0.5f);
    GE_SubSys_UnitManager::instance->deselectUnits();
}

}  // namespace

// Null comes back both when nothing is selected and when the selected unit is no tower. The
// complaint is logged here, so callers need only test the pointer.
GE_BaseTower* UI_Screen_Gameplay::selectedTower(std::string_view complaint) const {
    auto* tower = dynamic_cast<GE_BaseTower*>(_unitTargetForSelectionUI.get());
    if (!tower) engine::log::error("{}", complaint);
    return tower;
}

// The pause is asked about first, so while it holds building back even a release from the wrong
// class of button logs nothing.
void UI_Screen_Gameplay::buildTower(const QVUIInteraction& interaction) {
    if (orders::pauseHolds(orders::Build{}) ||
        !releasesUsable<UIO_TowerBuildBtn>(interaction, "> buildTower(): btn is not type UIO_TowerBuildBtn"))
        return;
    // The message is put together before the cast is tried, on successful calls too, hence the
    // null check around `name()`.
    GE_BaseTower* tower = selectedTower(
        "buildTower > can't cast _unitTargetForSelectionUI as GE_BaseTower - _unitTargetForSelectionUI: " +
        (_unitTargetForSelectionUI ? _unitTargetForSelectionUI->name() : "null"));
    // A tower with a deployment already pending takes no second build order.
    if (!tower || tower->pendingDeployment) return;
    // A result that tests true skips the sound and leaves the tower selected.
    if (!orders::carryOut(orders::Build{tower, interaction.stringVal})) confirmOrder();
}

void UI_Screen_Gameplay::upgradeTower(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerUpgradeBtn>(interaction, "> upgradeTower(): btn is not type UIO_TowerUpgradeBtn"))
        return;
    if (GE_BaseTower* tower = selectedTower("can't upgrade tower, selection target is not a tower"))
        orders::carryOut(orders::Upgrade{tower});
    confirmOrder();
}

// Shares its button class with `upgradeTower`; the interaction's `intVal` says which
// specialisation is ordered.
void UI_Screen_Gameplay::towerSpecialize(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerUpgradeBtn>(interaction, "> towerSpecialize(): btn is not type UIO_TowerUpgradeBtn"))
        return;
    if (GE_BaseTower* tower = selectedTower("can't upgrade tower, selection target is not a tower"))
        orders::carryOut(orders::Specialise{tower, interaction.intVal});
    confirmOrder();
}

void UI_Screen_Gameplay::sellTower(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerSellBtn>(interaction, "> sellTower(): btn is not type UIO_TowerSellBtn")) return;
    if (GE_BaseTower* tower = selectedTower("can't sell tower, selection target is not a tower"))
        orders::carryOut(orders::Sell{tower});
    GE_SubSys_UnitManager::instance->deselectUnits();
}

void UI_Screen_Gameplay::repairTower(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerRepairBtn>(interaction, "> repairTower(): btn is not type UIO_TowerRepairBtn")) return;
    GE_BaseTower* tower = selectedTower("can't repair tower, selection target is not a tower");
    if (!tower) return;
    // Compared before the order is carried out, so it goes by the money held at the press. With a
    // cost of 120 and 100 in hand it is false, and the sound gets 0.45 instead of 0.9.
    const bool inFull = tower->getRepairCost() <= static_cast<float>(GE_GameMap::instance->buildMoney());
    if (!orders::carryOut(orders::Repair{tower}))
        QVSoundManager::instance->playSoundByName(names::clip("towerRepair"), false, inFull ? 0.9f : 0.45f);
}
