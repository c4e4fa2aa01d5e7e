#pragma once
#include <gmock/gmock.h>

#include "data/game_data.hpp"
#include "engine/store/store.hpp"
#include "framework/local_storage.hpp"
#include "support/game_test.hpp"

/// The loaded game with the empty save slot 0 chosen.
class SlotTest : public GameTest {
protected:
    using Data = GE_GameData;

    void SetUp() override {
        boot();
        Data::loadSlot(0);
    }

    /// Adds a hero with his standard gear to the team, and saves the team.
    static Data::Hero hire(ENUM_HeroClass heroClass, std::string_view name) {
        const Data::Hero hero = Data::createNewHero(heroClass, name);
        Data::addHeroToTeam(hero);
        Data::createDefaultWeaponForHero(*hero, true);
        Data::createDefaultArmourForHero(*hero);
        Data::dataSave_heroTeam();
        return hero;
    }

    static std::string stored(std::string_view key) { return engine::store().getString(key); }
};
