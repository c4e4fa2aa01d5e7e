/*
 * Declares the registry through which the game reaches its templates, materials, shaders, level
 * names, colours and sprite sheets. Call initialInit() first, since it sets the shared instance
 * and fills the public fields, then run init() to its end, since the private dictionaries behind
 * most name look-ups are built from those fields. The sheet functions are static and are called in
 * load and unload pairs as screens come and go. Fields without content keep their null or empty
 * value and are named in missingContent().
 */
#pragma once
#include <map>

#include "engine/core/ordered_map.hpp"
#include "framework/sound_effects.hpp"
#include "framework/vocabulary.hpp"

class QVSpriteData;

/// Where the game finds its content. A single field is the template or material of the same name; a list holds the
/// templates of a folder, or those named after it ("shrap_hero_boot"). So new content needs no new code.
class BRAXOAssets final : public engine::Component {
public:
    using Prefab = const engine::Template*;
    using Prefabs = std::vector<Prefab>;
    using MeshPieces = std::vector<Ref<engine::MeshRenderer>>;
    /// Clip names by kind of remark.
    using Chatter = engine::OrderedMap<std::string, std::vector<std::string>>;

    // Null until initialInit() runs. sfx() and the two mission texture functions dereference it
    // without a check, so they must not be called earlier.
    static inline Ref<BRAXOAssets> instance;
    static const SoundEffectsList& sfx() { return instance->soundEffects; }

    static constexpr std::string_view font_heading = "font_BRAXO_heading";
    static constexpr std::string_view font_subHeading = "font_BRAXO_subHeading";
    static constexpr std::string_view font_body = "font_BRAXO_body";
    // These two name the flag that the atlas loader takes. A sheet is unloaded with the same flag
    // it was loaded with, so change both calls together.
    static constexpr bool CONST_2X_ENABLED = true;
    static constexpr bool CONST_2X_DISABLED = false;

    static constexpr Color gcol_transparency25 = engine::colors::white * 0.25f;
    static constexpr Color gcol_transparency50 = engine::colors::white * 0.5f;
    static constexpr Color gcol_transparency75 = engine::colors::white * 0.75f;
    static constexpr Color gcol_transparencyThird = engine::colors::white * (1.f / 3.f);
    static constexpr Color gcol_healthRed = Color::fromBytes(236, 46, 45);
    static constexpr Color gcol_healthGreen = Color::fromBytes(49, 214, 62);
    static constexpr Color gcol_btnBlue = Color::fromBytes(30, 186, 233);
    static constexpr Color gcol_btnOrange = Color::fromBytes(248, 185, 75);
    static constexpr Color gcol_uiTeal = Color::fromBytes(30, 232, 191);
    static constexpr Color gcol_uiRed = Color::fromBytes(224, 61, 42);
    static constexpr Color gcol_dmgImpact = Color::fromBytes(220, 232, 48);
    static constexpr Color gcol_dmgEnergy = Color::fromBytes(0, 255, 248);
    static constexpr Color gcol_dmgFire = Color::fromBytes(225, 100, 31);
    static constexpr Color gcol_btnTextLabelDarkBlue = Color::fromBytes(18, 69, 128);
    static constexpr Color gcol_bgDarken = Color::fromBytes(60, 60, 60);
    static constexpr Color gcol_deepBlue = Color::fromBytes(6, 19, 53);
    static constexpr Color gcol_deepRed = Color::fromBytes(27, 2, 0);
    // Aliases of the button colours: a change to either button colour also changes the skill
    // colour that refers to it.
    static constexpr Color gcol_ref_passiveSkillColor = gcol_btnBlue;
    static constexpr Color gcol_ref_activeSkillColor = gcol_btnOrange;
    // The two differ only in their last component, 0.5 against 0.1.
    static constexpr Color HUD_Blue{0.f, 0.73f, 1.f, 0.5f};
    static constexpr Color HUD_Blue_10A{0.f, 0.73f, 1.f, 0.1f};

    // Offers the five damage and effect colours as optional fields. One that is left out keeps the
    // default given at its declaration.
    static void describe(engine::Fields<BRAXOAssets>& fields);

    /// Finds the templates and materials, and loads what the first loading screen shows.
    void initialInit();
    /// Loads sounds, sheets and fonts and builds the look-ups, yielding its percentage.
    engine::Routine init();
    /// The fields for which `initialInit` found no content.
    const std::vector<std::string>& missingContent() const { return _missingContent; }

    // A miss is logged and gives none.
    Prefab getTowerTransformByLookup(std::string_view inTowerName) const;
    // The enemy, weapon and armour getters match the template's name exactly, capitals included.
    Prefab getEnemyTransformByLookup(std::string_view inEnemy) const;
    Prefab getHeroWeaponByName(std::string_view inKey) const;
    Prefab getHeroArmourByName(std::string_view inKey) const;
    /// These two go by the name of a hero class.
    Prefab getHeroTransformByName(std::string_view inName) const;
    // Returns a copy of the list, empty on a miss, so callers that need it often should keep it.
    MeshPieces getHeroArmourSetByName(std::string_view inKey) const;
    // Asks the engine's resources directly, so it needs none of the dictionaries. A miss is logged
    // as a warning and gives null.
    engine::MaterialPtr getMaterialByName(std::string_view inName) const;
    // These two checks log nothing on a miss, so use them where a missing name is no error. They
    // answer false for everything until init() has built the look-ups.
    bool checkWeaponExists(std::string_view inKey) const { return _heroWeaponsDictionary.contains(inKey); }
    bool checkArmourExists(std::string_view inKey) const { return _heroArmourDictionary.contains(inKey); }

    /// The world of a level: 1 for the Nightmare, otherwise 0.
    int GetTextureByName(std::string_view inName) const;
    // Loads by path from the folder of the level's world, without checking that the name is
    // listed.
    Prefab getLevelByName(std::string_view inName) const;
    // Logs an error when it answers false, so it suits names that are expected to be right.
    bool levelNameIsValidAndExists(std::string_view inName) const;
    void auditMissionFiles(const std::vector<std::string>& /*inMapNames*/) const {}

    // Made on first request and then kept, so repeated calls return the same material. Null gives
    // null.
    engine::MaterialPtr getBackfaceMaterial(const engine::MaterialPtr& originalMaterial);
    /// Makes the material's hit flash, and enters both in `hitMaterialLookup`.
    engine::MaterialPtr addHitMaterialToLookup(const engine::MaterialPtr& m);

    // The mission pair remembers whether its sheets are in, so repeated calls do nothing. The
    // other pairs pass each call on to the atlas loader, and their callers have to keep them
    // balanced.
    static void LoadMissionTextures();
    static void UnloadMissionTextures();
    static void LoadHeroViewTextures();
    static void UnloadHeroViewTextures();
    static void LoadTitleTextures();
    static void UnloadTitleTextures();
    static void LoadCreditsTextures();
    static void UnloadCreditsTextures();
    static void LoadEncyclopediaTextures();
    static void UnloadEncyclopediaTextures();
    /// Pictures of the levels' ground: strips of all of them for level select, and one level's view for its briefing.
    static void LoadLevelStripTextures();
    static void UnloadLevelStripTextures();
    // The level given here must be given again to the unload function, as the sheet's name is
    // built from it.
    static void LoadLevelViewTexture(std::string_view level);
    static void UnloadLevelViewTexture(std::string_view level);
    // These two only compose sprite names. The matching sheet has to be loaded separately.
    static std::string levelStripSprite(std::string_view level);
    static std::string levelViewSprite(std::string_view level);
    /// An interface sheet by name.
    static void loadInterfaceSheet(std::string_view sheet);
    static void unloadInterfaceSheet(std::string_view sheet);
    /// Moves both edges of a sprite's window on its texture inward.
    static void contractUVsHorizontal(QVSpriteData& sprite, float left, float right);
    // Amounts are in texture coordinates, with y growing upward: the top edge is lowered and the
    // bottom edge raised.
    static void contractUVsVertical(QVSpriteData& sprite, float top, float bottom);

    static std::vector<std::string> loadHeroChatterForType(std::string_view inClassName,
                                                           std::string_view inChatterType);
    // Replaces the lists of remarks held for the class, so calling it again does not add
    // duplicates to them.
    void loadHeroChatterForClass(std::string_view inClassName);

    SoundEffectsList soundEffects;
    /// By the name of the hero class.
    engine::OrderedMap<std::string, Chatter> heroChatter;
    // Holds the enemies of all three worlds by template name, filled at the end of init().
    engine::OrderedMap<std::string, Prefab> enemyPrefabs;
    // Holds originals and flashes side by side, each under its own name, so both kinds must have
    // distinct names.
    engine::OrderedMap<std::string, engine::MaterialPtr> hitMaterialLookup;
    // Bare file names without their folder. Which list holds a name decides the level's world and
    // the folder it is loaded from.
    std::vector<std::string> horrorLevels, steamLevels;

    // The defaults stay in force unless the described data sets them. The last three start from
    // the palette above, but as copies, so changing one later leaves the palette as it is.
    Color color_fx_shockBolts{0.45f, 0.9f, 1.f};
    Color color_fx_flux{0.85f, 0.4f, 1.f};
    Color color_phys = gcol_dmgImpact;
    Color color_en = gcol_dmgEnergy;
    Color color_fire = gcol_dmgFire;

    // Null when the shader was not found. Without hitShader no hit flashes are made.
    const engine::Shader *hitShader{}, *legacyTransparentShader{}, *deadUnitDisolveShaderDiffuse{},
        *deadUnitDisolveShaderTransparent{}, *deadUnitDoubleSidedShader{};
    // The field's own spelling is the name searched for, so mat_quatum or mat_unit_undicovered can
    // be corrected only together with the content.
    engine::MaterialPtr mat_maskOccluder, mat_unit_undicovered, mat_fx_colorgeo_ADD, mat_fx_colorgeo_NORM, mat_fx_rim,
        mat_transWhite, mat_stealth, mat_villain, mat_impact, mat_electro, mat_fire, mat_quatum, mat_glowRed,
        mat_bombardierHead, mat_saboteurBackpack, mat_explosion3, mat_horrorExplosion;

    // Units
    Prefabs towerPrefabs, enemyList_steamCrust, enemyList_horror, enemyList_robot, heroWeapons, heroArmour,
        dovavodu_velocadrones;
    // Plain pointers to templates that the registry neither creates nor deletes. One that was not
    // found stays null, so check it or missingContent() before use.
    Prefab dovavodu_hq{}, dovavodu_tank{}, dovavodu_chopper{}, dovavodu_defenderMine{}, misc_scientistTentacle{},
        TEMP_hc_hero_engineerBackpack{}, hero_recon{}, hero_saboteur{}, hero_rocketeer{}, hero_engineer{},
        hero_assault{}, hero_bombardier{}, hero_scientist{};

    // Effects and debris
    Prefab smallShadow{}, weaponLight{}, fx_fluxReverser{}, fx_basicShield{}, fx_lootCollect{}, fx_fireBlob{},
        fx_fireBlobBig{}, fx_brightEnergyLine{}, fx_explosionHemisphere{}, fx_explosionFullSphere{},
        fx_groundSmokeSplash{}, fx_particleExplosionImpact{}, fx_particleExplosionElectro{}, fx_particleExplosionFire{},
        fx_particleExplosionHorror{}, falloffCylinder_rimFX{}, shrap_impactBulletCasing{}, shrap_energyBulletCasing{};
    // Filled by prefix: every template whose name starts with the field's name and an underscore
    // goes in, and an empty list counts as missing.
    Prefabs splatter_blood, shrap_steamCrust_pinata, shrap_steamCrust_fish, shrap_steamCrust_crustacean,
        shrap_steamCrust_goldArmor, shrap_horror_meaty, shrap_hero, shrap_mechanical;

    // Things on the battlefield
    Prefab ground_steamcrust{}, ground_horror{}, ground_robo{}, tower_installPoint{}, delayedTowerDeployment{},
        dynForce_fluxShockwave{}, dynForce_satCannon{}, dynForce_disruptionField{}, dynForce_quantumField{},
        dynForce_cloakingField{}, offHandTool_repairGun{}, enemywpn_tankCannonA{}, enemywpn_acDoubleBarrel{},
        projectile_fireBomb{}, projectile_electroBomb{}, projectile_impactBomb{}, projectile_LRM{},
        projectile_landMine{}, projectile_fireMine{}, lootCoin{};

    // Interface
    Prefab gameIntro{}, planetPrefabSteamcrust{}, planetPrefabHorror{}, blackPlane{}, ui_selectionRing{},
        ui_selectionRingUnit{}, ui_groundTipMarker{}, ui_rangeDisplay{}, ui_heroPortrait{}, ui_unitDisplayPanel{},
        ui_verticalPercentageBar{}, ui_wpndmgPie{}, screenHUD_enemyMark{}, mapHUD_destinationLocator{},
        mapHUD_labeledMarker{}, mapHUD_incomingDeployment{}, mapHUD_enemySeekerMarker{},
        mapHUD_groundTargetWarningBlip{};

private:
    using Dictionary = engine::OrderedMap<std::string, Prefab>;

    // Used both to list the levels and to load one, so the two cannot drift apart.
    static constexpr std::string_view horrorLevelFolder = "Levels/horror";
    static constexpr std::string_view steamLevelFolder = "Levels/steamCrust";

    static void loadPermanentSheets();
    /// The templates whose names begin with `family` and "_".
    static Prefabs findFamily(std::string_view family);
    // The find functions must run before the two build functions, which walk the lists they fill.
    // Those that report missing content append to _missingContent without clearing it, so running
    // them twice would list a gap twice.
    void findTemplates();
    void findTemplateLists();
    void findMaterials();
    void findLevels();
    void buildLookups();
    void buildSuitsAndEnemies();

    // Indexes over towerPrefabs, heroWeapons and heroArmour. They are not updated when those lists
    // change later.
    Dictionary _towerPrefabDictionary, _heroWeaponsDictionary, _heroArmourDictionary;
    // Mesh pieces of each class's default suit, by class name. A class without suit templates
    // still has an entry, with an empty list.
    engine::OrderedMap<std::string, MeshPieces> _armourSets;
    // Double-sided variants by the name of the original material, added as they are asked for.
    std::map<std::string, engine::MaterialPtr> _backfaceMaterials;
    std::vector<std::string> _missingContent;
    // True between LoadMissionTextures and UnloadMissionTextures. It keeps the swap of the menu
    // sheet for the mission sheets from being done twice in a row.
    bool _missionTexturesLoaded = false;
};
