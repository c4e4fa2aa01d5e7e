/*
 * Makes small changes to a battle one after another and expects the battle digest to differ after
 * each. The battle has a tower, a hero with an ability, a vehicle and the HQ, and the changes
 * write to their state directly, so no time passes and nothing moves. A last step checks that two
 * values which mean the same give the same digest.
 */
#include <functional>
#include <limits>

#include "battle/unit_manager.hpp"
#include "data/assets.hpp"
#include "heroes/active_ability.hpp"
#include "hud/hud_fixture.hpp"
#include "playtest/recording.hpp"
#include "units/hq.hpp"
#include "units/towers/tower.hpp"
#include "units/vehicles/vehicle.hpp"

namespace {

using DigestTest = HudTest;

// A recorded game that parts in any of these must be caught at the next digest, not once it moves something else.
TEST_F(DigestTest, TheDigestNoticesWhatOrdersAndFightsChangeWhereNothingMoves) {
    GE_BaseTower& gun = tower(towerArchType::gatling, {-300.f, 0.f, 300.f});
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault, {100.f, 0.f, -300.f}, {.skills = {{"shockWave", 1}}});
    GE_BaseActiveAbility& wave = *assault.getActiveAbilities().at(0);
    GE_BaseUnit& tank = *units().spawnHCIVehicle(BRAXOAssets::instance->dovavodu_tank, {0.f, 0.f, 300.f});
    GE_DovaVoduHQ& hq = *units().getHQ();

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the HQ's health", [&] { hq.setCurrentHealth(engine::truncToInt(hq.getHealth()) - 1); }},
        {"a vehicle's health", [&] { tank.setCurrentHealth(engine::truncToInt(tank.getHealth()) - 1); }},
        {"a tower's kind", [&] { gun.towerType = towerArchType::rocket; }},
        {"a tower's level", [&] { gun.towerIDName = "rocket"; }},
        {"an ability's cooling", [&] { wave.cooloffTimer *= 0.5f; }},
        {"an ability armed", [&] { wave.activeEffectIsPrepped = !wave.activeEffectIsPrepped; }},
    };
    for (const auto& [what, change] : changes) {
        // Taken anew in each round because the changes pile up.
        const std::string before = playtest::battleDigest();
        change();
        EXPECT_NE(playtest::battleDigest(), before) << what;
    }

    // Processors differ in the sign bit of a NaN; the digest must not.
    wave.cooloffTimer = std::numeric_limits<float>::quiet_NaN();
    const std::string positive = playtest::battleDigest();
    wave.cooloffTimer = -std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(playtest::battleDigest(), positive);
}

}  // namespace
