/*
 * Gives battle tests short names for the game's singletons and builders for mission text. spawn()
 * and timed() write events, wave() wraps them, and loadWaves() puts the waves in a mission and
 * starts it. The accessors dereference their instances, so the game has to be up before they are
 * used. tapMap() goes through onScreen() to turn a place on the map into a touch.
 */
#pragma once
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/unit_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/resources/resources.hpp"
#include "support/arena_test.hpp"
#include "support/vector_matchers.hpp"

/// The arena, with the means to run any mission on it.
class BattleTest : public ArenaTest {
protected:
    static GE_Main& game() { return *GE_Main::instance; }
    static GE_GameMap& map() { return *GE_GameMap::instance; }
    static GE_SubSys_UnitManager& units() { return *GE_SubSys_UnitManager::instance; }
    static GE_SubSys_MissionManager& mission() { return *GE_SubSys_MissionManager::instance; }
    static int enemyCount() { return static_cast<int>(units().getEnemies().size()); }

    /// Starts the arena again with these waves, and runs no frame of them.
    static void loadWaves(std::string_view waves, int levelNum = 8) {
        // The override has to be in place before the game starts, and its name joins the map and
        // difficulty passed below.
        engine::resources::overrideText("missions/arena_normal", fmt::format(R"(<mission startingCash="100">{}</mission>)", waves));
        game().startNewGame("arena", "normal", levelNum, 1);
    }

    static std::string wave(std::string_view events, float delay = 0.f, float leadOut = 0.f) {
        return fmt::format(R"(<wave initialDelay="{}" leadOut="{}">{}</wave>)", delay, leadOut, events);
    }

    struct Spawn {
        std::string enemy = "wartoise";
        int count = 1;
        float delay = 0.f, every = 0.f;
        int cluster = 0;
        float clusterGap = 0.f;
        int group = 0, path = 0;
    };
    // The arguments follow the placeholders, not the order of Spawn's fields: path comes before
    // count.
    static std::string spawn(const Spawn& s) {
        return fmt::format(R"(<e type="spawn:{}" path="{}" unitCount="{}" initialDelay="{}" emitEvery="{}" cluster="{}"
                              clusterGap="{}" spawnGroup="{}" tAgg="0" hAgg="0" temper="0"/>)",
                           s.enemy, s.path, s.count, s.delay, s.every, s.cluster, s.clusterGap, s.group);
    }

    static std::string timed(std::string_view type, float duration, bool waits) {
        // fmt would print a bool in lower case, so the words are spelled out.
        return fmt::format(R"(<e type="{}" initialDelay="0" duration="{}" waitBeforeProceed="{}"/>)", type, duration, waits ? "TRUE" : "FALSE");
    }

    // The product drops the depth and leaves a flat screen point.
    static Vec3 onScreen(Vec3 place) { return map().mapCamera->worldToScreenPoint(place) * Vec3(1.f, 1.f, 0.f); }

    /// Past the interface, straight to the map.
    static void tapMap(Vec3 place) {
        map().handleDown(0, onScreen(place));
        map().handleUp(0, onScreen(place));
    }
};
