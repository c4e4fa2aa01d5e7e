/*
 * Declares which members of a weapon its template can set, and under what names. Plain members are
 * bound by pointer, members of nested structs by a lambda that returns a reference, and the
 * light's members by WeaponLightSettings itself. In the data they all look like fields of the
 * weapon. Each is declared optional, so a template need only name what it changes.
 */
#include "engine/resources/fields.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_BaseWeapon);

void GE_BaseWeapon::describe(engine::Fields<GE_BaseWeapon>& fields) {
    // The base class's own fields are taken over here, so they need no repeating below.
    fields.inherit<QVBaseObject>();
    fields.optional("weaponName", &GE_BaseWeapon::weaponName);
    // The data holds only what follows the prefix, so a full icon name is not written there.
    fields.optional("weaponIconName", &GE_BaseWeapon::weaponIconName,
                    engine::after("hc_weapon_icon_", "the weapon's icon, after the sheet's prefix"));
    fields.optional("weaponDescription", &GE_BaseWeapon::weaponDescription);
    fields.optional("weaponClass", &GE_BaseWeapon::weaponClass);
    fields.optional("qualityTier", &GE_BaseWeapon::qualityTier);
    fields.optional("exclusiveWeapon", &GE_BaseWeapon::exclusiveWeapon);
    // Zero or more replaces the computed coin price, so 0 makes the weapon free; a negative value
    // leaves the price to calculateCoinCost().
    fields.optional("coinCostOverride", &GE_BaseWeapon::coinCostOverride);
    fields.optional("gemCostOverride", &GE_BaseWeapon::gemCostOverride);
    // Multiplied into the tier factor before that is truncated, so a very small adjustment can
    // leave nothing but the base part of the price.
    fields.optional("costAdjustment", &GE_BaseWeapon::costAdjustment);
    // Divides the gem price: at tier 4 a factor of 2 gives 5 gems, a factor of 1 gives 11.
    fields.optional("gemCostFactor", &GE_BaseWeapon::gemCostFactor);
    // Scales the sustained part of dps() and, since calculateCoinCost() starts from dps(), the
    // coin price too.
    fields.optional("dpsDisplayCalculationAdjust", &GE_BaseWeapon::dpsDisplayCalculationAdjust);
    // A pointer to a weapon's member cannot reach into growingStats, hence the lambda.
    fields.optional(
        "statsGrow", [](auto& self) -> auto& { return self.growingStats.statsGrow; });
    // Counts only while statsGrow is set and a hero holds the weapon. At 0.2, a hero with 1500
    // maximum health adds 0.3 to the damage multiplier.
    fields.optional(
        "damageMultiplyerPer1000Health",
        [](auto& self) -> auto& { return self.growingStats.damageMultiplyerPer1000Health; });

    fields.optional("isTube", &GE_BaseWeapon::isTube);
    fields.optional("isMortar", &GE_BaseWeapon::isMortar);
    fields.optional("isPistol", &GE_BaseWeapon::isPistol);
    fields.optional("isSniper", &GE_BaseWeapon::isSniper);
    fields.optional("isEmptyHands", &GE_BaseWeapon::isEmptyHands);

    fields.optional("weaponType", &GE_BaseWeapon::weaponType);
    // dps() reads _physicalDamage and the other underscored members, not the fields declared here.
    fields.optional("physicalDamage", &GE_BaseWeapon::physicalDamage);
    fields.optional("energyDamage", &GE_BaseWeapon::energyDamage);
    fields.optional("fireDamage", &GE_BaseWeapon::fireDamage);
    fields.optional("energyIfOwnedByScientist", &GE_BaseWeapon::energyIfOwnedByScientist);
    fields.optional("healsInsteadOfDamaging", &GE_BaseWeapon::healsInsteadOfDamaging);
    // The string is the name that the data has to use, so respelling it changes the format as well
    // as the code.
    fields.optional("criticlChance", &GE_BaseWeapon::criticlChance);
    fields.optional("airUnitBonus", &GE_BaseWeapon::airUnitBonus);
    fields.optional("pointBlankBonus", &GE_BaseWeapon::pointBlankBonus);
    fields.optional("range", &GE_BaseWeapon::range);
    fields.optional("roundsPerSec", &GE_BaseWeapon::roundsPerSec);
    fields.optional("magSize", &GE_BaseWeapon::magSize);
    fields.optional("reloadTime", &GE_BaseWeapon::reloadTime);
    fields.optional("isHoming", &GE_BaseWeapon::isHoming);
    fields.optional("deferredManualDischarge", &GE_BaseWeapon::deferredManualDischarge);
    // The blast radius comes from the projectile on this prefab; without one AOERadius() is 0.
    fields.optional("projectilePrefab", &GE_BaseWeapon::projectilePrefab);
    fields.optional("projectileNum", &GE_BaseWeapon::projectileNum);

    fields.optional("wpnRotationYObject", &GE_BaseWeapon::wpnRotationYObject);
    fields.optional("wpnRotationXObject", &GE_BaseWeapon::wpnRotationXObject);
    fields.optional("muzzleFlashes", &GE_BaseWeapon::muzzleFlashes);
    fields.optional("hasVisibleMuzzleFlash", &GE_BaseWeapon::hasVisibleMuzzleFlash);
    fields.optional("recoilObjects", &GE_BaseWeapon::recoilObjects);
    fields.optional("recoilAmount", &GE_BaseWeapon::recoilAmount);
    // The share of the way back that a kicked part covers in a sixtieth of a second.
    fields.optional("recoilRecover", &GE_BaseWeapon::recoilRecover);
    fields.optional("recoilTurnStiffness", &GE_BaseWeapon::recoilTurnStiffness);

    fields.optional("fxType", &GE_BaseWeapon::fxType);
    fields.optional("trailColorA", &GE_BaseWeapon::trailColorA);
    fields.optional("trailColorB", &GE_BaseWeapon::trailColorB);
    fields.optional("trailSpread", &GE_BaseWeapon::trailSpread);
    fields.optional("trailThickness", &GE_BaseWeapon::trailThickness);
    fields.optional("trailLinger", &GE_BaseWeapon::trailLinger);
    fields.optional("trailFadeBy", &GE_BaseWeapon::trailFadeBy);
    // A fraction of trailThickness, not a width in units.
    fields.optional("lineFXWidthVariance", &GE_BaseWeapon::lineFXWidthVariance);
    fields.optional("energyLineWidthMultiplier", &GE_BaseWeapon::energyLineWidthMultiplier);
    fields.optional("lightningSeg", &GE_BaseWeapon::lightningSeg);
    fields.optional("lightningVariance", &GE_BaseWeapon::lightningVariance);
    // Adds the light's fields under their own names. lightImportance is not among them, because
    // SetLightImportance() supplies it.
    WeaponLightSettings::describeIn(fields);
    fields.optional(
        "casingType", [](auto& self) -> auto& { return self.bulletCasings.casingType; });
    fields.optional(
        "bulletCasingNumber", [](auto& self) -> auto& { return self.bulletCasings.bulletCasingNumber; });
    fields.optional(
        "bulletCasingChance", [](auto& self) -> auto& { return self.bulletCasings.bulletCasingChance; });
    fields.optional(
        "bulletCasingEjectBackwards",
        [](auto& self) -> auto& { return self.bulletCasings.bulletCasingEjectBackwards; });
    fields.optional("dischargeSoundName", &GE_BaseWeapon::dischargeSoundName);
    fields.optional("soundIsLoop", &GE_BaseWeapon::soundIsLoop);
    fields.optional("soundVol", &GE_BaseWeapon::soundVol);

    fields.optional("explosiveGibs", &GE_BaseWeapon::explosiveGibs);
    // At zero or below, getGibForceBias() returns no push at all.
    fields.optional("directionalGibForce", &GE_BaseWeapon::directionalGibForce);
    fields.optional("explosiveGibForce", &GE_BaseWeapon::explosiveGibForce);
}
