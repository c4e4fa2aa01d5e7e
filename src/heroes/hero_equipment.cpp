/*
 * Fits out a hero from the data record: weapon, stance, armour, skills and the bonuses that these
 * bring. Gear whose prefab no longer exists is replaced by a class default, which is written back
 * to the inventory and the record before it is loaded. The weapon has to come before the armour,
 * because armour stats may scale the weapon in hand. Looks are changed by swapping meshes and
 * materials on the pieces the hero already wears, matched by name.
 */
#include <algorithm>

#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/hero_items.hpp"
#include "data/hero_record.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "heroes/passive_skill.hpp"
#include "units/weapons/weapon.hpp"

namespace {

std::string firstNameOf(const GE_HeroDataFile& record) {
    // A name without a space is returned whole, since substr accepts npos as a length.
    return record.heroName.substr(0, record.heroName.find(' '));
}

std::string_view pieceNameOf(const engine::MeshRenderer& piece) {
    const std::string_view name = piece.name();
    // The part after the last underscore, so "suit_heavy_chest" gives "chest". Without an
    // underscore npos + 1 wraps to 0 and the whole name is used.
    return name.substr(name.rfind('_') + 1);
}

}  // namespace

void GE_BaseHero::initEquipment() {
    // The weapon comes first: a damageBoost or attackRange stat on the armour acts on _wpn and
    // would be lost without one.
    equipWeapon();
    if (_wpn) adoptStanceFor(*_wpn);
    dressInArmour();
}

void GE_BaseHero::equipClassDefaults() {
    const auto weaponClass = weaponClassOf(datafile->heroClass);
    // A class without a weapon class, or with an empty list, skips the default and keeps whatever
    // weapon is already held.
    const GE_GameData::Names* weapons = weaponClass ? &GE_GameData::weaponSequence(*weaponClass) : nullptr;
    if (weapons && !weapons->empty()) {
        // defaultGearIndex counts from one and is capped by the length of the list. With an index
        // of 3 and two names, min gives 2 and the second name, at position 1, is taken.
        const auto first = std::min<std::size_t>(GE_GameData::defaultGearIndex, weapons->size()) - 1;
        setWeaponFromPrefab(BRAXOAssets::instance->getHeroWeaponByName((*weapons)[first]), handR);
    }
    if (_wpn) adoptStanceFor(*_wpn);
    // A record without armour of its own wears its class's, which exists for every class.
    dressInArmour();
}

void GE_BaseHero::dressInArmour() {
    equipArmour();
    if (!_armour) return;
    // The class suit goes on first and the armour's own pieces over it. Parts that the armour
    // doesn't cover keep the suit; in the other order the suit would hide the armour.
    wearClassSuit(datafile->getDefaultArmourPrefabName());
    swapArmour(_armour->meshPieces, _armour->armourMaterial);
}

void GE_BaseHero::equipWeapon() {
    if (const std::string name = datafile->getWeaponPrefabName(); !BRAXOAssets::instance->checkWeaponExists(name)) {
        engine::log::error(
            "hero's weapon doesn't exist, replacing with new class-based default weapon > "
            "datafile.getWeaponPrefabName(): {}",
            name);
        replaceMissingWeapon();
    }
    // The name is asked for again, because replaceMissingWeapon() may just have changed the
    // equipped weapon in the record.
    setWeaponFromPrefab(BRAXOAssets::instance->getHeroWeaponByName(datafile->getWeaponPrefabName()), handR);
}

void GE_BaseHero::replaceMissingWeapon() {
    // A negative ID names no inventory entry, so there is nothing to purge.
    if (datafile->equippedWpnID >= 0) GE_GameData::purgeMissingWeapon(datafile->equippedWpnID);
    auto weapon = GE_GameData::createDefaultWeaponByClass(datafile->heroClass);
    // If the inventory already holds this default, that entry is used instead of adding a second
    // one. The ID and owner below must therefore be taken from whichever object was kept.
    if (auto owned = GE_GameData::getWeaponFromInventory(weapon)) {
        weapon = owned;
    } else {
        GE_GameData::addWeaponToInventory(weapon);
    }
    datafile->equippedWpnID = weapon->uniqueID;
    weapon->owner = firstNameOf(*datafile);
    // Both saves are needed: the weapon and its owner are in the inventory, the equipped ID is in
    // the hero's record.
    GE_GameData::dataSave_wpnInventory();
    GE_GameData::dataSave_heroTeam();
}

void GE_BaseHero::adoptStanceFor(const GE_BaseWeapon& weapon) {
    using engine::stateHash;
    if (weapon.isPistol)
        takeStance("hasPistol",
                   {stateHash("base.idlePistol"), stateHash("base.runPistol"), stateHash("base.shootPistol")});
    // Snipers and mortars change only the shooting state and keep the idle and run states of the
    // current stance. canAttack() compares the animator with shootHash, so a hash that doesn't
    // match the weapon would keep the hero from firing.
    if (weapon.isSniper) takeStance("hasSniper", {_stance.idleHash, _stance.moveHash, stateHash("base.shootSniper")});
    if (weapon.isMortar) takeStance("hasMortar", {_stance.idleHash, _stance.moveHash, stateHash("base.shootMortar")});
}

void GE_BaseHero::equipArmour() {
    if (!BRAXOAssets::instance->checkArmourExists(datafile->getArmourPrefabName())) {
        engine::log::warning("hero's armour doesn't exist, replacing with new class-based default armour");
        replaceMissingArmour();
    }
    setArmourFromPrefab(BRAXOAssets::instance->getHeroArmourByName(datafile->getArmourPrefabName()));
}

void GE_BaseHero::replaceMissingArmour() {
    // Follows the same steps as replaceMissingWeapon(), down to saving both the inventory and the
    // team.
    if (datafile->equippedArmourID >= 0) GE_GameData::purgeMissingArmour(datafile->equippedArmourID);
    auto armour = GE_GameData::createDefaultArmourByClass(datafile->heroClass);
    if (auto owned = GE_GameData::getArmourFromInventory(armour)) {
        armour = owned;
    } else {
        GE_GameData::addArmourToInventory(armour);
    }
    datafile->equippedArmourID = armour->uniqueID;
    armour->owner = firstNameOf(*datafile);
    GE_GameData::dataSave_armourInventory();
    GE_GameData::dataSave_heroTeam();
}

void GE_BaseHero::wearClassSuit(const std::string& className) {
    swapArmour(BRAXOAssets::instance->getHeroArmourSetByName(className),
               BRAXOAssets::instance->getMaterialByName("mat_armour_" + className));
}

void GE_BaseHero::swapArmour(std::span<const Ref<engine::MeshRenderer>> pieces, const engine::MaterialPtr& material) {
    // Gathered once, as the loop changes meshes and materials but not the set of worn pieces.
    const auto wornPieces = object().findAllInChildren<engine::MeshRenderer>();
    for (const engine::MeshRenderer* piece : pieces) {
        if (!piece) {
            engine::log::error("MF2 was null > this: {}", name());
            continue;
        }
        for (engine::MeshRenderer* worn : wornPieces) {
            // A piece goes onto every worn part of the same name. One without a counterpart on the
            // body changes nothing.
            if (pieceNameOf(*worn) != pieceNameOf(*piece)) continue;
            worn->setSharedMesh(piece->sharedMesh());
            // Without a material the new mesh keeps the one already worn.
            if (material) worn->setSharedMaterial(material);
        }
    }
}

void GE_BaseHero::swapMaterialOnMeshPieceByName(const engine::MaterialPtr& material, std::string_view pieceName) {
    if (!material) return;
    for (engine::MeshRenderer* worn : object().findAllInChildren<engine::MeshRenderer>()) {
        if (pieceNameOf(*worn) == pieceName) worn->setSharedMaterial(material);
    }
}

void GE_BaseHero::setWeapon(GE_BaseWeapon* weapon, SceneObject* parent) {
    constexpr int lightImportance = 2;
    GE_BaseUnit::setWeapon(weapon, parent);
    if (weapon) weapon->SetLightImportance(lightImportance);
}

void GE_BaseHero::setArmour(GE_BaseArmour* armour) {
    GE_BaseUnit::setArmour(armour);
    if (!armour) return;
    // A bonus of 0.25 on 200 health gives 250; fractions are cut off.
    setUnitHealth(engine::truncToInt(_maxHealth + _maxHealth * armour->getHealthBonus()));
    // The multiplier becomes a deduction from the current value: 0.8 takes off 0.2, so a hero at
    // 1.0 drops to 0.8 and one already at 0.9 drops to 0.7.
    setDamageTaken(dmgType::physical, damageTaken(dmgType::physical) - (1.f - armour->physicalMultiplier));
    setDamageTaken(dmgType::energy, damageTaken(dmgType::energy) - (1.f - armour->energyMultiplier));
    setDamageTaken(dmgType::fire, damageTaken(dmgType::fire) - (1.f - armour->fireMultiplier));
    applyBonusArmourStat(armour->bonusStat1, armour->bonusStat1_val);
    applyBonusArmourStat(armour->bonusStat2, armour->bonusStat2_val);
    applyBonusArmourStat(armour->bonusStat3, armour->bonusStat3_val);
}

void GE_BaseHero::applyBonusArmourStat(ENUM_armourBonusStat stat, float value) {
    using enum ENUM_armourBonusStat;
    // Stats in several slots combine differently. Two moveSpeed values of 0.1 compound to 1.21,
    // and durations and radii add up, but for bonusXP, bonusCoins and bonusBuildMoney the last
    // slot replaces the earlier ones.
    switch (stat) {
    case none: break;
    case moveSpeed: _topSpeed *= 1.f + value; break;
    case bonusXP: xpMultiplier = value; break;
    case skillCooloff: shortenCooldowns(value); break;
    case skillDuration: skillDurationModifier += value; break;
    case repairRange: augmentRepairRadius(1.f + value); break;
    // The "this->" is required, because the using enum above hides the member behind the
    // enumerator of the same name.
    case repairSpeed: this->repairSpeed *= 1.f + value; break;
    case healSpeed: augmentHealSpeed(1.f + value); break;
    case damageBoost: augmentWpnDamage(1.f + value); break;
    case attackRange: augmentWpnRange(1.f + value); break;
    case skillRadius: skillRadiusModifier += value; break;
    case bonusCoins: coinMultiplier = value; break;
    case bonusBuildMoney: buildMoneyMultiplier = value; break;
    }
}

void GE_BaseHero::shortenCooldowns(float share) {
    constexpr float greatestShare = 0.5f;
    if (share > greatestShare) {
        engine::log::warning(
            "### ENUM_armourBonusStat.skillCooloff armour stat was capped at 0.5 - check this is correct");
    }
    // A share of 0.2 leaves 0.8 of the cooldown, and a second one leaves 0.64. A share of 0.7
    // counts as 0.5, and a negative one changes nothing. The cap holds for each call, not for the
    // total.
    skillCooloffModifier *= 1.f - std::clamp(share, 0.f, greatestShare);
}

void GE_BaseHero::initSkills(bool onlyPassives) {
    // Every passive in the record takes effect, but an active ability is added only if it sits in
    // slot A or B.
    for (const auto& [key, skill] : datafile->skillRanks) {
        if (const auto passive = std::dynamic_pointer_cast<GE_BasePassiveSkill>(skill))
            addPassiveSkill(passive, passive->skillRank);
        if (onlyPassives) continue;
        const auto ability = std::dynamic_pointer_cast<GE_BaseActiveAbility>(skill);
        if (ability && (key == datafile->equippedAbilityID_A || key == datafile->equippedAbilityID_B))
            addHeroAbility(ability, ability->skillRank);
    }
}

void GE_BaseHero::addPassiveSkill(const std::shared_ptr<GE_BasePassiveSkill>& skill, int rank) {
    // Checked before the effect is applied, since a second copy would apply the same bonus twice.
    if (std::ranges::any_of(_passiveSkills, [&](const auto& known) { return known->skillName == skill->skillName; })) {
        engine::log::error("addPassiveSkill > already has skill named: {}", skill->skillName);
        return;
    }
    skill->skillRank = rank;
    skill->applyInitialEffect(*this);
    _passiveSkills.push_back(skill);
}

void GE_BaseHero::addHeroAbility(const std::shared_ptr<GE_BaseActiveAbility>& ability, int rank) {
    // Owner and rank are set before init(), so that it can rely on both. The ability is the object
    // held by the record, not a copy.
    ability->heroUnit = this;
    ability->skillRank = rank;
    ability->init();
    _activeAbilities.push_back(ability);
}

void GE_BaseHero::initVillain() {
    constexpr int healthFactor = 10;
    constexpr float damageFactor = 0.25f;

    engine::log::info("datafile: {}", datafile->heroName);
    wearClassSuit(datafile->getArmourPrefabName());
    const auto weapon = GE_GameData::createDefaultWeaponByClass(datafile->heroClass);
    setWeaponFromPrefab(BRAXOAssets::instance->getHeroWeaponByName(weapon->prefabName), handR);
    // Truncation comes before the factor: 150.7 health becomes 1500, not 1507.
    setUnitHealth(healthFactor * engine::truncToInt(_maxHealth));
    // Has to follow the weapon's creation, as the factor is applied to the weapon and not to the
    // villain.
    augmentWpnDamage(damageFactor);
    doVillainAI = true;
    isVillain = true;
    if (auto* collider = object().findInChildren<engine::BoxCollider>())
        collider->object().setLayer(engine::Layer::enemySelection);
    findAndLinkHitStateMaterials(BRAXOAssets::instance->mat_villain);
}

GE_BaseWeapon* GE_BaseHero::weaponToAugment(std::string_view context) {
    // Logs and returns null when unarmed, which the callers treat as nothing to do. The bonus
    // isn't kept for a weapon equipped later.
    if (!_wpn) engine::log::error("{} hero has no weapon to augment yet.", context);
    return _wpn;
}

void GE_BaseHero::augmentWpnDamage(float factor) {
    GE_BaseWeapon* weapon = weaponToAugment("augmentWpnDamage >");
    if (!weapon) return;
    weapon->scaleDamage(factor);
}

void GE_BaseHero::augmentWpnRange(float factor) {
    if (auto* weapon = weaponToAugment("augmentWpnRange >")) weapon->setWpnRange(weapon->wpnRange() * factor);
}

void GE_BaseHero::augmentWpnAOE(float extra) {
    if (auto* weapon = weaponToAugment("augmentWpnRange >")) weapon->setAOEBonus(weapon->AOEBonus() + extra);
}

void GE_BaseHero::setPointBlankBonusOnWeapon(float extra) {
    if (auto* weapon = weaponToAugment("setPointBlankBonusOnWeapon >"))
        weapon->setCloseRangeBonus(weapon->closeRangeBonus() + extra);
}

void GE_BaseHero::setAirDamageBonus(float bonus) {
    // Replaces the earlier air bonus, whereas the area and close-range bonuses above add to what
    // is there.
    if (auto* weapon = weaponToAugment("set airUnitBonus on hero, but")) weapon->setAirBonus(bonus);
}

void GE_BaseHero::augmentHealSpeed(float factor) {
    // Both rates are scaled together; regenerate() reads _healSpeed.
    _sparingHeal *= factor;
    _healSpeed *= factor;
}
