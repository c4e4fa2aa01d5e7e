/*
 * Gives HUD tests shorthands over the battle's global instances, which are looked up afresh on
 * each call and must exist by then.
 */
#pragma once
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "engine/scene/scene.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "playtest/sight.hpp"
#include "support/arena_test.hpp"

class HudTest : public ArenaTest {
protected:
    static UI_Screen_Gameplay& hud() { return *UI_Screen_Gameplay::instance; }
    static GE_SubSys_UnitManager& units() { return *GE_SubSys_UnitManager::instance; }
    static int money() { return GE_GameMap::instance->buildMoney(); }
    static bool shows(std::string_view text) { return playtest::showsText(text); }
    static void setMoney(int amount) {
        // The purse is emptied first since giving adds to what is there: from 300, setMoney(50)
        // ends at 50, not 350.
        GE_GameMap::instance->spendAllBuildMoney();
        GE_GameMap::instance->giveBuildMoney(amount);
    }
};
