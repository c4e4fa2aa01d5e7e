/*
 * Prepares saved games and opens screens for the tests of the menus. Saving, recruiting and
 * reading back go through the game's own data calls and work on the active slot, which saveGame
 * and savedIn both switch. A test that looks into one slot therefore has to load another again
 * before it plays on there.
 */
#pragma once
#include "data/game_data.hpp"
#include "framework/local_storage.hpp"
#include "menu/menu_system.hpp"
#include "playtest/sight.hpp"
#include "support/game_test.hpp"

class MenuScreenTest : public GameTest {
protected:
    /// Enough for some skill points.
    static constexpr int recruitXp = 2'000;

    template <class Screen>
    Screen& open(std::string_view key, std::string_view context = {}) {
        // The wait lets the new screen take over before it is fetched. Casting to a reference
        // throws if the current screen is of another type, so a wrong key fails at once.
        UI_MenuSystem::instance->openUIScreen(key, context);
        wait(0.1f);
        return dynamic_cast<Screen&>(*UI_MenuSystem::instance->getCurrentScreen());
    }

    /// Leaves that slot active, with a game in it that has one engineer.
    static GE_GameData::Hero saveGame(int slot, std::string_view heroName, int coins) {
        QVLocalStorage::setGlobalFloat("gameVersion", GE_GameData::game_version);
        // The calls after this one name no slot and write to the loaded one, so loading has to
        // come first.
        GE_GameData::loadSlot(slot);
        QVLocalStorage::setInt("hasData", 1);
        QVLocalStorage::setInt("hasplayedIntro", 1);
        GE_GameData::setHeroCoins(coins);
        return recruit(ENUM_HeroClass::engineer, heroName);
    }

    static GE_GameData::Hero recruit(ENUM_HeroClass heroClass, std::string_view name) {
        const GE_GameData::Hero hero = GE_GameData::createNewHero(heroClass, name);
        GE_GameData::createDefaultWeaponForHero(*hero, true);
        GE_GameData::createDefaultArmourForHero(*hero);
        hero->giveXP(recruitXp);
        GE_GameData::addHeroToTeam(hero);
        // Saves last, so that the written team includes the new hero with his gear and experience.
        GE_GameData::dataSave_heroTeam();
        return hero;
    }

    /// Loads the slot, and names its heroes and its coins.
    static std::string savedIn(int slot) {
        GE_GameData::loadSlot(slot);
        std::string summary;
        for (const auto& [index, hero] : GE_GameData::getHeroTeam()) summary += hero->heroName + ", ";
        return summary + std::to_string(GE_GameData::getNumHeroCoins());
    }
};
