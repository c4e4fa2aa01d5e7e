// What only the running game can tell.
#include <pugixml.hpp>

#include "app/game.hpp"
#include "data/assets.hpp"
#include "data/game_data.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "lint/checks.hpp"
#include "playtest/missions.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"
#include "screens/team/skill_node.hpp"

namespace lint {
namespace {

// Checks a page and then, by recursion, each page that its menu items name. An item "Towers" on
// the page "A/B" leads to "A/B/Towers"; a page without menu items ends the descent.
void checkPage(const std::string& path) {
    pugi::xml_document page;
    // A missing page becomes empty text, which pugixml refuses for want of a root element, so
    // missing and malformed pages share one message.
    if (!page.load_string(engine::resources::text(path).value_or("").c_str()))
        return engine::log::error("{} is missing or malformed", path);
    for (const pugi::xpath_node& list : page.select_nodes("//ContentList/@content"))
        if (!engine::parseEnum<Encyclopedia::ContentList>(list.attribute().value()))
            engine::log::error("{}: unknown content list", path);
    for (const pugi::xpath_node& topic : page.select_nodes("//MenuItem/@name"))
        checkPage(path + "/" + topic.attribute().value());
}

/// Each place of each class's tree names a skill that the game has.
void checkSkillTrees() {
    using Node = UIO_SkillTreeNode;
    for (const ENUM_HeroClass heroClass : allHeroClasses)
        for (int column = 1; column <= Node::columns; ++column)
            for (int row = 1; row <= Node::rows; ++row) {
                const std::string_view key = Node::keyAt(heroClass, column, row);
                // A key may name either a passive skill or an active ability, so it is a mistake
                // only when both lookups fail.
                if (!GE_GameData::getPassiveSkillByName(key, false) && !GE_GameData::getActiveAbilityByName(key, false))
                    engine::log::error("the {} skill tree names no skill \"{}\" at column {}, row {}",
                                       heroClassName(heroClass), key, column, row);
            }
}

// Turns a failed start into a logged error, so that the remaining missions are still tried. The
// index in the message counts from 0.
void loadMission(playtest::Driver& driver, int index, bool endless) {
    try {
        playtest::startMission(driver, index, endless);
    } catch (const playtest::Failure&) {
        engine::log::error("{} level {} does not load", endless ? "endless" : "campaign", index);
    }
}

}  // namespace

void checkPages() {
    checkPage("Encyclopedia/Encyclopedia");
}

// Starts the game in the given engine and drives it to the main menu before anything else. If it
// does not get there, the one error is logged and the rest is left out, since the checks below
// work on the running game.
void checkGame(engine::Engine& host) {
    playtest::Driver driver(host);
    startGame();
    try {
        playtest::waitForMainMenu(driver);
    } catch (const playtest::Failure&) {
        return engine::log::error("the game does not reach its main menu");
    }
    checkSkillTrees();
    for (const std::string& name : BRAXOAssets::instance->missingContent())
        engine::log::error("the game lacks {}", name);
    // Loading checks a mission's enemies, paths and events against its map.
    for (int i = 0; i < std::ssize(GE_GameData::getCampaignLevels()); ++i) loadMission(driver, i, false);
    // Endless levels have their own list and their own indices, so the flag must match the list
    // that is counted.
    for (int i = 0; i < std::ssize(GE_GameData::getEndlessLevels()); ++i) loadMission(driver, i, true);
}

}  // namespace lint
