#pragma once
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/game_data.hpp"
#include "data/hero_record.hpp"
#include "enemies/enemy.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "heroes/skill_catalogue.hpp"
#include "support/arena_test.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

using enum ENUM_HeroClass;

class HeroTest : public ArenaTest {
public:
    using ArenaTest::dummy, ArenaTest::hero, ArenaTest::tower, ArenaTest::step, ArenaTest::wait, ArenaTest::waitUntil;

    static GE_SubSys_UnitManager& units() { return *GE_SubSys_UnitManager::instance; }
    static float damageTo(const GE_BaseUnit& unit) { return unit.maxHealth() - unit.getHealth(); }
    static void setHealth(GE_BaseUnit& unit, float share) {
        unit.setCurrentHealth(static_cast<int>(unit.maxHealth() * share));
    }
    static void kill(GE_BaseUnit& unit) { unit.dealDamage(1e9f, dmgType::special, nullptr); }

    /// What one hit takes off the unit, which is healed first.
    static float costOfHit(GE_BaseUnit& unit, float amount, dmgType type = dmgType::special,
                           GE_BaseUnit* source = nullptr) {
        unit.heal(1.f);
        unit.dealDamage(amount, type, source);
        return damageTo(unit);
    }

    /// Fires the hero's first ability at a point, with a tap that hits nothing on the screen.
    static GE_BaseActiveAbility& use(GE_BaseHero& hero, Vec3 point = {}) {
        GE_BaseActiveAbility& ability = *hero.getActiveAbilities().at(0);
        ability.executeActiveEffect(ability.requiresTarget ? point : hero.position(), {-9999.f, -9999.f, 0.f});
        return ability;
    }

    template <class Component>
    static std::vector<Component*> onMap() {
        return GE_GameMap::instance->object().findAllInChildren<Component>();
    }
};

/// Names each test of a table for its row's key.
inline constexpr auto byKey = [](const auto& info) { return std::string(info.param.key); };
