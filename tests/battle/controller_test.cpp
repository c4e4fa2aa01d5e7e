/*
 * Tests the game's controller: returning after an absence, counting days played, the debug
 * console, time scale and pausing. The first group runs from the menus, the second in a battle
 * through BattleTest. Several tests restart and boot the game between writing a save slot and
 * reading it, so that what they check comes from storage and not from memory.
 */
#include "app/build_settings.hpp"
#include "battle_fixture.hpp"
#include "data/game_data.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/console.hpp"
#include "framework/local_storage.hpp"
#include "framework/sprite_string.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"

using namespace std::chrono;
using engine::console::execute;

class Controller : public GameTest {
protected:
    // Both sides are put in upper case, so a screen that capitalises its text still matches.
    static bool shows(std::string_view words) {
        return std::ranges::any_of(
            UI_MenuSystem::instance->object().findAllInChildren<QVSpriteString>(), [&](const QVSpriteString* text) {
                return engine::contains(engine::toUpper(text->currentString()), engine::toUpper(words));
            });
    }
};

TEST_F(Controller, LoadingNeverLogsTheServiceKeys) {
    // Without a finished load, the missing log lines below would prove nothing.
    EXPECT_TRUE(GE_Main::Loaded);
    EXPECT_FALSE(logged(buildSettings::analyticsKey));
    EXPECT_FALSE(logged(buildSettings::crashReportAppId));
}

TEST_F(Controller, OnlyARecordedAbsenceOfOverAnHourReturnsToTheMainMenu) {
    GE_Main::instance->menuSystem->openUIScreen("credits", "");
    step(3);
    // Gaining focus with no loss before it has no absence to measure and must leave the screen
    // alone.
    GE_Main::instance->onFocusChanged(true);
    // The two clock jumps fall just short of the hour and just past it; only the second may change
    // the screen.
    play("focus off\nclock +0.98\nfocus on\nwait 0.1");
    EXPECT_EQ(playtest::currentScreenKey(), "credits");
    play("focus off\nclock +1.02\nfocus on\nwait 0.1");
    EXPECT_EQ(playtest::currentScreenKey(), "mainMenu");
}

TEST_F(Controller, CountsDaysPlayedAndStreaks) {
    struct Start {
        year_month_day day;
        int total, inRow;
    };
    // Clears the last day played, so the first row counts as a new day.
    GE_GameData::setDaysPlayed("last", -1);
    // Each row builds on those before it. Playing again on 27 December changes nothing, and
    // skipping the 29th restarts the streak but not the total. The streak also restarts on 1
    // January. Going back to an earlier date counts nothing and does not replace the last day,
    // which is why 2 January still continues from the 1st with 6 and 2.
    for (const auto& [day, total, inRow] : {Start{2021y / 12 / 27, 1, 1},
                                            {2021y / 12 / 27, 1, 1},
                                            {2021y / 12 / 28, 2, 2},
                                            {2021y / 12 / 30, 3, 1},
                                            {2021y / 12 / 31, 4, 2},
                                            {2022y / 1 / 1, 5, 1},
                                            {2021y / 12 / 31, 5, 1},
                                            {2022y / 1 / 1, 5, 1},
                                            {2021y / 6 / 1, 5, 1},
                                            {2022y / 1 / 2, 6, 2}}) {
        engine::clock::setCalendar(local_days(day) + 9h);
        GE_Main::instance->CheckDaysOfPlay();
        EXPECT_EQ(GE_GameData::getDaysPlayed("total"), total);
        EXPECT_EQ(GE_GameData::getDaysPlayed("in_row"), inRow) << total;
    }
}

TEST_F(Controller, ConsoleCommandsAreHarmlessInTheMenus) {
    GE_Main::instance->makeDebugConsole();
    execute("unlocklevels");
    // Has to come before loadSlot(), since the message depends on there being no slot.
    EXPECT_TRUE(logged("can't unlock levels - no save slot set"));

    GE_GameData::loadSlot(0);
    const int purse = GE_GameData::getNumHeroCoins();
    // The first p pauses and the second resumes. Commands that need a number are given none or a
    // word, and the purse must come out unchanged.
    for (const auto* line : {"p",
                             "p",
                             "loselevel",
                             "s",
                             "kill Death Cod",
                             "killhero Nobody",
                             "bighead",
                             "givecoins",
                             "givecoins many",
                             "renderinfo",
                             "memorydumb",
                             "trainall",
                             "resethero",
                             "givexp 5",
                             "unlocktemp",
                             "rb",
                             "rn",
                             "rp",
                             "rd",
                             "unlockencyclopedia"}) {
        EXPECT_TRUE(execute(line)) << line;
        // Gives anything the command put off until a later frame the chance to happen here.
        step(2);
    }
    EXPECT_EQ(GE_GameData::getNumHeroCoins(), purse);
    EXPECT_EQ(GE_GameData::GetLastLevelCompleted(), -1);
}

TEST_F(Controller, ConsoleBuildsTeamsThatSurviveARestart) {
    // Each command gets its own slot, so the second team is not counted on top of the first.
    for (const auto& [slot, command, weapons] : {std::tuple{0, "allteam", 6}, {1, "superteam", 14}}) {
        GE_Main::instance->makeDebugConsole();
        GE_GameData::loadSlot(slot);
        execute(command);
        restart();
        boot();
        GE_GameData::loadSlot(slot);
        EXPECT_EQ(GE_GameData::getHeroTeam().size(), 7) << command;
        EXPECT_GE(GE_GameData::getWeaponInventory().size(), weapons) << command;
        for (const auto& [index, hero] : GE_GameData::getHeroTeam()) {
            // The equipped weapon is looked up by its ID, so this also needs every hero's weapon
            // to have survived in the inventory.
            EXPECT_TRUE(hero->checkWeaponClassCompatible(GE_GameData::getWeaponByID(hero->equippedWpnID)->weaponClass))
                << command;
        }
    }
}

TEST_F(Controller, ConsoleCommandsReachTheOpenScreen) {
    startMission(1);
    GE_Main::instance->endLevel();
    // Ending the level does not show the level select at once, so the script waits for it before
    // using the console.
    play("until screen levelSelect\nconsole rb");
    EXPECT_TRUE(shows(GE_GameData::getDebugBulletinCopy(1)));
    play("console rp");
    // Relies on this call returning the same text that the command has just put on screen.
    EXPECT_TRUE(shows(GE_GameData::GetRandomBulletinPropaganda()));
}

TEST_F(Controller, ASlotOpensAfterTheConsoleHasScrambledIt) {
    // Announced beforehand, because the error is logged while the damaged slot loads.
    expectError("corrupt hero record");
    GE_GameData::loadSlot(0);
    play("console superteam\nconsole memoryfuzzy\nconsole memoryjunk");
    restart();
    boot();
    GE_GameData::loadSlot(0);
    // The spelling is the name that the hero carries in the game.
    EXPECT_TRUE(GE_GameData::getHeroByName("currupt hero"));
    // After a reset the slot must load as an empty one, with nothing of the damage left.
    QVLocalStorage::ResetSlotForCloud(0);
    GE_GameData::loadSlot(0);
    EXPECT_TRUE(GE_GameData::getHeroTeam().empty());
}

using ControllerInBattle = BattleTest;

TEST_F(ControllerInBattle, TimeScaleIsTheProductOfItsFactors) {
    game().makeDebugConsole();
    // Only the first line holds a usable scale; the negative, non-finite and missing values must
    // leave 0.5 in place.
    for (const auto* line : {"ts 0.5", "ts -1", "ts nan", "ts inf", "ts"}) execute(line);
    game().ffTimeScaleMultiplier = 4.f;
    step();
    // 0.5 from the console times 4 from fast-forward.
    EXPECT_EQ(engine::clock::timeScale(), 2.f);
    execute("p");
    step();
    EXPECT_EQ(engine::clock::timeScale(), 0.f);
    execute("p");
    step();
    EXPECT_EQ(engine::clock::timeScale(), 0.5f) << "pausing ends fast-forward";
}

TEST_F(ControllerInBattle, AHeldBackKeyActsOnceAndLosingFocusPauses) {
    // Held for a second, the key must not repeat, or the pause would be toggled off again.
    play("key back for 1");
    EXPECT_TRUE(game().isPaused());
    play("wait 0.1\nkey back\nwait 0.1");
    EXPECT_TRUE(game().missionRunning());
    play("focus off\nclock +5\nfocus on\nwait 0.5");
    EXPECT_TRUE(game().isPaused());
    // Even a long absence only pauses a battle, whereas in the menus it leads back to the main
    // menu.
    EXPECT_EQ(playtest::currentScreenKey(), "gameplay");
}
