// Which content fills which field of the registry.
#include "data/assets.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"

namespace {

// Pairs a content name with a pointer to the member that receives it. With the field's type as
// parameter, one fill function serves single templates, lists, materials and shaders alike.
template <class Field>
struct NamedField {
    std::string_view name;
    Field BRAXOAssets::*member;
};

// Makes the field's own name the content name, so renaming a field also changes what is searched
// for. CONTENT(hero_recon) becomes {"hero_recon", &BRAXOAssets::hero_recon}.
#define CONTENT(field) \
    { #field, &BRAXOAssets::field }

// A single template is found only if it is listed here. A field declared in the class but left out
// of this table stays null and is not reported as missing either, so add new fields in both
// places.
constexpr NamedField<BRAXOAssets::Prefab> templateFields[] = {
    CONTENT(dovavodu_hq),
    CONTENT(dovavodu_tank),
    CONTENT(dovavodu_chopper),
    CONTENT(dovavodu_defenderMine),
    CONTENT(misc_scientistTentacle),
    CONTENT(TEMP_hc_hero_engineerBackpack),
    CONTENT(hero_recon),
    CONTENT(hero_saboteur),
    CONTENT(hero_rocketeer),
    CONTENT(hero_engineer),
    CONTENT(hero_assault),
    CONTENT(hero_bombardier),
    CONTENT(hero_scientist),
    CONTENT(smallShadow),
    CONTENT(weaponLight),
    CONTENT(fx_fluxReverser),
    CONTENT(fx_basicShield),
    CONTENT(fx_lootCollect),
    CONTENT(fx_fireBlob),
    CONTENT(fx_fireBlobBig),
    CONTENT(fx_brightEnergyLine),
    CONTENT(fx_explosionHemisphere),
    CONTENT(fx_explosionFullSphere),
    CONTENT(fx_groundSmokeSplash),
    CONTENT(fx_particleExplosionImpact),
    CONTENT(fx_particleExplosionElectro),
    CONTENT(fx_particleExplosionFire),
    CONTENT(fx_particleExplosionHorror),
    CONTENT(falloffCylinder_rimFX),
    CONTENT(shrap_impactBulletCasing),
    CONTENT(shrap_energyBulletCasing),
    CONTENT(ground_steamcrust),
    CONTENT(ground_horror),
    CONTENT(ground_robo),
    CONTENT(tower_installPoint),
    CONTENT(delayedTowerDeployment),
    CONTENT(dynForce_fluxShockwave),
    CONTENT(dynForce_satCannon),
    CONTENT(dynForce_disruptionField),
    CONTENT(dynForce_quantumField),
    CONTENT(dynForce_cloakingField),
    CONTENT(offHandTool_repairGun),
    CONTENT(enemywpn_tankCannonA),
    CONTENT(enemywpn_acDoubleBarrel),
    CONTENT(projectile_fireBomb),
    CONTENT(projectile_electroBomb),
    CONTENT(projectile_impactBomb),
    CONTENT(projectile_LRM),
    CONTENT(projectile_landMine),
    CONTENT(projectile_fireMine),
    CONTENT(lootCoin),
    CONTENT(gameIntro),
    CONTENT(planetPrefabSteamcrust),
    CONTENT(planetPrefabHorror),
    CONTENT(blackPlane),
    CONTENT(ui_selectionRing),
    CONTENT(ui_selectionRingUnit),
    CONTENT(ui_groundTipMarker),
    CONTENT(ui_rangeDisplay),
    CONTENT(ui_heroPortrait),
    CONTENT(ui_unitDisplayPanel),
    CONTENT(ui_verticalPercentageBar),
    CONTENT(ui_wpndmgPie),
    CONTENT(screenHUD_enemyMark),
    CONTENT(mapHUD_destinationLocator),
    CONTENT(mapHUD_labeledMarker),
    CONTENT(mapHUD_incomingDeployment),
    CONTENT(mapHUD_enemySeekerMarker),
    CONTENT(mapHUD_groundTargetWarningBlip),
};

// These names are prefixes, not whole names: shrap_hero collects "shrap_hero_boot" and its like.
// One template can land in two lists if one family's name continues another's after an underscore.
constexpr NamedField<BRAXOAssets::Prefabs> familyFields[] = {
    CONTENT(dovavodu_velocadrones),
    CONTENT(splatter_blood),
    CONTENT(shrap_steamCrust_pinata),
    CONTENT(shrap_steamCrust_fish),
    CONTENT(shrap_steamCrust_crustacean),
    CONTENT(shrap_steamCrust_goldArmor),
    CONTENT(shrap_horror_meaty),
    CONTENT(shrap_hero),
    CONTENT(shrap_mechanical),
};

// The names must match the materials letter for letter, odd spellings such as mat_quatum included.
constexpr NamedField<engine::MaterialPtr> materialFields[] = {
    CONTENT(mat_maskOccluder),
    CONTENT(mat_unit_undicovered),
    CONTENT(mat_fx_colorgeo_ADD),
    CONTENT(mat_fx_colorgeo_NORM),
    CONTENT(mat_fx_rim),
    CONTENT(mat_transWhite),
    CONTENT(mat_stealth),
    CONTENT(mat_villain),
    CONTENT(mat_impact),
    CONTENT(mat_electro),
    CONTENT(mat_fire),
    CONTENT(mat_quatum),
    CONTENT(mat_glowRed),
    CONTENT(mat_bombardierHead),
    CONTENT(mat_saboteurBackpack),
    CONTENT(mat_explosion3),
    CONTENT(mat_horrorExplosion),
};

#undef CONTENT

// Here the name is a folder path and differs from the field's, so the pairs are written out.
// Moving a folder of templates means changing its path here.
constexpr NamedField<BRAXOAssets::Prefabs> folderFields[] = {
    {"towers", &BRAXOAssets::towerPrefabs},
    {"enemies/steamcrust", &BRAXOAssets::enemyList_steamCrust},
    {"enemies/horror", &BRAXOAssets::enemyList_horror},
    {"enemies/robot", &BRAXOAssets::enemyList_robot},
    {"weapons", &BRAXOAssets::heroWeapons},
    {"armour", &BRAXOAssets::heroArmour},
};

// Shader names contain a slash and cannot be field names, so these pairs are written out too.
constexpr NamedField<const engine::Shader*> shaderFields[] = {
    {"Unit/Hit", &BRAXOAssets::hitShader},
    {"Effect/Blended", &BRAXOAssets::legacyTransparentShader},
    {"Unit/Dissolve", &BRAXOAssets::deadUnitDisolveShaderDiffuse},
    {"Unit/DissolveTransparent", &BRAXOAssets::deadUnitDisolveShaderTransparent},
    {"Unit/DoubleSided", &BRAXOAssets::deadUnitDoubleSidedShader},
};

/// Sets each field to what `find` makes of its name, and notes those for which it has nothing.
template <class Field, std::size_t Count>
void fill(BRAXOAssets& assets, const NamedField<Field> (&fields)[Count], auto find, std::vector<std::string>& missing) {
    // The table is taken by reference to an array, which lets the compiler work out its length, so
    // tables can grow without a count to keep in step.
    for (const auto& [name, member] : fields) {
        // The finder's result must be assignable to the field: a pointer for one template or
        // shader, a list for a folder or family, a shared material for the rest.
        assets.*member = find(name);
        // A default value is null for pointers and materials and empty for lists, so a folder with
        // nothing in it is reported just like a template that is not there. What is noted is the
        // content name, such as "towers" or "Unit/Hit", which for folders and shaders is not the
        // field's name.
        if (assets.*member == Field()) missing.emplace_back(name);
    }
}

std::vector<std::string> fileNamesIn(std::string_view folder) {
    std::vector<std::string> names = engine::resources::list(folder);
    // Cuts everything up to the last slash, so "Levels/horror/swamp" loses 14 characters and
    // becomes "swamp". Without a slash, rfind gives npos, adding 1 wraps to 0, and nothing is
    // erased.
    for (std::string& path : names) path.erase(0, path.rfind('/') + 1);
    return names;
}

}  // namespace

// Does no more than run the table through the engine's finder. A gap does not stop loading; it is
// only recorded.
void BRAXOAssets::findTemplates() {
    fill(*this, templateFields, engine::templates::find, _missingContent);
}

// Folders are taken whole, while families are picked by name wherever their templates lie, so a
// template can be in a folder's list and a family's list at once.
void BRAXOAssets::findTemplateLists() {
    fill(*this, folderFields, engine::templates::in, _missingContent);
    fill(*this, familyFields, findFamily, _missingContent);
}

BRAXOAssets::Prefabs BRAXOAssets::findFamily(std::string_view family) {
    // The underscore ends the family's name, so "shrap_hero" does not take in a template named
    // "shrap_heroic_boot".
    const std::string prefix = std::string(family) + '_';
    Prefabs members = engine::templates::in("");
    // Filters a local copy of the list, and each call goes through it afresh. That is fine while
    // loading but costly in a frame. No match gives an empty list, which buildSuitsAndEnemies
    // accepts silently and fill reports.
    std::erase_if(members, [&](Prefab prefab) { return !prefab->name().starts_with(prefix); });
    return members;
}

// Shaders are found here as well, so hitShader and deadUnitDoubleSidedShader are set before any
// hit or double-sided variant can be asked for.
void BRAXOAssets::findMaterials() {
    fill(*this, materialFields, engine::resources::material, _missingContent);
    fill(*this, shaderFields, engine::resources::shader, _missingContent);
}

// Assigns both lists anew, so it can be repeated. An empty level folder is not entered in
// _missingContent, unlike an empty template folder.
void BRAXOAssets::findLevels() {
    horrorLevels = fileNamesIn(horrorLevelFolder);
    steamLevels = fileNamesIn(steamLevelFolder);
}
