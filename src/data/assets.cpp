/*
 * Carries the content registry through its two loading stages and answers look-ups by name
 * afterwards. The first stage publishes the instance and fills the template, material and level
 * fields; the second is a coroutine that loads sounds, sheets and fonts, then indexes the lists
 * from the first stage in dictionaries. The getters read those dictionaries or ask the engine
 * directly, and the material functions make shader variants on demand.
 */
#include "data/assets.hpp"

#include <algorithm>

#include "data/game_const.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/template.hpp"
#include "framework/bitmap_font.hpp"
#include "framework/sound_manager.hpp"

ENGINE_COMPONENT(BRAXOAssets);

namespace {

constexpr std::array chatterTypes{"afterKilling", "awaitOrder", "death",        "defeat", "fallenAlly", "greeting",
                                  "hurt",         "idle",       "receiveOrder", "taunt",  "victory",    "usePower"};
constexpr std::array voicesInLoadingOrder{"assault",   "bombardier", "engineer", "recon",
                                          "rocketeer", "saboteur",   "scientist"};
constexpr float hitFlashStrength = 0.85f;

// Shared by the getters that differ only in dictionary and message. The complaint is put straight
// before the name, so it has to bring its own colon and space.
BRAXOAssets::Prefab lookUp(const engine::OrderedMap<std::string, BRAXOAssets::Prefab>& dictionary,
                           std::string_view name, std::string_view complaint) {
    if (const BRAXOAssets::Prefab* prefab = dictionary.find(name)) return *prefab;
    engine::log::error("{}{}", complaint, name);
    return nullptr;
}

bool lists(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::count(names, name) > 0;
}

// Carries over just the main texture and the colour. Any other property the new shader needs has
// to be set by the caller, as addHitMaterialToLookup does with its flash strength.
engine::MaterialPtr variantOf(const engine::Material& original, std::string_view suffix, const engine::Shader* shader) {
    engine::MaterialPtr variant = engine::Material::create(original.name + std::string(suffix), shader);
    variant->mainTexture = original.mainTexture;
    variant->color = original.color;
    return variant;
}

}  // namespace

void BRAXOAssets::describe(engine::Fields<BRAXOAssets>& fields) {
    fields.optional("color_fx_shockBolts", &BRAXOAssets::color_fx_shockBolts);
    fields.optional("color_fx_flux", &BRAXOAssets::color_fx_flux);
    fields.optional("color_phys", &BRAXOAssets::color_phys);
    fields.optional("color_en", &BRAXOAssets::color_en);
    fields.optional("color_fire", &BRAXOAssets::color_fire);
}

// The instance is set first because static members such as sfx() and LoadMissionTextures() go
// through it. The sheet loaded at the end is the one that LoadMissionTextures later gives up and
// UnloadMissionTextures brings back.
void BRAXOAssets::initialInit() {
    instance = this;
    findTemplates();
    findTemplateLists();
    findMaterials();
    findLevels();
    const QVAtlasLoader atlases;
    loadInterfaceSheet("ui_01");
}

// Each co_yield hands back a percentage and lets the caller draw before the next load. The
// look-ups come after the slow loads, so the dictionary getters report misses until the routine
// has run to its end.
engine::Routine BRAXOAssets::init() {
    QVSoundManager::instance->loadSoundsInFolder("Sound");
    co_yield 15;
    QVSoundManager::instance->loadSoundsInFolder("Music");
    co_yield 30;
    // Seven classes in steps of five yield 40 to 70, which keeps the figure below the 80 that
    // follows. An eighth class would still fit, at 75.
    for (int percent = 40; const char* className : voicesInLoadingOrder) {
        loadHeroChatterForClass(className);
        co_yield percent;
        percent += 5;
    }
    loadPermanentSheets();
    co_yield 80;
    const QVBitmapFontLoader fonts;
    for (const std::string_view font : {font_heading, font_subHeading, font_body})
        QVBitmapFontLoader::loadSheet("bitmapFonts/", font);
    co_yield 85;
    buildLookups();
    co_yield 90;
    buildSuitsAndEnemies();
    co_yield 100;
}

// For "recon" and "taunt" the folder is hero_voices/recon/taunt. The names returned are what
// heroChatter stores for that kind of remark.
std::vector<std::string> BRAXOAssets::loadHeroChatterForType(std::string_view inClassName,
                                                             std::string_view inChatterType) {
    return QVSoundManager::instance->loadSoundsInFolder(fmt::format("hero_voices/{}/{}", inClassName, inChatterType));
}

void BRAXOAssets::loadHeroChatterForClass(std::string_view inClassName) {
    Chatter& chatter = heroChatter[std::string(inClassName)];
    // The folder for afterKilling is spelled in lower case, while the key in the map keeps its
    // capital, so code that looks up remarks must use the spelling in chatterTypes.
    for (const std::string_view type : chatterTypes)
        chatter[std::string(type)] =
            loadHeroChatterForType(inClassName, type == "afterKilling" ? "afterkilling" : type);
    // These are only ever played by name.
    loadHeroChatterForType(inClassName, "specialCase");
}

// Indexes the template lists by template name. A missing hit shader is logged once here, since
// addHitMaterialToLookup later returns null without a word. Only weapons have a repeated name
// reported.
void BRAXOAssets::buildLookups() {
    if (!hitShader) engine::log::error("GE_Assets > failed to find hit shader");
    for (const Prefab tower : towerPrefabs) _towerPrefabDictionary.insert(tower->name(), tower);
    for (const Prefab weapon : heroWeapons)
        if (!_heroWeaponsDictionary.insert(weapon->name(), weapon))
            engine::log::warning("wpn added to assets twice: {}", weapon->name());
    for (const Prefab armour : heroArmour) _heroArmourDictionary.insert(armour->name(), armour);
}

void BRAXOAssets::buildSuitsAndEnemies() {
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        const std::string className(heroClassName(heroClass));
        // The suit is stored under the class name proper, even where the templates spell it
        // differently.
        MeshPieces& suit = _armourSets[className];
        // The bombardier's templates are named "suit_bombadierDefault_...", so this spelling must
        // match the content and not the enum. The final underscore is added by findFamily.
        const std::string suitName = heroClass == ENUM_HeroClass::bombardier ? "bombadier" : className;
        for (const Prefab part : findFamily("suit_" + suitName + "Default"))
            for (auto* piece :
                 part->prototype().findAllInChildren<engine::MeshRenderer>(engine::Search::includeInactive))
                suit.emplace_back(piece);
    }
    // The three worlds share one dictionary, so enemy names have to be unique across all of them.
    for (const Prefabs* world : {&enemyList_steamCrust, &enemyList_horror, &enemyList_robot})
        for (const Prefab enemy : *world) enemyPrefabs.insert(enemy->name(), enemy);
}

BRAXOAssets::Prefab BRAXOAssets::getTowerTransformByLookup(std::string_view inTowerName) const {
    if (const Prefab* prefab = _towerPrefabDictionary.find(inTowerName)) return *prefab;
    // A tower's levels share a file, so the others tell where the missing one belongs.
    const std::string_view family = inTowerName.substr(0, inTowerName.find_last_not_of("0123456789") + 1);
    // This text stands if no relative is found. For "gun3" the family is "gun": "gun1" matches,
    // but "gunship1" does not, because what is left without its digits is longer than the family.
    std::string file = "one of the files in templates/towers";
    for (const auto& [name, prefab] : _towerPrefabDictionary)
        if (name.starts_with(family) && name.find_last_not_of("0123456789") + 1 == family.size()) {
            file = prefab->path() + ".xml";
            break;
        }
    engine::log::error("bad tower lookup: {} (that template is missing or broken; it belongs in {})", inTowerName,
                       file);
    return nullptr;
}

BRAXOAssets::Prefab BRAXOAssets::getEnemyTransformByLookup(std::string_view inEnemy) const {
    return lookUp(enemyPrefabs, inEnemy, "bad enemy lookup: ");
}

BRAXOAssets::Prefab BRAXOAssets::getHeroWeaponByName(std::string_view inKey) const {
    return lookUp(_heroWeaponsDictionary, inKey, "getWeaponByName > key not found: ");
}

BRAXOAssets::Prefab BRAXOAssets::getHeroArmourByName(std::string_view inKey) const {
    return lookUp(_heroArmourDictionary, inKey, "getArmourByName > key not found: ");
}

BRAXOAssets::Prefab BRAXOAssets::getHeroTransformByName(std::string_view inName) const {
    // The enum value is the index, so this order must follow ENUM_HeroClass. The check below keeps
    // UNUSED, which stands in for a name that cannot be parsed, from being used as an index.
    const std::array heroes{hero_engineer, hero_assault,    hero_recon,    hero_rocketeer,
                            hero_saboteur, hero_bombardier, hero_scientist};
    const ENUM_HeroClass heroClass = engine::parseEnum<ENUM_HeroClass>(inName).value_or(ENUM_HeroClass::UNUSED);
    if (isRealHeroClass(heroClass)) return heroes[static_cast<int>(heroClass)];
    engine::log::error("could not get hero transform for name: {}", inName);
    return nullptr;
}

BRAXOAssets::MeshPieces BRAXOAssets::getHeroArmourSetByName(std::string_view inKey) const {
    if (const MeshPieces* suit = _armourSets.find(inKey)) return *suit;
    engine::log::error("getArmourSetByName > key not found: {}", inKey);
    return {};
}

engine::MaterialPtr BRAXOAssets::getMaterialByName(std::string_view inName) const {
    engine::MaterialPtr material = engine::resources::material(inName);
    if (!material) engine::log::warning("could not find material: {}", inName);
    return material;
}

int BRAXOAssets::GetTextureByName(std::string_view inName) const {
    // A name in neither list also gives 0, so this cannot tell whether a level exists.
    return lists(horrorLevels, inName) ? 1 : 0;
}

// A name that is not a horror level is looked for in the steam folder, even if it is in neither
// list. Ask levelNameIsValidAndExists first when the name may be wrong.
BRAXOAssets::Prefab BRAXOAssets::getLevelByName(std::string_view inName) const {
    return engine::templates::load(
        fmt::format("{}/{}", lists(horrorLevels, inName) ? horrorLevelFolder : steamLevelFolder, inName));
}

bool BRAXOAssets::levelNameIsValidAndExists(std::string_view inName) const {
    const bool exists = lists(horrorLevels, inName) || lists(steamLevels, inName);
    if (!exists) engine::log::error("no level exists with the name: {}", inName);
    return exists;
}

engine::MaterialPtr BRAXOAssets::getBackfaceMaterial(const engine::MaterialPtr& originalMaterial) {
    if (!originalMaterial) return nullptr;
    // The reference is to the cache slot itself, so filling it below also stores the variant.
    // Materials that share a name share one variant, and later changes to the original's colour do
    // not reach it.
    engine::MaterialPtr& doubleSided = _backfaceMaterials[originalMaterial->name];
    if (!doubleSided) doubleSided = variantOf(*originalMaterial, "_backface", deadUnitDoubleSidedShader);
    return doubleSided;
}

engine::MaterialPtr BRAXOAssets::addHitMaterialToLookup(const engine::MaterialPtr& m) {
    if (!hitShader || !m) return nullptr;
    engine::MaterialPtr flash = variantOf(*m, "_hit", hitShader);
    flash->setFloat("Emissive Color", hitFlashStrength);
    // A material "hull" gives the entries "hull" and "hull_hit", each leading to the material of
    // that name, so a caller can switch either way by name. A second call for the same name makes
    // a new flash and replaces the entry.
    hitMaterialLookup[m->name] = m;
    hitMaterialLookup[flash->name] = flash;
    return flash;
}
