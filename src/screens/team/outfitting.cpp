// Buying and equipping. Each change goes into the hero's record, and the rebuilt view dresses a new model from that.
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "heroes/hero.hpp"
#include "menu/lists/list_item.hpp"
#include "screens/team/manage_team.hpp"
#include "services/achievements.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using ManageTeam = UI_Screen_ManageTeam;

namespace {

// The old weapon is switched off before the new one is switched on, so handing over the weapon
// already held leaves it visible. The old one is only hidden, which lets restoreOriginalWeapon
// bring it back.
void handOver(GE_BaseHero& hero, GE_BaseWeapon& weapon) {
    if (hero.hasWeapon()) hero.weapon()->object().setActive(false);
    weapon.object().setActive(true);
    hero.setWeapon(&weapon, hero.handR);
    weapon.object().setLayerRecursively(engine::Layer::QVUI);
}

}  // namespace

void ManageTeam::previewWeapon(GE_BaseWeapon* inWeapon, UIO_ListItem* listItem) {
    if (!_inspectedHero || !inWeapon) return;
    // Remembered so that a late restore from another row is ignored: if row B previews before row
    // A restores, A's call does nothing and B's weapon stays. _inspectedHeroCurrentWeapon is left
    // alone, since the restore needs it.
    _weaponPreviewListItemSource = listItem;
    handOver(*_inspectedHero, *inWeapon);
    for (auto* renderer : inWeapon->object().findAllInChildren<engine::MeshRenderer>())
        renderer->setSharedMaterial(BRAXOAssets::instance->mat_fx_rim);
}

void ManageTeam::restoreOriginalWeapon(UIO_ListItem* listItem, bool inForce) {
    if (!_inspectedHero || !_inspectedHeroCurrentWeapon || (!inForce && listItem != _weaponPreviewListItemSource))
        return;
    if (_inspectedHero->weapon() != _inspectedHeroCurrentWeapon)
        handOver(*_inspectedHero, *_inspectedHeroCurrentWeapon);
}

/// The row has made sure that the player can pay. An exclusive item is offered without a price, and so has none.
void ManageTeam::purchaseWeapon(std::shared_ptr<GE_HeroWeapon> inWeaponData, GE_BaseWeapon* inWeapon) {
    // Asked before the weapon joins the inventory; afterwards it would be found there and never be
    // charged for.
    if (!GE_GameData::getWeaponFromInventory(inWeaponData) && !inWeapon->exclusiveWeapon)
        payFor(inWeapon->calculateCoinCost(), inWeapon->calculateGemCost());
    GE_GameData::addWeaponToInventory(inWeaponData);
    GE_GameData::dataSave_wpnInventory();
    AchievementManager::AchievementPurchaseWeapon(*inWeapon);
    selectWeapon(std::move(inWeaponData), inWeapon);
}

// Only the id is kept, so the weapon object goes unused. The damage is shown last because
// saveAndShowHero rebuilds the view, and the model to ask is the one standing after that.
void ManageTeam::selectWeapon(std::shared_ptr<GE_HeroWeapon> inWeaponData, GE_BaseWeapon*) {
    _inspectedHeroData->equippedWpnID = inWeaponData->uniqueID;
    saveAndShowHero();
    if (_inspectedHero->hasWeapon()) _inspectedHero->weapon()->showDamage();
}

void ManageTeam::purchaseArmour(std::shared_ptr<GE_HeroArmour> inArmourData, GE_BaseArmour* inArmour) {
    // As with weapons, the price is settled before the armour is added.
    if (!GE_GameData::getArmourFromInventory(inArmourData) && !inArmour->exclusiveArmour)
        payFor(inArmour->calculateCoinCost(), inArmour->calculateGemCost());
    GE_GameData::addArmourToInventory(inArmourData);
    GE_GameData::dataSave_armourInventory();
    selectArmour(std::move(inArmourData), inArmour);
}

void ManageTeam::selectArmour(std::shared_ptr<GE_HeroArmour> inArmourData, GE_BaseArmour*) {
    _inspectedHeroData->equippedArmourID = inArmourData->uniqueID;
    saveAndShowHero();
}

void ManageTeam::swapSkill(std::string skillName, int inSlot) {
    // Slot 0 is A and slot 1 is B. Any other number changes neither, but the save and the rebuild
    // still follow.
    if (inSlot == 0) _inspectedHeroData->equippedAbilityID_A = skillName;
    if (inSlot == 1) _inspectedHeroData->equippedAbilityID_B = skillName;
    saveAndShowHero();
}

void ManageTeam::payFor(int coins, int gems) {
    GE_GameData::spendHeroCoins(coins);
    GE_GameData::spendGems(gems);
    // Read after both payments, so the display shows what is left.
    UpdateCurrency(GE_GameData::getNumHeroCoins(), GE_GameData::getNumGems());
}

void ManageTeam::saveAndShowHero() {
    GE_GameData::dataSave_heroTeam();
    buildHeroView();
}
