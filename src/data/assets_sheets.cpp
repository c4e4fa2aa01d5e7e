// The sprite sheets that screens bring in and let go.
#include "data/assets.hpp"

#include <cctype>

#include <fmt/core.h>

#include "data/code_names.hpp"
#include "framework/atlas_loader.hpp"

namespace {

// The loader gets folder and sheet name separately, so the final slash belongs here.
constexpr std::string_view folder = "spritesheets/";
constexpr std::string_view basicShader = "Custom/QVBasic_VColor_TexAlphaMask";
constexpr std::string_view additiveShader = "Custom/simpleADD";
// One list serves both loading and unloading, so a sheet added here is also let go.
constexpr std::array heroViewSheets{"ui_skillIcons", "ui_weapons", "ui_armour"};

constexpr std::string_view levelStripSheet = "ui_mapStrips";

// The level's name goes in unchanged, giving "ui_map_secondContact", whereas its sprites have the
// first letter raised.
std::string levelViewSheet(std::string_view level) {
    return fmt::format("ui_map_{}", level);
}

/// The bake names a level's pictures after it, with its first letter raised: "gMapStripSecondContact".
std::string spriteOfLevel(std::string_view family, std::string_view level) {
    // Reading level[0] below needs at least one character, so an empty level gives the family's
    // name alone.
    if (level.empty()) return std::string(family);
    // The inner cast is needed because toupper is undefined for negative values, which a plain
    // char can hold. With "gMapStrip" and "secondContact" the parts are "gMapStrip", "S" and
    // "econdContact".
    return fmt::format("{}{}{}", family, static_cast<char>(std::toupper(static_cast<unsigned char>(level[0]))),
                       level.substr(1));
}

}  // namespace

// Gives interface sheets their common flag and shader. Effect sheets need other settings and call
// the loader directly.
void BRAXOAssets::loadInterfaceSheet(std::string_view sheet) {
    QVAtlasLoader::loadSheet(folder, sheet, CONST_2X_ENABLED, basicShader);
}

void BRAXOAssets::unloadInterfaceSheet(std::string_view sheet) {
    QVAtlasLoader::unloadSheet(folder, sheet, CONST_2X_ENABLED);
}

// Called once by init(). The class has no matching unload function, as these sheets are meant to
// stay in.
void BRAXOAssets::loadPermanentSheets() {
    loadInterfaceSheet("ui_shared");
    QVAtlasLoader::loadSheet(folder, "ui_depth", CONST_2X_ENABLED, "Unlit/TransparentWithDepthBuffer");
    QVAtlasLoader::loadSheet(folder, "gp_fx_cutout_A", CONST_2X_DISABLED, additiveShader);
}

void BRAXOAssets::LoadMissionTextures() {
    // The exchange sets the flag and tells its earlier value in one step, so a second call leaves
    // before loading anything again.
    if (std::exchange(instance->_missionTexturesLoaded, true)) return;
    loadInterfaceSheet("ui_inGame_A");
    QVAtlasLoader::loadSheet(folder, "gp_fxAdd", CONST_2X_DISABLED, additiveShader);
    QVAtlasLoader::loadSheet(folder, "gp_fx_trans", CONST_2X_DISABLED);
    loadInterfaceSheet("ui_skillIcons");
    // The menu sheet makes room for the mission's and is brought back by UnloadMissionTextures.
    // Menu sprites on it should not be drawn in between.
    unloadInterfaceSheet("ui_01");
}

void BRAXOAssets::UnloadMissionTextures() {
    // Without a mission loaded this does nothing, so it can be called on any way out and will not
    // load the menu sheet a second time.
    if (!std::exchange(instance->_missionTexturesLoaded, false)) return;
    unloadInterfaceSheet("ui_inGame_A");
    QVAtlasLoader::unloadSheet(folder, "gp_fxAdd", CONST_2X_DISABLED);
    QVAtlasLoader::unloadSheet(folder, "gp_fx_trans", CONST_2X_DISABLED);
    unloadInterfaceSheet("ui_skillIcons");
    loadInterfaceSheet("ui_01");
}

void BRAXOAssets::LoadHeroViewTextures() {
    for (const char* sheet : heroViewSheets) loadInterfaceSheet(sheet);
}
void BRAXOAssets::UnloadHeroViewTextures() {
    for (const char* sheet : heroViewSheets) unloadInterfaceSheet(sheet);
}

void BRAXOAssets::LoadTitleTextures() {
    loadInterfaceSheet("ui_title");
}
void BRAXOAssets::UnloadTitleTextures() {
    unloadInterfaceSheet("ui_title");
}

void BRAXOAssets::LoadCreditsTextures() {
    loadInterfaceSheet("ui_credits");
}
void BRAXOAssets::UnloadCreditsTextures() {
    unloadInterfaceSheet("ui_credits");
}

void BRAXOAssets::LoadEncyclopediaTextures() {
    // Brings in the in-game sheet next to its own, so the encyclopedia can use sprites from it
    // outside a mission.
    loadInterfaceSheet("ui_inGame_A");
    loadInterfaceSheet("ui_encyclopedia");
}
void BRAXOAssets::UnloadEncyclopediaTextures() {
    unloadInterfaceSheet("ui_inGame_A");
    unloadInterfaceSheet("ui_encyclopedia");
}

void BRAXOAssets::LoadLevelStripTextures() {
    loadInterfaceSheet(levelStripSheet);
}
void BRAXOAssets::UnloadLevelStripTextures() {
    unloadInterfaceSheet(levelStripSheet);
}

void BRAXOAssets::LoadLevelViewTexture(std::string_view level) {
    loadInterfaceSheet(levelViewSheet(level));
}
void BRAXOAssets::UnloadLevelViewTexture(std::string_view level) {
    unloadInterfaceSheet(levelViewSheet(level));
}

std::string BRAXOAssets::levelStripSprite(std::string_view level) {
    return spriteOfLevel(names::spriteStart("gMapStrip"), level);
}
std::string BRAXOAssets::levelViewSprite(std::string_view level) {
    return spriteOfLevel(names::spriteStart("gMapView"), level);
}

void BRAXOAssets::contractUVsHorizontal(QVSpriteData& sprite, float left, float right) {
    // The four names are references into the sprite, so the assignments below change it at once
    // and repeated calls add up.
    auto& [topLeft, topRight, bottomLeft, bottomRight] = sprite.editUVs(0);
    // Evaluated from the right: the bottom corner moves and the top one takes its value, so the
    // window stays upright. With x from 0.2 to 0.6 and 0.1 on both sides, it ends at 0.3 to 0.5.
    topLeft.x = bottomLeft.x += left;
    topRight.x = bottomRight.x -= right;
}

void BRAXOAssets::contractUVsVertical(QVSpriteData& sprite, float top, float bottom) {
    auto& [topLeft, topRight, bottomLeft, bottomRight] = sprite.editUVs(0);
    // Subtracting lowers the top edge. A window from 0.2 to 0.8 cut by 0.1 at each end becomes 0.3
    // to 0.7; amounts that add up to more than the height would turn it over.
    topLeft.y = topRight.y -= top;
    bottomLeft.y = bottomRight.y += bottom;
}
