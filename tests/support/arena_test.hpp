#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/game_const.hpp"
#include "framework/vocabulary.hpp"
#include "support/game_test.hpp"

class GE_BaseEnemy;
class GE_BaseHero;
class GE_BaseTower;
class GE_BaseUnit;
class GE_HeroDataFile;

/// A running mission on bare, flat ground, whose first wave never comes. The unarmed HQ stands well off to the left of
/// the origin, at the end of path 0; everything else is put there by the test.
class ArenaTest : public GameTest {
protected:
    static constexpr Vec3 hqPlace{-850.f, 0.f, -500.f};
    static constexpr float dummyHealth = 1'000'000.f;

    struct Loadout {
        /// Keys and ranks. The first two abilities are equipped.
        std::vector<std::pair<std::string, int>> skills{};
        /// Template names; the class's first if empty.
        std::string weapon{};
        std::string armour{};
    };

    void SetUp() override;
    /// Starts the mission again, on empty ground.
    void clearArena();

    static std::shared_ptr<GE_HeroDataFile> recruit(ENUM_HeroClass heroClass, const Loadout& loadout);
    static GE_BaseHero& deploy(std::shared_ptr<GE_HeroDataFile> record, Vec3 place = {});
    static GE_BaseHero& hero(ENUM_HeroClass heroClass, Vec3 place = {}) { return hero(heroClass, place, {}); }
    static GE_BaseHero& hero(ENUM_HeroClass heroClass, Vec3 place, const Loadout& loadout) {
        return deploy(recruit(heroClass, loadout), place);
    }
    /// An enemy that stands still, never shoots, resists nothing and takes a long time to die.
    static GE_BaseEnemy& dummy(Vec3 place);
    /// One of the game's own, at the start of path 0 unless it is given a place.
    static GE_BaseEnemy& enemy(std::string_view templateName, std::optional<Vec3> place = {});
    static GE_BaseTower& tower(towerArchType type, Vec3 place);
    /// A block that heroes cannot cross but can shoot over.
    static SceneObject& wall(Vec3 place, Vec3 size);

    static float healthLost(const GE_BaseUnit& unit);
    /// Pauses the game, and leaves it paused. The first frame may still have a length.
    void stepPaused(int frames);
};
