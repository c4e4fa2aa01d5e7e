// What the buttons of the radial menu do.
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "framework/sound_manager.hpp"
#include "hud/gameplay_screen.hpp"
#include "hud/radial/radial_items.hpp"
#include "services/achievements.hpp"
#include "units/towers/tower.hpp"

namespace {

/// Whether the interaction is the release of a usable button of that class; `complaint` is for any other class.
template <class Button>
bool releasesUsable(const QVUIInteraction& interaction, std::string_view complaint) {
    if (!interaction.isUp()) return false;
    const auto* button = dynamic_cast<const Button*>(interaction.parentObj.get());
    if (!button) engine::log::error("{}", complaint);
    return button && button->btnEnabled;
}

void spend(float cost) {
    GE_GameMap::instance->spendBuildMoney(engine::truncToInt(cost));
}

void confirmOrder() {
    QVSoundManager::instance->playSoundByName("complex2", false, 0.5f);
    GE_SubSys_UnitManager::instance->deselectUnits();
}

}  // namespace

GE_BaseTower* UI_Screen_Gameplay::selectedTower(std::string_view complaint) const {
    auto* tower = dynamic_cast<GE_BaseTower*>(_unitTargetForSelectionUI.get());
    if (!tower) engine::log::error("{}", complaint);
    return tower;
}

void UI_Screen_Gameplay::buildTower(const QVUIInteraction& interaction) {
    if (GE_Main::instance->isPaused() ||
        !releasesUsable<UIO_TowerBuildBtn>(interaction, "> buildTower(): btn is not type UIO_TowerBuildBtn"))
        return;
    GE_BaseTower* tower = selectedTower(
        "buildTower > can't cast _unitTargetForSelectionUI as GE_BaseTower - _unitTargetForSelectionUI: " +
        (_unitTargetForSelectionUI ? _unitTargetForSelectionUI->name() : "null"));
    if (!tower || tower->pendingDeployment) return;

    const std::string& towerName = interaction.stringVal;
    GE_GameMap& map = *GE_GameMap::instance;
    tower->pendingDeployment = map.setTowerInstallationInMotion(tower, towerName, false, false, 0);
    spend(GE_BaseTower::getBuildCostForTowerName(towerName));
    confirmOrder();
    map.TowerBuilt(GE_GameData::getTowerType(towerName));
}

void UI_Screen_Gameplay::upgradeTower(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerUpgradeBtn>(interaction, "> upgradeTower(): btn is not type UIO_TowerUpgradeBtn"))
        return;
    if (GE_BaseTower* tower = selectedTower("can't upgrade tower, selection target is not a tower")) {
        spend(tower->getUpgradeCost(UIO_TowerUpgradeBtn::nextLevel));
        GE_GameMap::instance->setTowerInstallationInMotion(tower, "", true, false, 0);
        AchievementManager::AchievementTowerUpgraded(tower->getCurrentLevel());
        if (tower->towerType == towerArchType::disruptorchet)
            AchievementManager::AchievementDeathbeamerUpgraded(tower->getCurrentLevel());
        GE_GameMap::instance->TowerUpgraded();
    }
    confirmOrder();
}

void UI_Screen_Gameplay::towerSpecialize(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerUpgradeBtn>(interaction, "> towerSpecialize(): btn is not type UIO_TowerUpgradeBtn"))
        return;
    if (GE_BaseTower* tower = selectedTower("can't upgrade tower, selection target is not a tower")) {
        spend(tower->getUpgradeCost(interaction.intVal));
        GE_GameMap::instance->setTowerInstallationInMotion(tower, "", false, true, interaction.intVal);
    }
    confirmOrder();
}

void UI_Screen_Gameplay::sellTower(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerSellBtn>(interaction, "> sellTower(): btn is not type UIO_TowerSellBtn")) return;
    if (GE_BaseTower* tower = selectedTower("can't sell tower, selection target is not a tower")) {
        GE_GameMap::instance->giveBuildMoney(engine::truncToInt(tower->getSellValue()));
        tower->sell();
    }
    GE_SubSys_UnitManager::instance->deselectUnits();
}

void UI_Screen_Gameplay::repairTower(const QVUIInteraction& interaction) {
    if (!releasesUsable<UIO_TowerRepairBtn>(interaction, "> repairTower(): btn is not type UIO_TowerRepairBtn")) return;
    GE_BaseTower* tower = selectedTower("can't repair tower, selection target is not a tower");
    if (!tower) return;

    const float cost = tower->getRepairCost();
    const auto money = static_cast<float>(GE_GameMap::instance->buildMoney());
    const bool inFull = cost <= money;
    if (inFull)
        spend(cost);
    else
        GE_GameMap::instance->spendAllBuildMoney();
    // A part payment heals its share of the tower's whole health, not of the damage.
    tower->repair(inFull ? 1.f : money / cost, true);
    QVSoundManager::instance->playSoundByName("towerRepair", false, inFull ? 0.9f : 0.45f);
}
