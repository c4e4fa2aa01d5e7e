/*
 * Builds the campaign and endless level lists from the XML resource "text/levels" and hands them
 * out by reference. loadLevels() empties both lists, then turns each matching element into a
 * shared level object through createLevelInfo() or createEndlessLevel(), which both rest on one
 * template. The lists are file-level state, so they have to be loaded before the getters return
 * anything useful, and a reset hook can empty them again.
 */
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "data/game_data/text_resources.hpp"
#include "engine/core/reset_hook.hpp"
#include "framework/tools.hpp"

namespace {

// The XML holds no wave counts, so loadLevels() gives every endless level these three, for one,
// two and three stars.
constexpr std::array wavesForStars{5, 10, 15};

std::vector<std::shared_ptr<GE_LevelInfo>> _campaignLevels;
std::vector<std::shared_ptr<GE_EndlessLevelInfo>> _endlessLevels;

void forgetLevels() {
    _campaignLevels.clear();
    _endlessLevels.clear();
}

const engine::ResetHook resetLevels(forgetLevels);

template <class Level>
std::shared_ptr<Level> createLevel(std::string prefabName, std::string description, std::string bulletin,
                                   bool isEndless) {
    auto level = std::make_shared<Level>();
    // Derived before the next line moves prefabName away; after the move there would be no name
    // left to convert.
    level->levelDisplayName = QVTools::ToSpaceSeparatedStringFromCamelCase(prefabName);
    level->prefabName = std::move(prefabName);
    level->levelDescription = std::move(description);
    level->bulletinMessage = std::move(bulletin);
    level->isEndless = isEndless;
    return level;
}

std::string wordsOf(pugi::xml_node level, const char* kind) {
    // pugixml returns an empty string for an absent child, so a level without a briefing or
    // bulletin gets empty text, not an error.
    return text_resources::withCompanyName(level.child_value(kind));
}

}  // namespace

bool GE_GameData::loadLevels() {
    forgetLevels();
    pugi::xml_document document;
    if (!text_resources::readXml(document, "text/levels")) return false;
    // List order follows the document, and GetLastLevelCompleted() returns positions in this list,
    // so moving an element changes its level's index.
    for (const pugi::xml_node level : document.document_element().children("campaign"))
        _campaignLevels.push_back(createLevelInfo(level.attribute("name").value(), wordsOf(level, "briefing"),
                                                  wordsOf(level, "bulletin"), false));
    for (const pugi::xml_node level : document.document_element().children("endless"))
        _endlessLevels.push_back(
            createEndlessLevel(level.attribute("name").value(), wordsOf(level, "briefing"), wordsOf(level, "bulletin"),
                               level.attribute("starsToUnlock").as_int(), wavesForStars[0], wavesForStars[1],
                               wavesForStars[2], level.attribute("displayName").value()));
    // A readable document still fails if either kind of level is absent, and init() then gives up.
    return !_campaignLevels.empty() && !_endlessLevels.empty();
}

std::shared_ptr<GE_LevelInfo> GE_GameData::createLevelInfo(std::string inPrefabName, std::string levelDescription,
                                                           std::string bulletinMessage, bool isEndless) {
    return createLevel<GE_LevelInfo>(std::move(inPrefabName), std::move(levelDescription), std::move(bulletinMessage),
                                     isEndless);
}

std::shared_ptr<GE_EndlessLevelInfo> GE_GameData::createEndlessLevel(
    std::string inPrefabName, std::string levelDescription, std::string bulletinMessage, int starsToUnlock,
    int wavesForStar1, int wavesForStar2, int wavesForStar3, std::string displayNameOverride) {
    auto level = createLevel<GE_EndlessLevelInfo>(std::move(inPrefabName), std::move(levelDescription),
                                                  std::move(bulletinMessage), true);
    // An empty override keeps the name createLevel() derived from the prefab name.
    if (!displayNameOverride.empty()) level->levelDisplayName = std::move(displayNameOverride);
    level->starsToUnlock = starsToUnlock;
    level->wavesForStars = {wavesForStar1, wavesForStar2, wavesForStar3};
    return level;
}

const std::vector<std::shared_ptr<GE_LevelInfo>>& GE_GameData::getCampaignLevels() {
    return _campaignLevels;
}

const std::vector<std::shared_ptr<GE_EndlessLevelInfo>>& GE_GameData::getEndlessLevels() {
    return _endlessLevels;
}

const engine::Template* GE_GameData::GetPlanetPrefab(int inTheme) {
    const BRAXOAssets& assets = *BRAXOAssets::instance;
    // Themes other than 0 and 1 have no prefab, so callers must be ready for null.
    return inTheme == 0 ? assets.planetPrefabSteamcrust : inTheme == 1 ? assets.planetPrefabHorror : nullptr;
}
