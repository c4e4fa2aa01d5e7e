/*
 * Ties the words typed in the console to functions that change the battle, the save slot or the
 * menu screens. The command overloads wrap handlers of three shapes into the one form the console
 * takes, and registerConsoleCommands adds them all. Handlers for the mission, the units and the
 * open screens check that their object exists, so a command typed at the wrong time does nothing.
 */
#include "battle/controller/console_commands.hpp"

#include <fmt/format.h>

#include <span>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/local_storage.hpp"
#include "framework/screen_base.hpp"
#include "menu/menu_system.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"
#include "screens/level_select/level_select.hpp"
#include "screens/team/manage_team.hpp"
#include "services/achievements.hpp"
#include "units/hq.hpp"

namespace {

using Arguments = ConsoleArguments;

// Counted in words, not letters: nameIn joins at most this many arguments.
constexpr std::size_t longestName = 3;
constexpr int heapOfCash = 100000;
constexpr float overkill = 999999.f;
constexpr const char* noSaveSlot = "can't unlock levels - no save slot set";

// Empty when there is no argument or parseInt cannot read the first one. Further arguments are
// ignored.
std::optional<int> numberIn(const Arguments& arguments) {
    return arguments.empty() ? std::nullopt : engine::parseInt(arguments[0]);
}

// The words of a name arrive as separate arguments and are joined again with single spaces. Four
// words a b c d give "a b c", and no arguments give an empty name.
std::string nameIn(const Arguments& arguments) {
    return fmt::to_string(fmt::join(std::span(arguments).first(std::min(arguments.size(), longestName)), " "));
}

// Compares with the object's name, which carries the prefix "UI SCREEN " that the short names
// given to openUIScreen lack. Null means that another screen, or none, is current.
QVUIScreenBase* currentScreenIfNamed(std::string_view objectName) {
    QVUIScreenBase* screen = GE_Main::instance->menuSystem->getCurrentScreen();
    return screen && screen->name() == objectName ? screen : nullptr;
}

// Closing and opening the screen makes it show data that a command has just changed. When another
// screen is current, nothing needs to be redrawn.
void rebuildIfCurrent(std::string_view objectName) {
    if (QVUIScreenBase* screen = currentScreenIfNamed(objectName)) {
        screen->closeScreen();
        screen->openScreen();
    }
}

// Three kinds of command: one that may answer with a text, one without arguments, and one with a number.

void command(std::string_view name, std::string (*handler)(const Arguments&)) {
    // The handler is a plain function pointer captured by value, so the stored lambda refers to
    // nothing that goes out of scope. An empty answer logs no line.
    engine::console::addCommand(name, [handler](const Arguments& arguments) {
        if (const std::string answer = handler(arguments); !answer.empty()) engine::log::info("{}", answer);
    });
}

// Words typed after such a command are dropped.
void command(std::string_view name, void (*action)()) {
    engine::console::addCommand(name, [action](const Arguments&) { action(); });
}

void command(std::string_view name, void (*action)(int)) {
    // Without a readable number the action is not called, so a bare "techlevel" changes nothing
    // rather than setting level 0.
    engine::console::addCommand(name, [action](const Arguments& arguments) {
        if (const auto number = numberIn(arguments)) action(*number);
    });
}

// The battle

void handConsoleCommand_skipWave() {
    if (GE_SubSys_MissionManager::instance) GE_SubSys_MissionManager::instance->waveSkip();
}

void handConsoleCommand_heapsCash() {
    if (GE_GameMap::instance) GE_GameMap::instance->giveBuildMoney(heapOfCash);
}

/// Gives a battle order written as a recorded game writes it, and says why when it cannot be carried out.
std::string handConsoleCommand_order(const Arguments& arguments) {
    const auto order = orders::read(fmt::to_string(fmt::join(arguments, " ")));
    // read() gives either an order or a text saying why the words do not form one. Returning here
    // on a text makes the std::get below certain to find an order.
    if (const auto* complaint = std::get_if<std::string>(&order)) return "no order: " + *complaint;
    const auto refusal = orders::carryOut(std::get<orders::Order>(order));
    return refusal ? "order refused: " + *refusal : "";
}

std::string handConsoleCommand_timeScale(const Arguments& arguments) {
    const auto scale = arguments.empty() ? std::nullopt : engine::parseFloat(arguments[0]);
    // A missing, unreadable or negative scale keeps the current one. 0 is allowed and stops the
    // clock, because GE_Main::update multiplies this factor into the time scale. The value lasts
    // until closeGame sets the factors back to 1.
    if (scale && *scale >= 0.f) GE_Main::instance->debugTimeScaleMultiplier = *scale;
    return "";
}

void handConsoleCommand_pause() {
    GE_Main& main = *GE_Main::instance;
    if (main.isPaused()) {
        main.resumeGame();
    } else {
        main.pauseGame();
    }
}

void handConsoleCommand_killenemies() {
    if (GE_SubSys_UnitManager::instance) GE_SubSys_UnitManager::instance->killEnemies();
}

std::string handConsoleCommand_kill(const Arguments& arguments) {
    if (GE_SubSys_UnitManager::instance) GE_SubSys_UnitManager::instance->killUnitByName(nameIn(arguments));
    return "";
}

void handConsoleCommand_hellabadass() {
    if (GE_SubSys_UnitManager::instance) GE_SubSys_UnitManager::instance->hellabaddass();
}

void handConsoleCommand_loselevel() {
    // Null stands both for no unit manager and for no HQ, so the single check below covers the two
    // cases.
    GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance ? GE_SubSys_UnitManager::instance->getHQ() : nullptr;
    if (hq) hq->dealDamage(overkill, dmgType::fire, nullptr);
}

void handConsoleCommand_bigHead() {
    if (GE_GameMap::instance) GE_GameMap::instance->BigHeadMode();
}

// The save slot

void handConsoleCommand_techlevel(int level) {
    GE_GameData::setTechLevel(level, false);
}

std::string handConsoleCommand_passalllevels(const Arguments&) {
    // A negative slot means that none is chosen. The check comes before the loop so that no level
    // record is written in that case.
    if (QVLocalStorage::getCurrentSaveSlot() < 0) return noSaveSlot;
    for (const auto& level : GE_GameData::getCampaignLevels())
        GE_GameData::setCampaignLevelRecord(level->prefabName, 1, false);
    QVLocalStorage::setInt("unlockOverride", 1);
    return "";
}

std::string handConsoleCommand_killhero(const Arguments& arguments) {
    if (const auto hero = GE_GameData::getHeroByName(nameIn(arguments))) {
        hero->KillHero(false);
        // Saved after the kill, so that the stored team already holds the hero's new state.
        GE_GameData::dataSave_heroTeam();
    }
    return "";
}

std::string handConsoleCommand_revivehero(const Arguments& arguments) {
    if (const auto hero = GE_GameData::getHeroByName(nameIn(arguments))) hero->ReviveHero();
    return "";
}

template <void (*forgetNotices)()>
void handConsoleCommand_resetNotice() {
    // The function to call is a template argument, so each use yields a plain function without
    // parameters, which command() accepts. An open level select screen is then opened again, after
    // the notices are cleared, so that it is built from the new state.
    forgetNotices();
    if (currentScreenIfNamed("UI SCREEN levelSelect")) GE_Main::instance->menuSystem->openUIScreen("levelSelect", "");
}

void handConsoleCommand_okteam() {
    for (const auto* key : {"wpnInventory", "armourInventory"}) engine::log::info("{}", QVLocalStorage::getString(key));
}

// The menu screens

template <class Screen, void (Screen::*action)()>
void onScreen() {
    // Screen and method are both fixed at compile time, which again gives command() a plain
    // function pointer. Nothing happens while the screen has no instance.
    if (Screen* screen = Screen::instance) (screen->*action)();
}

void handConsoleCommand_givexp(int amount) {
    if (UI_Screen_ManageTeam::instance) UI_Screen_ManageTeam::instance->giveXP(amount, true);
}

void registerScreenCommands() {
    using Team = UI_Screen_ManageTeam;
    command("trainall", onScreen<Team, &Team::trainAllSkills>);
    command("resethero", onScreen<Team, &Team::resetHero>);
    command("givexp", handConsoleCommand_givexp);

    using Levels = UI_Screen_LevelSelect;
    command("unlocktemp", onScreen<Levels, &Levels::unlockLevels>);
    command("rb", onScreen<Levels, &Levels::RandomBulletinMessage>);
    command("rn", onScreen<Levels, &Levels::RandomBulletinNews>);
    command("rp", onScreen<Levels, &Levels::RandomBulletinPropaganda>);
    command("rd", onScreen<Levels, &Levels::RandomDeadHeroBuletin>);

    // A lambda without captures or parameters converts to void (*)(), which selects the overload
    // for commands without arguments.
    command("unlockencyclopedia", [] { Encyclopedia::unlockEverything = true; });
}

}  // namespace

std::string handConsoleCommand_unlocklevels(const Arguments&) {
    if (QVLocalStorage::getCurrentSaveSlot() < 0) return noSaveSlot;
    // Unlike passalllevels, this leaves the level records as they are and sets only the override.
    QVLocalStorage::setInt("unlockOverride", 1);
    rebuildIfCurrent("UI SCREEN levelSelect");
    return "";
}

std::string handConsoleCommand_allteam(const Arguments&) {
    using enum ENUM_HeroClass;
    // Adds a hero for each listed class in which getHerobyClass finds none. A class that is
    // already filled is skipped, so a second run does not double the team.
    for (const auto heroClass : {engineer, rocketeer, assault, bombardier, recon, saboteur, scientist}) {
        if (GE_GameData::getHerobyClass(heroClass)) continue;
        const auto hero = GE_GameData::createNewHero(heroClass, "");
        GE_GameData::createDefaultWeaponForHero(*hero, true);
        GE_GameData::createDefaultArmourForHero(*hero);
        GE_GameData::addHeroToTeam(hero);
    }
    // A new hero comes with a default weapon and armour, so the team and both inventories are
    // saved together; saving the team alone could leave its heroes pointing at items that were not
    // stored. The screen is rebuilt last, when all of this is in place.
    GE_GameData::dataSave_heroTeam();
    GE_GameData::dataSave_wpnInventory();
    GE_GameData::dataSave_armourInventory();
    rebuildIfCurrent("UI SCREEN manageTeam");
    return "";
}

// Called through GE_Main::makeDebugConsole, whose flag keeps the commands from being added twice.
// The type of each handler picks the command() overload, so a handler that changes its parameters
// may also change how its arguments are read.
void registerConsoleCommands() {
    command("order", handConsoleCommand_order);
    command("s", handConsoleCommand_skipWave);
    command("heapscash", handConsoleCommand_heapsCash);
    command("ts", handConsoleCommand_timeScale);
    command("p", handConsoleCommand_pause);
    command("killenemies", handConsoleCommand_killenemies);
    command("kill", handConsoleCommand_kill);
    command("hellabadass", handConsoleCommand_hellabadass);
    command("loselevel", handConsoleCommand_loselevel);
    command("bighead", handConsoleCommand_bigHead);

    command("techlevel", handConsoleCommand_techlevel);
    // Functions that already take a single int or nothing are passed as they are and need no
    // handler of their own.
    command("givecoins", GE_GameData::giveHeroCoins);
    command("givegems", GE_GameData::giveGems);
    command("passalllevels", handConsoleCommand_passalllevels);
    command("unlocklevels", handConsoleCommand_unlocklevels);
    command("allteam", handConsoleCommand_allteam);
    command("okteam", handConsoleCommand_okteam);
    command("superteam", handConsoleCommand_superteam);
    command("ultrateam", [] {});
    command("killhero", handConsoleCommand_killhero);
    command("revivehero", handConsoleCommand_revivehero);
    command("resetweaponnotice", handConsoleCommand_resetNotice<GE_GameData::resetWeaponsNotified>);
    command("resetarmournotice", handConsoleCommand_resetNotice<GE_GameData::resetArmoursNotified>);
    command("resetskillnotice", handConsoleCommand_resetNotice<GE_GameData::resetSkillsNotified>);
    command("resetfreerevives", GE_GameData::resetFreeRevivesUsed);
    command("resetachievements", AchievementManager::ResetAll);

    command("memorydelete", QVLocalStorage::deleteAll);
    command("memorydumb", handConsoleCommand_memoryList);
    command("memoryjunk", handConsoleCommand_memoryJunk);
    command("memoryfuzzy", handConsoleCommand_memoryDeleteRandomKeys);
    command("renderinfo", handConsoleCommand_renderinfo);

    registerScreenCommands();
}
